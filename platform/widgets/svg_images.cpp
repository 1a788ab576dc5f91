#include "svg_images.h"

#include <memory>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QSvgRenderer>

namespace {

// Sharp at any size, and no cost for images that are never shown.
class SvgIconEngine : public QIconEngine {
public:
    explicit SvgIconEngine(const QString& resource)
        : renderer_(std::make_shared<QSvgRenderer>(resource)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        const qreal scale = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        QPixmap image = pixmap(rect.size() * scale, mode, state);
        image.setDevicePixelRatio(scale);
        painter->drawPixmap(rect, image);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        const quint64 key = (quint64(quint32(size.width())) << 32) | quint32(size.height());
        auto cached = cache_.constFind(key);
        if (cached != cache_.constEnd())
            return *cached;
        QPixmap image(size);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer_->render(&painter);
        painter.end();
        cache_.insert(key, image);
        return image;
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
    bool isNull() override { return !renderer_->isValid(); }
    QIconEngine* clone() const override { return new SvgIconEngine(*this); }

private:
    std::shared_ptr<QSvgRenderer> renderer_;
    QHash<quint64, QPixmap> cache_;
};

} // namespace

QIcon svgIcon(const QString& resource) {
    return QIcon(new SvgIconEngine(resource));
}

QPixmap svgPixmap(const QString& resource, QSize size) {
    QSvgRenderer renderer(resource);
    if (!renderer.isValid())
        return QPixmap();
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    return pixmap;
}
