/*
 * Builds the Change Case dialog: four radio buttons in a group box beside OK and Cancel. Choice
 * maps the checked button to a CaseChange. The layout fixes the dialog's size to its contents, and
 * OK and Cancel close it through accept and reject.
 */
#include "tools/qt/CaseCode.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include "base/qt/QtStrings.h"

namespace vell {

TCaseDlg::TCaseDlg(QWidget* owner) : QDialog(owner) {
    setWindowTitle(tr("Change Case"));
    GroupBox1 = new QGroupBox(this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* choices = new QVBoxLayout(GroupBox1);
    // Each radio button joins the group box and its layout. Sharing one parent makes the buttons
    // exclusive, so at most one is checked.
    auto radio = [&](const char* name, const QString& caption) {
        auto* button = new QRadioButton(caption, GroupBox1);
        button->setObjectName(Utf8ToQString(name));
        choices->addWidget(button);
        return button;
    };
    rbUpper = radio("rbUpper", tr(" &UPPERCASE"));
    rbLower = radio("rbLower", tr(" &lowercase"));
    rbTitle = radio("rbTitle", tr(" &Title Case"));
    rbToggle = radio("rbToggle", tr(" tO&GGLE cASE"));
    // UPPERCASE is checked on construction, so a fresh dialog always starts there.
    rbUpper->setChecked(true);
    btnOK = new QPushButton(tr("&OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnCancel = new QPushButton(tr("&Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(GroupBox1);
    layout->addLayout(buttons);
    // Sized by its contents at the desktop's font and scale.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Tab moves down the four choices and then on to OK and Cancel.
    setTabOrder(rbUpper, rbLower);
    setTabOrder(rbLower, rbTitle);
    setTabOrder(rbTitle, rbToggle);
    setTabOrder(rbToggle, btnOK);
    setTabOrder(btnOK, btnCancel);
    rbUpper->setFocus();
}

// Upper is the fallback whenever none of the other three buttons is checked.
CaseChange TCaseDlg::Choice() const {
    if (rbLower->isChecked())
        return CaseChange::Lower;
    if (rbTitle->isChecked())
        return CaseChange::Title;
    if (rbToggle->isChecked())
        return CaseChange::Toggle;
    return CaseChange::Upper;
}

}  // namespace vell
