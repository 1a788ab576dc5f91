// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

// The programs' images are SVG drawings in their resources. Icons are drawn by
// the SVG icon plugin that libqt6svg6 installs (so the package depends on it),
// pixmaps of one size by QSvgRenderer.

// An icon drawn at whatever size it is shown, when it is first shown; greyed
// when disabled, as the style does with any icon.
QIcon svgIcon(const QString& resource);

// A transparent pixmap of the drawing at that size; null when it cannot be read.
QPixmap svgPixmap(const QString& resource, QSize size);
