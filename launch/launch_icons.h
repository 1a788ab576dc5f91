#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

// Icons drawn from the SVGs in the resources with QSvgRenderer, so they need
// no image plugin at run time.
QIcon programIcon();
QIcon helpIcon();
