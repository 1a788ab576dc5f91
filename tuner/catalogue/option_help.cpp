// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/option_help.h"

#include "catalogue/catalogue_values.h"
#include "catalogue/options_catalogue.h"

QString optionHelp(const QString& control) {
    const CatalogueEntry* entry = catalogueEntry(control);
    // An unknown control gives an empty text instead of an error, so callers can ask about any
    // widget name.
    return entry ? shownHelp(*entry) : QString();
}

QString optionHelpTable() {
    QString table = QStringLiteral("<table id=\"options\">\n"
                                   "<tr><th>Option</th><th>What it does</th></tr>\n");
    // Captions and texts are escaped, so a "<" or "&" in them cannot break the table. The help is
    // taken in its source language, while optionHelp translates it.
    for (const CatalogueEntry& entry : optionsCatalogue())
        table += QStringLiteral("<tr><td>%1</td><td>%2</td></tr>\n")
                     .arg(entryLabel(entry).toHtmlEscaped(), entry.help.toHtmlEscaped());
    return table + QStringLiteral("</table>\n");
}
