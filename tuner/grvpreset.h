#pragma once

#include <QDialog>

// The preset window: declared with its controls, created at start and never
// shown; none of its events is handled yet.
class frmSavePreset : public QDialog {
    Q_OBJECT
public:
    explicit frmSavePreset(QWidget* parent = nullptr);
};
