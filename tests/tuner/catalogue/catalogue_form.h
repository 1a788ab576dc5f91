// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <QString>
#include <QWidget>

// A bare widget holding one control per catalogue entry, named as in the window.
std::unique_ptr<QWidget> makeCatalogueForm();

// A control's state as text: a choice list's position (-1 for none; its item
// of a value of its own comes after the catalogue's), a check box's 1 or 0
// ("partly" for a value of its own), a number field's text, a slider's
// position, a text field's text.
QString controlState(const QWidget& form, const QString& control);
void setControlState(QWidget& form, const QString& control, const QString& state);

// "control=state" pairs applied to, or compared with, the form.
void applyStates(QWidget& form, const QStringList& states);
