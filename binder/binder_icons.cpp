#include "binder_icons.h"

#include <QPainter>
#include <QSvgRenderer>

namespace BinderIcons {

QPixmap render(const QString& path, QSize size) {
    QSvgRenderer renderer(path);
    if (!renderer.isValid())
        return QPixmap();
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    return pixmap;
}

QIcon icon(const QString& path) {
    QIcon result;
    for (int side : {16, 22, 32})
        result.addPixmap(render(path, QSize(side, side)));
    return result;
}

QIcon programIcon() {
    QIcon result;
    for (int side : {16, 32, 33, 48, 64, 128})
        result.addPixmap(render(programIconPath, QSize(side, side)));
    return result;
}

} // namespace BinderIcons
