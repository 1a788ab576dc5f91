/*
 * Renders the program's icon from its SVG resource through the shared svgIcon() helper.
 */
#include "binder_icons.h"

#include "svg_images.h"

QIcon BinderIcons::programIcon() {
    return svgIcon(programIconPath);
}
