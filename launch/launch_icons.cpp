#include "launch_icons.h"

#include <QPainter>
#include <QSvgRenderer>

QPixmap renderSvg(const QString& resource, int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(resource);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    return pixmap;
}

namespace {
QIcon iconFrom(const QString& resource) {
    QIcon icon;
    for (int size : {16, 24, 32, 41, 48, 64, 128})
        icon.addPixmap(renderSvg(resource, size));
    return icon;
}
} // namespace

QIcon programIcon() {
    return iconFrom(QStringLiteral(":/launch/icons/grvlaunch.svg"));
}

QIcon helpIcon() {
    return iconFrom(QStringLiteral(":/launch/icons/help.svg"));
}
