#include <QFontDialog>
#include <QTabBar>
#include <QTabWidget>
#include <chrono>

#include "app/qt/MainCode.h"
#include "platform/qt/QtLocaleServices.h"
#include "text/qt/MemoControl.h"
#include "tools/ChangeCase.h"
#include "tools/CharStatistics.h"
#include "tools/GoToLine.h"
#include "tools/SymbolTable.h"
#include "tools/TimeDate.h"
#include "tools/WordWrap.h"
#include "tools/qt/CaseCode.h"
#include "tools/qt/IntEntry.h"
#include "tools/qt/Statistc.h"
#include "tools/qt/Symbol.h"

namespace vell {

void TMainForm::ChangeCase1Click() {
    TCaseDlg dialog(this);
    if (dialog.exec() == QDialog::Accepted)
        ChangeCase(CurrentMemo()->Model(), dialog.Choice());
    UpdateStatus();
}

void TMainForm::InsertSymbol1Click() {
    MemoControl* memo = CurrentMemo();
    TSymbDlg dialog(this);
    dialog.SetGridFont(memo->EditorFont());
    if (dialog.exec() != QDialog::Accepted)
        return;
    InsertSymbol(memo->Model(), dialog.SelectedCode(), CurrentMemoProperties().InsertMode);
    UpdateStatus();
}

void TMainForm::ShortFormat1Click() {
    InsertTimeDate(CurrentMemo()->Model(), QtLocaleServices(), TimeDateCommand::ShortFormat,
                   std::chrono::system_clock::now());
    UpdateStatus();
}

void TMainForm::LongFormat1Click() {
    InsertTimeDate(CurrentMemo()->Model(), QtLocaleServices(), TimeDateCommand::LongFormat,
                   std::chrono::system_clock::now());
    UpdateStatus();
}

void TMainForm::Statistics1Click() {
    TStatDlg dialog(this);
    dialog.SetEntries(CharFrequencyEntries(CurrentMemo()->Model()));
    dialog.exec();
    UpdateStatus();
}

void TMainForm::GoToLine1Click() {
    TextModel& model = CurrentMemo()->Model();
    const GoToLineRange range = GetGoToLineRange(model);
    int line = range.current;
    if (!InputInteger(this, tr("Go To Line"), tr("Enter a line number:"), line, 1, range.last))
        return;
    GoToLine(model, line);
    UpdateStatus();
}

void TMainForm::WordWrap1Click() {
    MemoControl* memo = CurrentMemo();
    const int tabStop = std::max(0, CurrentMemoProperties().TabSize) * memo->SpaceWidth();
    LastWordWrap = ToggleWordWrap(memo->Model(), tabStop);
    memo->viewport()->update();
    UpdateStatus();
}

namespace {

void ApplyAlignment(TMainForm& form, TextAlignment alignment) {
    form.CurrentMemo()->Model().SetAlignment(alignment);
    form.LastAlignment = static_cast<int>(alignment);  // stored as 0 left, 1 right, 2 centre
    form.UpdateStatus();
}

}  // namespace

void TMainForm::Left1Click() {
    ApplyAlignment(*this, TextAlignment::Left);
}

void TMainForm::Center1Click() {
    ApplyAlignment(*this, TextAlignment::Center);
}

void TMainForm::Right1Click() {
    ApplyAlignment(*this, TextAlignment::Right);
}

void TMainForm::Font1Click() {
    MemoControl* memo = CurrentMemo();
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, memo->EditorFont(), this);
    if (ok) {
        memo->SetEditorFont(font);
        // The text keeps the foreground colour setting, whatever the dialog offered.
        memo->SetColors(ForegroundColor, memo->BackgroundColor());
        // Tab stops are pixels: a new space width needs them set again.
        SetTabStops(memo, CurrentMemoProperties().TabSize);
        EditorFont = font;
    }
    UpdateStatus();
}

void TMainForm::Tabs1Click() {
    TMemoProperties& properties = CurrentMemoProperties();
    int size = properties.TabSize;
    if (InputInteger(this, tr("Tab Size"), tr("Enter the tab width in spaces:"), size, 0, 96)) {
        properties.TabSize = size;
        LastTabSize = size;
        SetTabStops(CurrentMemo(), size);
    }
    UpdateStatus();
}

void TMainForm::MovePage1Click() {
    const int from = PageCtrl->currentIndex();
    int position = from + 1;
    if (!InputInteger(this, tr("Move Page"), tr("Enter destination position:"), position, 1,
                      PageCount()))
        return;
    // Moving a tab keeps the other tabs' order and the moved page active.
    PageCtrl->tabBar()->moveTab(from, position - 1);
}

}  // namespace vell
