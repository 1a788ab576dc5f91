#include "tuner_icons.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

QIcon svgIcon(const QString& resource, QSize size) {
    QSvgRenderer renderer(resource);
    QIcon icon;
    if (!renderer.isValid())
        return icon;
    for (int scale : {1, 2}) {
        QPixmap pixmap(size * scale);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        renderer.render(&painter);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

QList<QIcon> navigationImages() {
    static const char* const names[] = {"configuration", "system", "video",   "sound",
                                        "keyboard",      "misc",   "presets", "about"};
    QList<QIcon> images;
    for (const char* name : names)
        images.append(svgIcon(QStringLiteral(":/tuner/icons/nav_%1.svg").arg(QLatin1String(name)),
                              QSize(44, 44)));
    return images;
}

QIcon folderIcon() {
    return svgIcon(QStringLiteral(":/tuner/icons/folder.svg"), QSize(16, 16));
}

QIcon helpIcon() {
    return svgIcon(QStringLiteral(":/tuner/icons/help.svg"), QSize(16, 16));
}

QIcon infoIcon() {
    return svgIcon(QStringLiteral(":/tuner/icons/info.svg"), QSize(32, 32));
}

QIcon programIcon() {
    return svgIcon(QStringLiteral(":/tuner/icons/grvtuner.svg"), QSize(64, 64));
}
