#include "tuner_icons.h"

#include <memory>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace {

// Renders the drawing at each size asked for, when it is first asked for:
// sharp at any size, and no cost for images that are never shown.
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

QIcon drawnIcon(const QString& resource) {
    return QIcon(new SvgIconEngine(resource));
}

QList<QIcon> navigationImages() {
    static const char* const names[] = {"configuration", "system", "video",   "sound",
                                        "keyboard",      "misc",   "presets", "about"};
    QList<QIcon> images;
    for (const char* name : names)
        images.append(
            drawnIcon(QStringLiteral(":/tuner/icons/nav_%1.svg").arg(QLatin1String(name))));
    return images;
}

QIcon folderIcon() {
    return drawnIcon(QStringLiteral(":/tuner/icons/folder.svg"));
}

QIcon helpIcon() {
    return drawnIcon(QStringLiteral(":/tuner/icons/help.svg"));
}

QIcon infoIcon() {
    return drawnIcon(QStringLiteral(":/tuner/icons/info.svg"));
}

QIcon programIcon() {
    return drawnIcon(QStringLiteral(":/tuner/icons/grvtuner.svg"));
}
