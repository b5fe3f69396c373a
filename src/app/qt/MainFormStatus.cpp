#include <QLabel>

#include "app/StatusTexts.h"
#include "app/qt/MainCode.h"
#include "platform/Clipboard.h"
#include "text/CaretHelpers.h"
#include "text/qt/MemoControl.h"
#include "tools/ColumnOps.h"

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

void TMainForm::UpdateCommandStates() {
    if (closed_)
        return;
    const TextControl& memo = *CurrentMemoProperties().Memo;
    const bool hasSelection = memo.SelLength() != 0;

    for (const char* name : {"Paste1", "Paste2", "btnPaste"})
        SetCommandEnabled(name, clipboard().HasText());
    for (const char* name :
         {"Cut1", "Cut2", "btnCut", "Copy1", "Copy2", "btnCopy", "Delete1", "Delete2"})
        SetCommandEnabled(name, hasSelection);
    for (const char* name : {"Undo1", "Undo2", "btnUndo"})
        SetCommandEnabled(name, memo.CanUndo());
    for (const char* name : {"SelectAll1", "SelectAll2"})
        SetCommandEnabled(name, memo.TextLength() != 0);
    SetCommandEnabled("MovePage1", PageCount() > 1);
    UpdateSearchCommands();

    const ColumnCommandStates columns =
        GetColumnCommandStates(memo, clipboard().HasText(), CurrentMemoProperties().InsertMode);
    SetCommandEnabled("PasteCol1", columns.paste);
    for (const char* name : {"CutCol1", "CopyCol1", "DeleteCol1"})
        SetCommandEnabled(name, columns.cutCopyDelete);
    SetCommandEnabled("RunTextAtCursor1", !TextAtCursor(memo, WordKind::NonBlank).empty());

    SetCommandChecked("WordWrap1", memo.WordWrap());
    SetCommandChecked("btnWordWrap", memo.WordWrap());
    SetCommandChecked("Left1", memo.Alignment() == TextAlignment::Left);
    SetCommandChecked("Right1", memo.Alignment() == TextAlignment::Right);
    SetCommandChecked("Center1", memo.Alignment() == TextAlignment::Center);
}

void TMainForm::MemoChange() {
    UpdateStatus();
}

void TMainForm::MemoClick() {
    UpdateStatus();
}

// Key and mouse handlers of the text controls: MainFormInput.cpp.

}  // namespace vell
