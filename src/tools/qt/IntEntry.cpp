#include "tools/qt/IntEntry.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

#include "controls/qt/NumEdit.h"

namespace vell {

TIntEntryDlg::TIntEntryDlg(QWidget* owner) : QDialog(owner) {
    setFixedSize(235, 103);
    Bevel1 = new QFrame(this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Bevel1->setGeometry(8, 4, 221, 61);
    lblPrompt = new QLabel(this);
    lblPrompt->setObjectName(QStringLiteral("lblPrompt"));
    lblPrompt->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblPrompt->setGeometry(12, 12, 213, 16);
    NumEdit = new TNumEdit(this);
    NumEdit->setObjectName(QStringLiteral("NumEdit"));
    NumEdit->setGeometry(71, 32, 93, 21);
    NumEdit->SetAllowFloat(false);
    NumEdit->SetAllowNegative(false);
    NumEdit->Loaded();
    btnOK = new QPushButton(tr("&OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setGeometry(36, 72, 75, 25);
    btnOK->setDefault(true);
    btnCancel = new QPushButton(tr("&Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setGeometry(124, 72, 75, 25);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    setTabOrder(btnOK, btnCancel);
    setTabOrder(btnCancel, NumEdit);
}

void TIntEntryDlg::accept() {
    NumEdit->Validate();
    QDialog::accept();
}

void TIntEntryDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    NumEdit->setFocus();
    NumEdit->selectAll();
}

bool InputInteger(QWidget* owner, const QString& caption, const QString& prompt, int& value,
                  int minimum, int maximum) {
    TIntEntryDlg dialog(owner);
    dialog.setWindowTitle(caption);
    dialog.lblPrompt->setText(prompt);
    // Maximum first: the field ignores a minimum above its current maximum.
    dialog.NumEdit->SetMaxValue(maximum);
    dialog.NumEdit->SetMinValue(minimum);
    dialog.NumEdit->SetIntValue(value);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    value = dialog.NumEdit->IntValue();
    return true;
}

}  // namespace vell
