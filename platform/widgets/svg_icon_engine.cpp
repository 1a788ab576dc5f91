// SPDX-License-Identifier: GPL-3.0-or-later
#include "svg_icon_engine.h"

#include <QApplication>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

SvgIconEngine::SvgIconEngine(const QString& resource)
    : drawing_(std::make_shared<Drawing>()) {
    drawing_->resource = resource;
}

SvgIconEngine::SvgIconEngine(std::shared_ptr<Drawing> drawing)
    : drawing_(std::move(drawing)) {}

QIconEngine* SvgIconEngine::clone() const {
    return new SvgIconEngine(drawing_);
}

const QSvgRenderer* SvgIconEngine::renderer() const {
    if (!drawing_->renderer)
        drawing_->renderer = std::make_unique<QSvgRenderer>(drawing_->resource);
    return drawing_->renderer->isValid() ? drawing_->renderer.get() : nullptr;
}

// Widgets ask this while they are laid out, long before anything is drawn, so
// until the drawing has been parsed it is enough that the file is there.
bool SvgIconEngine::isNull() {
    if (!drawing_->renderer)
        return !QFileInfo::exists(drawing_->resource);
    return !drawing_->renderer->isValid();
}

// The drawing's own size scaled into the size asked, keeping its proportions;
// empty when it cannot be drawn.
QSize SvgIconEngine::fittedSize(const QSize& size) const {
    const QSvgRenderer* svg = renderer();
    if (!svg)
        return QSize();
    QSize fitted = svg->defaultSize();
    if (!fitted.isNull())
        fitted.scale(size, Qt::KeepAspectRatio);
    return fitted.isEmpty() ? QSize() : fitted;
}

QSize SvgIconEngine::actualSize(const QSize& size, QIcon::Mode, QIcon::State) {
    return fittedSize(size);
}

QPixmap SvgIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) {
    const Rendering key{size, mode};
    if (auto found = drawing_->rendered.constFind(key); found != drawing_->rendered.cend())
        return *found;

    const QSize fitted = fittedSize(size);
    if (fitted.isEmpty())
        return QPixmap();
    QImage image(fitted, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    drawing_->renderer->render(&painter);
    painter.end();
    QPixmap pixmap = QPixmap::fromImage(std::move(image));

    // Greyed, or tinted when chosen, exactly as the style treats any icon.
    if (mode != QIcon::Normal && qobject_cast<QApplication*>(QCoreApplication::instance())) {
        QStyleOption option;
        option.palette = QGuiApplication::palette();
        const QPixmap generated = QApplication::style()->generatedIconPixmap(mode, pixmap, &option);
        if (!generated.isNull())
            pixmap = generated;
    }
    drawing_->rendered.insert(key, pixmap);
    return pixmap;
}

void SvgIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
                          QIcon::State state) {
    QSize size = rect.size();
    if (painter->device())
        size *= painter->device()->devicePixelRatio();
    painter->drawPixmap(rect, pixmap(size, mode, state));
}
