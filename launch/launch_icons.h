#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

// Icons drawn from the SVGs in the resources with QSvgRenderer, so they need
// no image plugin at run time.
QPixmap renderSvg(const QString& resource, int size);
QIcon programIcon();
QIcon helpIcon();
