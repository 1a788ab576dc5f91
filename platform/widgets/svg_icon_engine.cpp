// SPDX-License-Identifier: GPL-3.0-or-later
#include "svg_icon_engine.h"

#include <QApplication>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

// Turns an SVG resource into pixmaps through one Drawing that clones share, so parser and cache
// serve them together. paint() converts its rectangle to device pixels and calls pixmap(), which
// first takes in whatever renderAhead() started, then looks in the cache, and only then parses and
// renders. The background thread makes QImages alone; they become QPixmaps inside pixmap(),
// because pixmaps belong to the GUI thread.
SvgIconEngine::SvgIconEngine(const QString& resource)
    : drawing_(std::make_shared<Drawing>()) {
    drawing_->resource = resource;
}

namespace {

// The drawing's own size scaled into the size asked, keeping its proportions;
// empty when it cannot be drawn.
QSize fitted(const QSvgRenderer& svg, const QSize& size) {
    if (!svg.isValid())
        return QSize();
    QSize scaled = svg.defaultSize();
    // A 200x100 drawing asked for at 32x32 gives 32x16. A null size is left alone, since scaling
    // it would return the whole size asked and hide that there is nothing to draw.
    if (!scaled.isNull())
        scaled.scale(size, Qt::KeepAspectRatio);
    return scaled.isEmpty() ? QSize() : scaled;
}

QImage render(QSvgRenderer& svg, const QSize& size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    svg.render(&painter);
    return image;
}

} // namespace

SvgIconEngine::SvgIconEngine(std::shared_ptr<Drawing> drawing)
    : drawing_(std::move(drawing)) {}

QIconEngine* SvgIconEngine::clone() const {
    return new SvgIconEngine(drawing_);
}

const QSvgRenderer* SvgIconEngine::renderer() const {
    // A failed parse is kept as well, so a broken resource is read once and gives null from then
    // on.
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

QSize SvgIconEngine::fittedSize(const QSize& size) const {
    const QSvgRenderer* svg = renderer();
    return svg ? fitted(*svg, size) : QSize();
}

// The thread parses a drawing of its own: nothing it touches is shared.
void SvgIconEngine::renderAhead(const QList<QSize>& sizes) {
    drawing_->ahead = sizes;
    // The future waits for its thread when destroyed, so releasing the last copy of the icon can
    // block until rendering ends.
    drawing_->aheadImages = std::async(std::launch::async, [resource = drawing_->resource, sizes] {
        QSvgRenderer svg(resource);
        QList<QImage> images;
        for (const QSize& size : sizes) {
            const QSize shown = fitted(svg, size);
            // A null image holds the place of a size that cannot be drawn, keeping the list in
            // step with ahead.
            images.append(shown.isEmpty() ? QImage() : render(svg, shown));
        }
        return images;
    });
}

QList<QSize> SvgIconEngine::availableSizes(QIcon::Mode mode, QIcon::State) {
    return mode == QIcon::Normal ? drawing_->ahead : QList<QSize>();
}

void SvgIconEngine::takeRenderedAhead() {
    // get() blocks until the thread is done and leaves the future invalid, so pixmap() comes here
    // once per renderAhead().
    const QList<QImage> images = drawing_->aheadImages.get();
    for (qsizetype i = 0; i < images.size(); ++i) {
        const QPixmap pixmap = images[i].isNull() ? QPixmap() : QPixmap::fromImage(images[i]);
        drawing_->rendered.insert({drawing_->ahead[i], QIcon::Normal}, pixmap);
    }
}

QSize SvgIconEngine::actualSize(const QSize& size, QIcon::Mode, QIcon::State) {
    return fittedSize(size);
}

QPixmap SvgIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) {
    const Rendering key{size, mode};
    if (drawing_->aheadImages.valid())
        takeRenderedAhead();
    if (auto found = drawing_->rendered.constFind(key); found != drawing_->rendered.cend())
        return *found;

    const QSize shown = fittedSize(size);
    if (shown.isEmpty())
        return QPixmap();
    // A non-empty size means renderer() has parsed a valid drawing, so the pointer is set here.
    QPixmap pixmap = QPixmap::fromImage(render(*drawing_->renderer, shown));

    // Greyed, or tinted when chosen, exactly as the style treats any icon.
    if (mode != QIcon::Normal && qobject_cast<QApplication*>(QCoreApplication::instance())) {
        QStyleOption option;
        option.palette = QGuiApplication::palette();
        const QPixmap generated = QApplication::style()->generatedIconPixmap(mode, pixmap, &option);
        if (!generated.isNull())
            pixmap = generated;
    }
    // The key holds the size asked for, not the fitted one, so a repeated request is found before
    // any fitting.
    drawing_->rendered.insert(key, pixmap);
    return pixmap;
}

void SvgIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
                          QIcon::State state) {
    QSize size = rect.size();
    // At a ratio of 2, a 16x16 rectangle asks for 32x32 pixels and stays sharp.
    if (painter->device())
        size *= painter->device()->devicePixelRatio();
    painter->drawPixmap(rect, pixmap(size, mode, state));
}
