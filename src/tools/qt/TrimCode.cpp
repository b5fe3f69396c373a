/*
 * Builds the Trim Whitespace dialog: two check boxes in a sunken box frame, with OK and Cancel
 * below. SetSides copies a TrimSides value into the boxes and Sides reads them back, so a caller
 * can fill the dialog before running it and read the choice once it is accepted.
 */
#include "tools/qt/TrimCode.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QFrame>
#include <QPushButton>

namespace vell {

TTrimDlg::TTrimDlg(QWidget* owner) : QDialog(owner) {
    setWindowTitle(tr("Trim Whitespace"));
    Bevel1 = new QFrame(this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    chkTrimLeft = new QCheckBox(tr("Trim &Left"), Bevel1);
    chkTrimLeft->setObjectName(QStringLiteral("chkTrimLeft"));
    chkTrimRight = new QCheckBox(tr("Trim &Right"), Bevel1);
    chkTrimRight->setObjectName(QStringLiteral("chkTrimRight"));
    auto* bevelLayout = new QHBoxLayout(Bevel1);
    bevelLayout->addWidget(chkTrimLeft);
    bevelLayout->addWidget(chkTrimRight);
    btnOK = new QPushButton(tr("&OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    // As the default button, OK is pressed when Enter is hit anywhere in the dialog.
    btnOK->setDefault(true);
    btnCancel = new QPushButton(tr("&Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Bevel1);
    layout->addLayout(buttons);
    // Sized by its contents at the desktop's font and scale.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // OK and Cancel end the dialog through accept and reject, which set the result that exec
    // returns.
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Tab moves from the left box to the right box, then to OK and to Cancel.
    setTabOrder(chkTrimLeft, chkTrimRight);
    setTabOrder(chkTrimRight, btnOK);
    setTabOrder(btnOK, btnCancel);
}

// Each box is set straight from its field of the value, with no change to the other controls.
void TTrimDlg::SetSides(TrimSides sides) {
    chkTrimLeft->setChecked(sides.left);
    chkTrimRight->setChecked(sides.right);
}

TrimSides TTrimDlg::Sides() const {
    return {chkTrimLeft->isChecked(), chkTrimRight->isChecked()};
}

void TTrimDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The base handler runs first, then focus goes to the left box each time the dialog is shown.
    chkTrimLeft->setFocus();
}

}  // namespace vell
