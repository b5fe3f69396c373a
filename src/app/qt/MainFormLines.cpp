/*
 * Runs the column, trim, tab-expand, sort and block-indent tools on the current page's text
 * control. Each runs under a busy cursor and is followed by UpdateStatus. Column commands take the
 * block's left edge from the caret's column and its width from the selection length. The trim
 * sides chosen are kept in tools_ for the next use, and the indent step comes from tools_ too.
 */
#include "app/qt/MainCode.h"
#include "base/qt/BusyCursor.h"
#include "platform/qt/QtLocaleServices.h"
#include "text/CaretHelpers.h"
#include "tools/BlockIndent.h"
#include "tools/ColumnOps.h"
#include "tools/ExpandTabs.h"
#include "tools/SortLines.h"
#include "tools/TrimWhitespace.h"
#include "tools/qt/IntEntry.h"
#include "tools/qt/TrimCode.h"

namespace vell {
namespace {

/// The block starts at the caret's column and is as wide as the selection.
void Extract(TextControl& memo, Clipboard& clipboard, ColumnMode mode) {
    // The guard lives until the function returns, so it covers the whole extraction.
    const auto busy = ShowBusyCursor();
    ExtractColumns(memo, clipboard, GetCaretLineCol(memo).column, mode, memo.SelLength());
}

}  // namespace

void TMainForm::CutCol1Click() {
    Extract(*CurrentMemoProperties().Memo, clipboard(), ColumnMode::Cut);
    UpdateStatus();
}

void TMainForm::CopyCol1Click() {
    Extract(*CurrentMemoProperties().Memo, clipboard(), ColumnMode::Copy);
    UpdateStatus();
}

void TMainForm::DeleteCol1Click() {
    Extract(*CurrentMemoProperties().Memo, clipboard(), ColumnMode::Delete);
    UpdateStatus();
}

void TMainForm::PasteCol1Click() {
    TextControl& memo = *CurrentMemoProperties().Memo;
    // When the clipboard reports unheld characters, the paste is refused as a whole and reported
    // through MemoInputRefused, leaving the text unchanged.
    if (const std::size_t unheld = clipboard().UnheldCharacters(); unheld > 0) {
        MemoInputRefused({RefusedInput::Kind::Pasted, unheld, 0});
        return;
    }
    {
        // Scoped so the busy cursor ends before UpdateStatus runs.
        const auto busy = ShowBusyCursor();
        PasteColumns(memo, clipboard(), GetCaretLineCol(memo).column, memo.SelLength());
    }
    UpdateStatus();
}

void TMainForm::Trim1Click() {
    TTrimDlg dialog(this);
    dialog.SetSides({tools_.TrimLeft, tools_.TrimRight});
    if (dialog.exec() == QDialog::Accepted) {
        const TrimSides sides = dialog.Sides();
        // The settings are stored only when the dialog is accepted; cancelling keeps the previous
        // sides.
        tools_.TrimLeft = sides.left;
        tools_.TrimRight = sides.right;
        const auto busy = ShowBusyCursor();
        TrimWhitespace(*CurrentMemoProperties().Memo, sides);
    }
    UpdateStatus();
}

void TMainForm::ExpandTabs1Click() {
    TMemoProperties& properties = CurrentMemoProperties();
    int spaces = properties.TabSize;
    // Starts at the page's tab size and accepts 1 to 100. The page's TabSize itself is left
    // unchanged.
    if (InputInteger(this, tr("Expand Tabs"), tr("Spaces Per Tab:"), spaces, 1, 100)) {
        const auto busy = ShowBusyCursor();
        ExpandTabs(*properties.Memo, spaces);
    }
    UpdateStatus();
}

void TMainForm::Sort1Click() {
    {
        const auto busy = ShowBusyCursor();
        SortLines(*CurrentMemoProperties().Memo, QtLocaleServices());
    }
    UpdateStatus();
}

void TMainForm::IndentClick(Command command) {
    {
        const auto busy = ShowBusyCursor();
        // Both indent commands share this handler: the command picks the direction, and
        // tools_.IndentLength the step.
        BlockIndent(
            *CurrentMemoProperties().Memo,
            command == Command::BlockIndent ? IndentDirection::Indent : IndentDirection::Unindent,
            tools_.IndentLength);
    }
    UpdateStatus();
}

}  // namespace vell
