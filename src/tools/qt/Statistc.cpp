/*
 * Builds the fixed-size Statistics dialog: a frequency list under three column headings, with a
 * single OK button. The list is filled through SetEntries from code-page strings.
 */
#include "tools/qt/Statistc.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "base/qt/CodePageQt.h"
#include "base/qt/QtStrings.h"

namespace vell {

TStatDlg::TStatDlg(QWidget* owner) : QDialog(owner) {
    setWindowTitle(tr("Statistics"));
    // Every child is placed at absolute pixel positions inside this fixed size, so moving one
    // means checking the others.
    setFixedSize(208, 201);
    GroupBox2 = new QGroupBox(tr("Character Frequencies:"), this);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    GroupBox2->setGeometry(8, 8, 193, 153);
    auto heading = [this](const char* name, const QString& caption, int left) {
        auto* label = new QLabel(caption, GroupBox2);
        label->setObjectName(Utf8ToQString(name));
        label->move(left, 16);
        return label;
    };
    Label8 = heading("Label8", tr("Num"), 16);
    Label7 = heading("Label7", tr("Char"), 66);
    Label9 = heading("Label9", tr("Times"), 111);
    CharFreqList = new QListWidget(GroupBox2);
    CharFreqList->setObjectName(QStringLiteral("CharFreqList"));
    CharFreqList->setGeometry(12, 32, 169, 109);
    CharFreqList->setUniformItemSizes(true);
    // The TypeWriter hint makes any substitute font monospaced too, which keeps the list's columns
    // under the Num, Char and Times headings.
    QFont fixed(QStringLiteral("Courier New"));
    fixed.setStyleHint(QFont::TypeWriter);
    CharFreqList->setFont(fixed);
    btnOK = new QPushButton(tr("&OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setGeometry(66, 168, 75, 25);
    btnOK->setDefault(true);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
}

void TStatDlg::SetEntries(const std::vector<std::string>& entries) {
    // The list is cleared first, so each call shows only the entries it is given.
    CharFreqList->clear();
    for (const std::string& entry : entries)
        CharFreqList->addItem(CodePageToQString(entry));
}

void TStatDlg::keyPressEvent(QKeyEvent* event) {
    // The one button is also the cancel button: Escape closes like OK.
    if (event->key() == Qt::Key_Escape) {
        // Calls accept, not reject, so Escape gives the dialog the same result as OK.
        accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace vell
