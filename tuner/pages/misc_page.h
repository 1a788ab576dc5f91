// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class LinkLabel;

// Page 5, "Misc": a note and the e-mail address.
class MiscPage : public QWidget {
    Q_OBJECT
public:
    explicit MiscPage(QWidget* parent);

    LinkLabel* Label60 = nullptr; // the e-mail address of page 5
};
