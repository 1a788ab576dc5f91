// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QToolButton>

// A raised toolbar-style push button with an icon and optional caption.
class ToolbarButton : public QToolButton {
    Q_OBJECT
public:
    explicit ToolbarButton(QWidget* parent = nullptr);

protected:
    void initStyleOption(QStyleOptionToolButton* option) const override;
};
