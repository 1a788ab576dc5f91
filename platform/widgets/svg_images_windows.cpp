// SPDX-License-Identifier: GPL-3.0-or-later
// Windows' Qt has no QtSvg: each drawing was rendered at build time into
// images at the sizes the programs show (cmake/GrvImages.cmake), kept in the
// resources as "<drawing>.<size>.png" beside the drawing's own name.
#include "widgets/svg_images.h"

#include <QFile>

namespace {

// The sizes the build renders, smallest first.
constexpr int renderedSizes[] = {16, 20, 24, 32, 33, 40, 41, 48, 64, 96, 128, 256};

QString renderingOf(const QString& resource, int size) {
    return resource + QLatin1Char('.') + QString::number(size) + QStringLiteral(".png");
}

} // namespace

QIcon svgIcon(const QString& resource) {
    QIcon icon;
    for (const int size : renderedSizes)
        if (const QString file = renderingOf(resource, size); QFile::exists(file))
            icon.addFile(file, QSize(size, size));
    return icon;
}

QIcon svgWindowIcon(const QString& resource) {
    return svgIcon(resource);
}

QPixmap svgPixmap(const QString& resource, QSize size) {
    // The rendering of that size, else the smallest larger one scaled down.
    for (const int rendered : renderedSizes) {
        if (rendered < qMax(size.width(), size.height()))
            continue;
        QPixmap pixmap(renderingOf(resource, rendered));
        if (pixmap.isNull())
            continue;
        return pixmap.size() == size
                   ? pixmap
                   : pixmap.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    return QPixmap();
}
