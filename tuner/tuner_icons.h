#pragma once

#include <QIcon>
#include <QList>

// The window's images, drawn as SVG in the resources under :/tuner/icons.

// The navigation list's image list, 44 x 44: its six rows use the first six.
QList<QIcon> navigationImages();

QIcon folderIcon();
QIcon helpIcon();
QIcon infoIcon();
QIcon programIcon();
