// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

// The programs' images are SVG drawings in their resources, drawn by
// QSvgRenderer.

// An icon drawn at whatever size it is shown. Its drawing is read only when it
// is first drawn or measured (a window's icon: when the window is first shown),
// then parsed once for every size and mode; what was rendered is kept. Greyed
// when disabled, as the style does with any icon. A drawing that cannot be read
// gives empty pixmaps, and a null icon once it has been tried (or at once when
// the file is missing).
QIcon svgIcon(const QString& resource);

// The same icon for a window's frame. The X platform hands the window manager
// the icon at the sizes it has (16, 32, 64 and 128 px) when the window is
// first shown, before the window is mapped; they are rendered at once on a
// thread of their own, while the window is built, so the show waits for none.
QIcon svgWindowIcon(const QString& resource);

// A transparent pixmap of the drawing at that size; null when it cannot be read.
QPixmap svgPixmap(const QString& resource, QSize size);
