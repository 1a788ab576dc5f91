/*
 * Both icons are rendered through svgIcon, afresh on each call.
 */
#include "launch_icons.h"

#include "svg_images.h"

QIcon programIcon() {
    return svgIcon(QStringLiteral(":/launch/icons/grvlaunch.svg"));
}

QIcon helpIcon() {
    return svgIcon(QStringLiteral(":/launch/icons/help.svg"));
}
