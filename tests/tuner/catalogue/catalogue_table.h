// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The options catalogue as the game and the window's design define it, written
// out by hand so that tests never take an expected key or default from the
// code they test.
struct CatalogueRow {
    QString tab; // "page/tab" as the window names them, or the page alone
    QString control;
    QString caption;
    QString unit; // text after the control, empty for none
    QString section;
    QString key;
    QString key2; // Resolution: the height key
    QString defaultValue;
    QString defaultValue2; // Resolution: the height default
    QString rule; // "Flag", "Number", "Slider", "Index", "Text match", "Resolution", "Text"
    int offset;
    QString writeSection; // empty: never written
    QString writeKey;
    int step; // number fields' arrow step, 0 for other controls
};

const QList<CatalogueRow>& catalogueTable();
const CatalogueRow& catalogueRow(const QString& control);

// The items of a choice list, position 0 first.
QStringList choiceItems(const QString& control);

// "section\nkey" in lower case for every key a save may write.
QStringList keysASaveWrites();
