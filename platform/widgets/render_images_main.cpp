// SPDX-License-Identifier: GPL-3.0-or-later
// Renders SVG drawings for a build without QtSvg, on the build machine:
//   grv_render_images png <out-folder> <base-folder> <drawing.svg>...
//     writes <out-folder>/<drawing relative to base>.<size>.png at each size
//     svg_images_windows.cpp looks for;
//   grv_render_images ico <drawing.svg> <out.ico>
//     writes a program icon holding the drawing at 16 to 256 pixels.
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QtEndian>

#include <cstdio>

namespace {

constexpr int pngSizes[] = {16, 20, 24, 32, 33, 40, 41, 48, 64, 96, 128, 256};
constexpr int icoSizes[] = {16, 24, 32, 48, 64, 128, 256};

QImage render(QSvgRenderer& drawing, int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    drawing.render(&painter);
    painter.end();
    return image;
}

QByteArray pngOf(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

template <typename T> void put(QByteArray& out, T value) {
    const T little = qToLittleEndian(value);
    out.append(reinterpret_cast<const char*>(&little), sizeof little);
}

// An icon file whose images are PNG streams, as Windows reads them since Vista.
QByteArray icoOf(QSvgRenderer& drawing) {
    QList<QByteArray> images;
    for (const int size : icoSizes)
        images << pngOf(render(drawing, size));
    QByteArray out;
    put<quint16>(out, 0); // reserved
    put<quint16>(out, 1); // an icon
    put<quint16>(out, quint16(images.size()));
    quint32 offset = 6 + 16 * quint32(images.size());
    for (qsizetype i = 0; i < images.size(); ++i) {
        const int size = icoSizes[i];
        out.append(char(size >= 256 ? 0 : size)); // 0 stands for 256
        out.append(char(size >= 256 ? 0 : size));
        out.append(char(0)); // no palette
        out.append(char(0));
        put<quint16>(out, 1);  // planes
        put<quint16>(out, 32); // bits per pixel
        put<quint32>(out, quint32(images[i].size()));
        put<quint32>(out, offset);
        offset += quint32(images[i].size());
    }
    for (const QByteArray& image : images)
        out += image;
    return out;
}

bool write(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

int fail(const QString& what) {
    std::fprintf(stderr, "grv_render_images: %s\n", qPrintable(what));
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    // A build step: no display is needed, nor wanted.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() == 3 && args[0] == QLatin1String("ico")) {
        QSvgRenderer drawing(args[1]);
        if (!drawing.isValid())
            return fail(QStringLiteral("cannot read ") + args[1]);
        return write(args[2], icoOf(drawing)) ? 0 : fail(QStringLiteral("cannot write ") + args[2]);
    }
    if (args.size() >= 3 && args[0] == QLatin1String("png")) {
        const QDir base(args[2]);
        for (const QString& svg : args.mid(3)) {
            QSvgRenderer drawing(svg);
            if (!drawing.isValid())
                return fail(QStringLiteral("cannot read ") + svg);
            for (const int size : pngSizes) {
                const QString out = QDir(args[1]).filePath(base.relativeFilePath(svg) +
                                                           QStringLiteral(".%1.png").arg(size));
                if (!write(out, pngOf(render(drawing, size))))
                    return fail(QStringLiteral("cannot write ") + out);
            }
        }
        return 0;
    }
    return fail(QStringLiteral("usage: png <out> <base> <svg>... | ico <svg> <out.ico>"));
}
