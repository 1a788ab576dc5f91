// SPDX-License-Identifier: GPL-3.0-or-later
#include "svg_icon_engine.h"

#include <QApplication>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

SvgIconEngine::SvgIconEngine(const QString& resource)
    : m_drawing(std::make_shared<Drawing>()) {
    m_drawing->resource = resource;
}

SvgIconEngine::SvgIconEngine(std::shared_ptr<Drawing> drawing)
    : m_drawing(std::move(drawing)) {}

QIconEngine* SvgIconEngine::clone() const {
    return new SvgIconEngine(m_drawing);
}

const QSvgRenderer* SvgIconEngine::renderer() const {
    if (!m_drawing->renderer)
        m_drawing->renderer = std::make_unique<QSvgRenderer>(m_drawing->resource);
    return m_drawing->renderer->isValid() ? m_drawing->renderer.get() : nullptr;
}

// Widgets ask this while they are laid out, long before anything is drawn, so
// until the drawing has been parsed it is enough that the file is there.
bool SvgIconEngine::isNull() {
    if (!m_drawing->renderer)
        return !QFileInfo::exists(m_drawing->resource);
    return !m_drawing->renderer->isValid();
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
    if (auto found = m_drawing->rendered.constFind(key); found != m_drawing->rendered.cend())
        return *found;

    const QSize fitted = fittedSize(size);
    if (fitted.isEmpty())
        return QPixmap();
    QImage image(fitted, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    m_drawing->renderer->render(&painter);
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
    m_drawing->rendered.insert(key, pixmap);
    return pixmap;
}

void SvgIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
                          QIcon::State state) {
    QSize size = rect.size();
    if (painter->device())
        size *= painter->device()->devicePixelRatio();
    painter->drawPixmap(rect, pixmap(size, mode, state));
}
