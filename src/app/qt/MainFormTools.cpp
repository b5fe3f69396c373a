#include <QFontDialog>
#include <QFontInfo>
#include <QTabBar>
#include <QTabWidget>
#include <chrono>

#include "app/qt/MainCode.h"
#include "app/qt/ViewSettingsQt.h"
#include "platform/qt/QtLocaleServices.h"
#include "text/qt/MemoControl.h"
#include "tools/ChangeCase.h"
#include "tools/CharStatistics.h"
#include "tools/GoToLine.h"
#include "tools/MovePage.h"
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
    pageDefaults_.LastWordWrap = ToggleWordWrap(memo->Model(), tabStop);
    memo->viewport()->update();
    UpdateStatus();
}

void TMainForm::ApplyAlignment(TAlignment alignment) {
    CurrentMemo()->Model().SetAlignment(alignment);
    pageDefaults_.LastAlignment = alignment;
    UpdateStatus();
}

void TMainForm::Left1Click() {
    ApplyAlignment(TAlignment::taLeftJustify);
}

void TMainForm::Center1Click() {
    ApplyAlignment(TAlignment::taCenter);
}

void TMainForm::Right1Click() {
    ApplyAlignment(TAlignment::taRightJustify);
}

void TMainForm::Font1Click() {
    MemoControl* memo = CurrentMemo();
    // The dialog lists installed families only; a family the system substitutes (one not
    // installed) would match none of them and OK would switch to another font. It opens on
    // the family in use instead.
    QFont start = memo->EditorFont();
    start.setFamily(QFontInfo(start).family());
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, start, this);
    if (ok && ToFontSettings(font) != ToFontSettings(start)) {
        // The page takes the font and the colour setting, whatever colour the dialog
        // offered; new pages take the font too, the other open pages keep theirs.
        view_.Font = ToFontSettings(font);
        ApplyFontAndColors(memo);
        // Tab stops are pixels: a new space width needs them set again.
        SetTabStops(memo, CurrentMemoProperties().TabSize);
    }
    UpdateStatus();
}

void TMainForm::Tabs1Click() {
    TMemoProperties& properties = CurrentMemoProperties();
    int size = properties.TabSize;
    if (InputInteger(this, tr("Tab Size"), tr("Enter the tab width in spaces:"), size, 0, 96)) {
        properties.TabSize = size;
        pageDefaults_.LastTabSize = size;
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
    std::vector<QWidget*> before;
    for (int i = 0; i < PageCount(); ++i)
        before.push_back(Page(i));
    const std::vector<std::size_t> order = MovedPageOrder(
        before.size(), static_cast<std::size_t>(from), static_cast<std::size_t>(position - 1));
    // Moving tabs keeps each page's widget, so the moved page stays active.
    for (std::size_t i = 0; i < order.size(); ++i)
        PageCtrl->tabBar()->moveTab(PageCtrl->indexOf(before[order[i]]), static_cast<int>(i));
}

}  // namespace vell
