// SPDX-License-Identifier: GPL-3.0-or-later
// The window's controls for the catalogue, made by their rules' codecs so that
// items and steps exist in one place only.

#include "catalogue/catalogue_codecs.h"
#include "catalogue/options_catalogue.h"

#include <QWidget>

QWidget* createCatalogueControl(const CatalogueEntry& entry, QWidget* parent) {
    QWidget* widget = codecOf(entry.rule).create(entry, parent);
    widget->setObjectName(entry.control);
    widget->setAccessibleName(shownCaption(entry).trimmed());
    return widget;
}
