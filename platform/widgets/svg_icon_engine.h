// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QIconEngine>
#include <QSvgRenderer>

#include <future>
#include <memory>

// Draws one SVG drawing as an icon. Nothing is read until the icon is first
// drawn or measured; then the drawing is parsed once and every size and mode is
// rendered from that one parse and kept. Copies of the icon share all of it.
class SvgIconEngine final : public QIconEngine {
public:
    explicit SvgIconEngine(const QString& resource);

    // Starts rendering the drawing at sizes, in the Normal mode, on a thread
    // of its own; a pixmap of one of them is then taken from there. The sizes
    // are the ones the icon says it has.
    void renderAhead(const QList<QSize>& sizes);
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    bool isNull() override;
    QIconEngine* clone() const override;

private:
    struct Rendering {
        QSize size;
        QIcon::Mode mode;
        bool operator==(const Rendering&) const = default;
        friend size_t qHash(const Rendering& r, size_t seed = 0) {
            return qHashMulti(seed, r.size.width(), r.size.height(), int(r.mode));
        }
    };
    struct Drawing {
        QString resource;
        std::unique_ptr<QSvgRenderer> renderer;
        QHash<Rendering, QPixmap> rendered;
        QList<QSize> ahead;
        std::future<QList<QImage>> aheadImages; // one per size of ahead
    };

    explicit SvgIconEngine(std::shared_ptr<Drawing> drawing);
    const QSvgRenderer* renderer() const;
    QSize fittedSize(const QSize& size) const;
    void takeRenderedAhead();

    std::shared_ptr<Drawing> drawing_;
};
