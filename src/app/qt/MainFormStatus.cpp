#include <QLabel>

#include "app/StatusTexts.h"
#include "app/qt/MainCode.h"
#include "text/qt/MemoControl.h"

namespace vell {

void TMainForm::UpdateStatus() {
    if (closed_)
        return;
    const TMemoProperties& properties = CurrentMemoProperties();
    const StatusTexts texts = MakeStatusTexts(*properties.Memo, properties.InsertMode);
    pnlPos->setText(QString::fromStdString(texts.position));
    pnlSize->setText(QString::fromStdString(texts.size));
    pnlMod->setText(QString::fromStdString(texts.modified));
    pnlInsert->setText(QString::fromStdString(texts.mode));
    UpdateCommandStates();
}

void TMainForm::MemoChange() {
    UpdateStatus();
}

void TMainForm::MemoClick() {
    UpdateStatus();
}

// Key and mouse handlers of the text controls: MainFormInput.cpp.

}  // namespace vell
