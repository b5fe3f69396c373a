/*
 * Builds a dialog with a prompt and a whole-number field in a sunken frame. InputInteger sets the
 * field's range and value, runs the dialog modally and reads the number back on OK. Negative and
 * fractional input are switched off before Loaded is called on the field.
 */
#include "tools/qt/IntEntry.h"

#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

#include "controls/qt/NumEdit.h"

namespace vell {

TIntEntryDlg::TIntEntryDlg(QWidget* owner) : QDialog(owner) {
    Bevel1 = new QFrame(this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    lblPrompt = new QLabel(Bevel1);
    lblPrompt->setObjectName(QStringLiteral("lblPrompt"));
    lblPrompt->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    NumEdit = new TNumEdit(Bevel1);
    NumEdit->setObjectName(QStringLiteral("NumEdit"));
    NumEdit->SetAllowFloat(false);
    NumEdit->SetAllowNegative(false);
    NumEdit->Loaded();
    auto* bevelLayout = new QVBoxLayout(Bevel1);
    bevelLayout->addWidget(lblPrompt);
    bevelLayout->addWidget(NumEdit, 0, Qt::AlignHCenter);
    btnOK = new QPushButton(tr("&OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnCancel = new QPushButton(tr("&Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Bevel1);
    layout->addLayout(buttons);
    // Sized by its contents at the desktop's font and scale.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Tab runs from OK to Cancel to the field; the field still takes focus first, because
    // showEvent gives it focus.
    setTabOrder(btnOK, btnCancel);
    setTabOrder(btnCancel, NumEdit);
}

void TIntEntryDlg::accept() {
    // Validate runs before the dialog closes, so IntValue, read afterwards, reflects the checked
    // field.
    NumEdit->Validate();
    QDialog::accept();
}

void TIntEntryDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    NumEdit->setFocus();
    // All the text is selected, so typing replaces the shown value.
    NumEdit->selectAll();
}

bool InputInteger(QWidget* owner, const QString& caption, const QString& prompt, int& value,
                  int minimum, int maximum) {
    // The dialog lives on the stack and is destroyed when this function returns.
    TIntEntryDlg dialog(owner);
    dialog.setWindowTitle(caption);
    dialog.lblPrompt->setText(prompt);
    // Maximum first: the field ignores a minimum above its current maximum.
    dialog.NumEdit->SetMaxValue(maximum);
    dialog.NumEdit->SetMinValue(minimum);
    dialog.NumEdit->SetIntValue(value);
    // On Cancel or close, value keeps what the caller passed in.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    value = dialog.NumEdit->IntValue();
    return true;
}

}  // namespace vell
