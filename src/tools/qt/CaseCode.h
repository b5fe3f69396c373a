#pragma once

#include <QDialog>

#include "tools/ChangeCase.h"

class QGroupBox;
class QPushButton;
class QRadioButton;

namespace vell {

/// Chooses how Change Case transforms the text; every use starts on UPPERCASE.
class TCaseDlg : public QDialog {
    Q_OBJECT
public:
    explicit TCaseDlg(QWidget* owner);

    CaseChange Choice() const;

    QGroupBox* GroupBox1;
    QRadioButton* rbUpper;
    QRadioButton* rbLower;
    QRadioButton* rbTitle;
    QRadioButton* rbToggle;
    QPushButton* btnOK;
    QPushButton* btnCancel;
};

}  // namespace vell
