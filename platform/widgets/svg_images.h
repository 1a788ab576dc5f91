#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

// The programs' images are SVG drawings in their resources, rendered with
// QSvgRenderer so they need no image plugin or icon theme at run time.

// An icon rendered at whatever size it is shown, when it is first shown.
QIcon svgIcon(const QString& resource);

// A transparent pixmap of the drawing at that size; null when it cannot be read.
QPixmap svgPixmap(const QString& resource, QSize size);
