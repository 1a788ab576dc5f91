// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QComboBox;
class QLabel;
class QListWidget;
class QWidget;

// What a screen reader and the eye need beyond Qt's defaults.

// The list keeps caption's text as its accessible name whatever is chosen
// (on Linux Qt names a choice list by its current item) and is labelled by
// caption; the chosen item is its value.
void nameChoiceListByCaption(QComboBox& list, QLabel& caption);

// The label tells about controller's state: described so, and related to it
// as "controlled by", so a screen reader can tell what it is and whence.
void describeAsControlledBy(QLabel& label, const QString& description, QWidget& controller);

// Shows as much of text as fits the label's width, ending in "…"; the whole
// text is its accessible name always, and its tooltip when it is cut.
void setFittedText(QLabel& label, const QString& text);

// Items of list whose text is wider than room (the pixels a row gives its
// text) show their whole text in a tooltip; their accessible names are whole
// already.
void tipCutItems(QListWidget& list, int room);
