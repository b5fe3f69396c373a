#include "tools/qt/CaseCode.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include "base/qt/QtStrings.h"

namespace vell {

TCaseDlg::TCaseDlg(QWidget* owner) : QDialog(owner) {
    setWindowTitle(tr("Change Case"));
    setFixedSize(220, 129);
    GroupBox1 = new QGroupBox(this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(8, 4, 121, 117);
    auto radio = [this](const char* name, const QString& caption, int top) {
        auto* button = new QRadioButton(caption, GroupBox1);
        button->setObjectName(Utf8ToQString(name));
        button->setGeometry(8, top, 105, 17);
        return button;
    };
    rbUpper = radio("rbUpper", tr(" &UPPERCASE"), 16);
    rbLower = radio("rbLower", tr(" &lowercase"), 40);
    rbTitle = radio("rbTitle", tr(" &Title Case"), 64);
    rbToggle = radio("rbToggle", tr(" tO&GGLE cASE"), 88);
    rbUpper->setChecked(true);
    btnOK = new QPushButton(tr("&OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setGeometry(136, 8, 75, 25);
    btnOK->setDefault(true);
    btnCancel = new QPushButton(tr("&Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setGeometry(136, 40, 75, 25);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    setTabOrder(rbUpper, rbLower);
    setTabOrder(rbLower, rbTitle);
    setTabOrder(rbTitle, rbToggle);
    setTabOrder(rbToggle, btnOK);
    setTabOrder(btnOK, btnCancel);
    rbUpper->setFocus();
}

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
