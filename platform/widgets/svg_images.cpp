// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/svg_images.h"

#include "svg_icon_engine.h"

#include <QPainter>
#include <QSvgRenderer>

// Makes icons and pixmaps from SVG resources: QIcon takes ownership of the engine it is given,
// while svgPixmap() parses and draws at once, without a cache.
QIcon svgIcon(const QString& resource) {
    return QIcon(new SvgIconEngine(resource));
}

QIcon svgWindowIcon(const QString& resource) {
    auto* engine = new SvgIconEngine(resource);
    engine->renderAhead({QSize(16, 16), QSize(32, 32), QSize(64, 64), QSize(128, 128)});
    return QIcon(engine);
}

QPixmap svgPixmap(const QString& resource, QSize size) {
    QSvgRenderer renderer(resource);
    if (!renderer.isValid())
        return QPixmap();
    QPixmap pixmap(size);
    // A new pixmap's contents are undefined until filled.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    return pixmap;
}
