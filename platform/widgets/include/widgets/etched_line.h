// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFrame>

// The two-pixel etched separator under group captions.
class EtchedLine : public QFrame {
    Q_OBJECT
public:
    explicit EtchedLine(QWidget* parent = nullptr);
};
