#pragma once

#include <QDialog>

#include "tools/TrimWhitespace.h"

class QCheckBox;
class QFrame;
class QPushButton;

namespace vell {

/// Asks which ends of the lines Trim Whitespace cleans.
class TTrimDlg : public QDialog {
    Q_OBJECT
public:
    explicit TTrimDlg(QWidget* owner);

    void SetSides(TrimSides sides);
    TrimSides Sides() const;

    QFrame* Bevel1;
    QCheckBox* chkTrimLeft;
    QCheckBox* chkTrimRight;
    QPushButton* btnOK;
    QPushButton* btnCancel;

protected:
    void showEvent(QShowEvent* event) override;
};

}  // namespace vell
