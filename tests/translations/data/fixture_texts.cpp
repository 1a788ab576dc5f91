// SPDX-License-Identifier: GPL-3.0-or-later
// Texts for the check of complete catalogues: read by lupdate, never built.
#include <QCoreApplication>

void fixtureTexts(int count) {
    QCoreApplication::translate("Fixture", "Translated");
    QCoreApplication::translate("Fixture", "Added without its translation");
    QCoreApplication::translate("Fixture", "Saved at %1.");
    QCoreApplication::translate("Fixture", "%n options changed.", nullptr, count);
    QCoreApplication::translate("Fixture", "%n bindings removed.", nullptr, count);
}
