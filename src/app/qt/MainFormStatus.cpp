#include <QApplication>
#include <QLabel>

#include "app/FileFormat.h"
#include "app/StatusTexts.h"
#include "app/qt/MainCode.h"
#include "base/qt/QtStrings.h"
#include "platform/Prompts.h"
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
    pnlLineEnds->setText(Utf8ToQString(LineEndCaption(properties.Format.lineEnds)));
    pnlEncoding->setText(Utf8ToQString(EncodingCaption(properties.Format.encoding)));
    UpdateCommandStates();
}

void TMainForm::MemoChange() {
    ShowNotice({});
    ScheduleRecoveryFlush();
    UpdateStatus();
}

void TMainForm::ShowNotice(const std::string& text) {
    lblNotice->setText(Utf8ToQString(text));
    lblNotice->setVisible(!text.empty());
}

std::string TMainForm::Notice() const {
    return lblNotice->text().toStdString();
}

void TMainForm::MemoInputRefused(const RefusedInput& refused) {
    // A typed character gets a beep and a word in the status bar; a paste or drop, which
    // may be large, a message saying how much could not be held.
    if (refused.kind == RefusedInput::Kind::Typed) {
        ShowNotice(RefusedInputText(refused));
    } else {
        prompts().Warn(RefusedInputText(refused));
    }
}

void TMainForm::MemoClick() {
    UpdateStatus();
}

// Key and mouse handlers of the text controls: MainFormInput.cpp.

}  // namespace vell
