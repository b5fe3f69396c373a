#include <QLabel>

#include "app/StatusTexts.h"
#include "app/qt/MainCode.h"
#include "base/qt/QtStrings.h"
#include "text/qt/MemoControl.h"

namespace vell {

void TMainForm::UpdateStatus() {
    if (closed_)
        return;
    const TMemoProperties& properties = CurrentMemoProperties();
    const StatusTexts texts = MakeStatusTexts(*properties.Memo, properties.InsertMode);
    pnlPos->setText(Utf8ToQString(texts.position));
    pnlSize->setText(Utf8ToQString(texts.size));
    pnlMod->setText(Utf8ToQString(texts.modified));
    pnlInsert->setText(Utf8ToQString(texts.mode));
    UpdateCommandStates();
}

void TMainForm::MemoChange() {
    ScheduleRecoveryFlush();
    UpdateStatus();
}

void TMainForm::MemoClick() {
    UpdateStatus();
}

// Key and mouse handlers of the text controls: MainFormInput.cpp.

}  // namespace vell
