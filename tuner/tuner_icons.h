#pragma once

#include <QIcon>
#include <QList>
#include <QSize>

// The window's images, drawn as SVG in the resources under :/tuner/icons.

// An icon rendered from an SVG resource at size (and twice that for dense screens).
QIcon svgIcon(const QString& resource, QSize size);

// The navigation list's image list, 44 x 44: its six rows use the first six.
QList<QIcon> navigationImages();

QIcon folderIcon();
QIcon helpIcon();
QIcon infoIcon();
QIcon programIcon();
