#include "tools/qt/TrimCode.h"

#include <QCheckBox>
#include <QFrame>
#include <QPushButton>

namespace vell {

TTrimDlg::TTrimDlg(QWidget* owner) : QDialog(owner) {
    setWindowTitle(tr("Trim Whitespace"));
    setFixedSize(205, 80);
    Bevel1 = new QFrame(this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Bevel1->setGeometry(8, 8, 189, 33);
    chkTrimLeft = new QCheckBox(tr("Trim &Left"), this);
    chkTrimLeft->setObjectName(QStringLiteral("chkTrimLeft"));
    chkTrimLeft->move(20, 16);
    chkTrimRight = new QCheckBox(tr("Trim &Right"), this);
    chkTrimRight->setObjectName(QStringLiteral("chkTrimRight"));
    chkTrimRight->move(108, 16);
    btnOK = new QPushButton(tr("&OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setGeometry(23, 48, 75, 25);
    btnOK->setDefault(true);
    btnCancel = new QPushButton(tr("&Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setGeometry(107, 48, 75, 25);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    setTabOrder(chkTrimLeft, chkTrimRight);
    setTabOrder(chkTrimRight, btnOK);
    setTabOrder(btnOK, btnCancel);
}

void TTrimDlg::SetSides(TrimSides sides) {
    chkTrimLeft->setChecked(sides.left);
    chkTrimRight->setChecked(sides.right);
}

TrimSides TTrimDlg::Sides() const {
    return {chkTrimLeft->isChecked(), chkTrimRight->isChecked()};
}

void TTrimDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    chkTrimLeft->setFocus();
}

}  // namespace vell
