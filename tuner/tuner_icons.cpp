/*
 * Builds the window's icons from SVG resources, each call making them through svgIcon.
 */
#include "tuner_icons.h"

#include "svg_images.h"

QList<QIcon> navigationImages() {
    // The order sets the image index: "configuration" is 0 and loads nav_configuration.svg.
    // Inserting a name earlier would shift the icons after it.
    static const char* const names[] = {"configuration", "system", "video",   "sound",
                                        "keyboard",      "misc",   "presets", "about"};
    QList<QIcon> images;
    for (const char* name : names)
        images.append(svgIcon(QStringLiteral(":/tuner/icons/nav_%1.svg").arg(QLatin1String(name))));
    return images;
}

QIcon folderIcon() {
    return svgIcon(QStringLiteral(":/tuner/icons/folder.svg"));
}

QIcon helpIcon() {
    return svgIcon(QStringLiteral(":/tuner/icons/help.svg"));
}

QIcon infoIcon() {
    return svgIcon(QStringLiteral(":/tuner/icons/info.svg"));
}

QIcon programIcon() {
    return svgIcon(QStringLiteral(":/tuner/icons/grvtuner.svg"));
}
