/*
 * Builds and removes the editor tab pages of the main window and keeps the window in step with the
 * current page. Each page is a plain QWidget holding one MemoControl. Its properties, control and
 * recovery journal sit in pages_, keyed by that widget: lookups by sheet go through pages_, while
 * tab order and visibility come from PageCtrl. Tabs are added, removed or switched with the
 * page-change signal held by HoldPageChange, and PageCtrlChange then runs once to refresh status,
 * focus, titles and the tab caption. Asking for the current page of an empty control, or closing
 * the last page, makes a new untitled one.
 */
#include <QTabWidget>
#include <QVBoxLayout>
#include <stdexcept>
#include <utility>

#include "app/DisplayName.h"
#include "app/PageOrder.h"
#include "app/qt/MainCode.h"
#include "app/qt/ViewSettingsQt.h"
#include "base/ScopeGuard.h"
#include "base/qt/QtStrings.h"
#include "text/qt/MemoControl.h"

namespace vell {
namespace {

/// Holds the page-change signal back while pages are added or removed, so that the
/// activation steps run once, when the page set is consistent again.
[[nodiscard]] auto HoldPageChange(int& counter) {
    // Holds nest: the counter stays above zero until the outermost guard gives its count back.
    ++counter;
    // The guard keeps a reference to the caller's int, so that int must outlive it; nodiscard
    // stops a caller from dropping the guard, which would release the hold at once.
    return ScopeGuard([&counter] { --counter; });
}

}  // namespace

// Adds the editor to the sheet's layout, so the sheet must already have one. It starts with the
// form's font and colours and the last-used wrap and alignment.
MemoControl* TMainForm::CreateMemo(QWidget* sheet) {
    auto* memo = new MemoControl(sheet);
    memo->setObjectName(QStringLiteral("Memo"));
    sheet->layout()->addWidget(memo);
    memo->SetWantTabs(true);
    memo->SetHideSelection(false);
    ApplyFontAndColors(memo);
    TextModel& model = memo->Model();
    model.SetClipboard(services_.clipboard);
    model.SetWordWrap(pageDefaults_.LastWordWrap);
    // Wrapped lines never run past the right edge, so word wrap needs only the vertical bar.
    model.SetScrollBars(pageDefaults_.LastWordWrap ? ScrollBarMode::Vertical : ScrollBarMode::Both);
    model.SetAlignment(pageDefaults_.LastAlignment);
    // Every event of the control reaches the form's handlers; ClosePage and FormClose undo this by
    // disconnecting the control from this form.
    connect(memo, &MemoControl::Changed, this, &TMainForm::MemoChange);
    connect(memo, &MemoControl::Clicked, this, &TMainForm::MemoClick);
    connect(memo, &MemoControl::DoubleClicked, this, &TMainForm::MemoDblClick);
    connect(memo, &MemoControl::KeyDown, this, &TMainForm::MemoKeyDown);
    connect(memo, &MemoControl::KeyPress, this, &TMainForm::MemoKeyPress);
    connect(memo, &MemoControl::KeyUp, this, &TMainForm::MemoKeyUp);
    connect(memo, &MemoControl::MouseDown, this, &TMainForm::MemoMouseDown);
    connect(memo, &MemoControl::MouseUp, this, &TMainForm::MemoMouseUp);
    connect(memo, &MemoControl::ContextMenuRequested, this, &TMainForm::EditorMenuPopup);
    connect(memo, &MemoControl::InputRefused, this, &TMainForm::MemoInputRefused);
    return memo;
}

// An empty name makes an untitled page. The tab control takes the returned sheet once it is added.
QWidget* TMainForm::NewPage(const std::string& fileName) {
    auto* sheet = new QWidget;
    sheet->setObjectName(QStringLiteral("TabSheet"));
    auto* layout = new QVBoxLayout(sheet);
    // Zero margins let the editor fill the whole sheet.
    layout->setContentsMargins(0, 0, 0, 0);
    MemoControl* memo = CreateMemo(sheet);

    auto properties = std::make_unique<TMemoProperties>();
    properties->Memo = &memo->Model();
    properties->FileName = fileName;
    properties->TabSize = pageDefaults_.LastTabSize;
    properties->InsertMode = pageDefaults_.LastInsertMode;
    properties->Format.lineEnds = documents_.NewLineEnds;
    properties->Format.encoding = documents_.NewEncoding;
    // Tab stops are pixels worked out from the tab size and the control's font.
    SetTabStops(memo, properties->TabSize);
    // The record must be in pages_ before the tab is added, because PageCtrlChange looks the
    // current sheet up there and throws for one it cannot find.
    PageRecord& page = pages_[sheet] = PageRecord{std::move(properties), memo, nullptr};
    // Gets the record stored in the map, so the recorder it makes stays with the page.
    StartRecovery(page);
    {
        // On an empty control addTab already makes the new tab current; the hold keeps that change
        // and setCurrentWidget from running the page-change steps twice.
        const auto guard = HoldPageChange(pageChangeSuppressed_);
        PageCtrl->addTab(sheet, FileNameToQString(DisplayName(fileName)));
        PageCtrl->setCurrentWidget(sheet);
    }
    PageCtrlChange();
    return sheet;
}

// Throws std::runtime_error for a null sheet or one not in pages_, such as a page already closed.
TMemoProperties& TMainForm::GetMemoProperties(QWidget* sheet) {
    const auto it = pages_.find(sheet);
    if (sheet == nullptr || it == pages_.end())
        throw std::runtime_error("Unable to get memo properties for NULL tab");
    return *it->second.properties;
}

// Makes an untitled page first when there are none, so the lookup below has a current page.
TMemoProperties& TMainForm::CurrentMemoProperties() {
    if (PageCtrl->count() == 0)
        NewPage({});
    return GetMemoProperties(PageCtrl->currentWidget());
}

MemoControl* TMainForm::CurrentMemo() {
    // Called only so that a page exists before the control is looked up.
    CurrentMemoProperties();
    return MemoOf(PageCtrl->currentWidget());
}

MemoControl* TMainForm::MemoOf(QWidget* sheet) {
    const auto it = pages_.find(sheet);
    if (sheet == nullptr || it == pages_.end())
        throw std::runtime_error("Unable to get memo properties for NULL tab");
    return it->second.memo;
}

// Returns null when no page has the name. An untitled page has an empty name, so an empty fileName
// finds the first untitled page.
QWidget* TMainForm::FindPageByFileName(const std::string& fileName) {
    // Exactly, as the file system compares names: "A.txt" and "a.txt" are two files.
    for (int i = 0; i < PageCtrl->count(); ++i) {
        QWidget* sheet = PageCtrl->widget(i);
        if (GetMemoProperties(sheet).FileName == fileName)
            return sheet;
    }
    return nullptr;
}

// Does nothing for a sheet that is not in the tab control. The next page is chosen from the index
// and count before removal; a negative result means no page is left, and a new untitled page takes
// its place.
void TMainForm::ClosePage(QWidget* sheet) {
    const int index = PageCtrl->indexOf(sheet);
    if (index < 0)
        return;
    const int next = PageToActivateAfterClose(index, PageCtrl->count());
    {
        const auto guard = HoldPageChange(pageChangeSuppressed_);
        if (const auto it = pages_.find(sheet); it != pages_.end()) {
            // Disconnected first, so signals the control sends while it waits for deletion do not
            // reach handlers that would look up a page no longer in pages_.
            it->second.memo->disconnect(this);
            pages_.erase(it);
        }
        PageCtrl->removeTab(index);
        sheet->hide();
        // Deleted later, not now: the page's own control may be on the call stack.
        sheet->deleteLater();
    }
    if (next >= 0) {
        {
            const auto guard = HoldPageChange(pageChangeSuppressed_);
            PageCtrl->setCurrentIndex(next);
        }
        PageCtrlChange();
    } else {
        NewPage({});
    }
}

void TMainForm::PageCtrlChange() {
    // After FormClose pages_ is empty, and the lookups below would throw.
    if (closed_)
        return;
    ShowNotice({});
    UpdateStatus();
    const TMemoProperties& properties = CurrentMemoProperties();
    MemoControl* memo = CurrentMemo();
    if (isVisible())
        memo->setFocus();
    // An untitled page shows "Untitled"; otherwise the full file name is the window title.
    setWindowTitle(properties.FileName.empty() ? QStringLiteral("Untitled")
                                               : FileNameToQString(properties.FileName));
    // Task bars and minimised windows show the icon text: the page's short name.
    const QString caption = FileNameToQString(DisplayName(properties.FileName));
    setWindowIconText(caption);
    // Only a changed caption is set: each setting lays out every tab again.
    if (PageCtrl->tabText(PageCtrl->currentIndex()) != caption)
        PageCtrl->setTabText(PageCtrl->currentIndex(), caption);
}

void TMainForm::SetTabStops(MemoControl* memo, int tabSize) {
    // A negative tab size counts as zero. Example: tab size 4 with a space 7 pixels wide gives
    // stops every 28 pixels.
    memo->Model().SetTabStopWidth(std::max(0, tabSize) * memo->SpaceWidth());
    // Repaints at once, so tabs already in the text move to the new stops.
    memo->viewport()->update();
}

void TMainForm::ApplyFontAndColors(MemoControl* memo) {
    memo->SetEditorFont(ToQFont(view_.Font));
    ApplyColors(memo);
}

void TMainForm::ApplyColors(MemoControl* memo) {
    memo->SetColors(ToQColor(view_.ForegroundColor, palette()),
                    ToQColor(view_.BackgroundColor, palette()));
}

void TMainForm::SetView(const ViewSettings& view) {
    // Only what changed is applied: a page whose font was set by the Font command
    // keeps it when only the colours change.
    const ViewSettings before = std::exchange(view_, view);
    const bool fontChanged = before.Font != view_.Font;
    const bool colorsChanged = before.ForegroundColor != view_.ForegroundColor ||
                               before.BackgroundColor != view_.BackgroundColor;
    for (auto& [sheet, page] : pages_) {
        if (fontChanged) {
            ApplyFontAndColors(page.memo);
            // Tab stops are pixels: a new space width needs them set again.
            SetTabStops(page.memo, page.properties->TabSize);
        } else if (colorsChanged) {
            ApplyColors(page.memo);
        }
    }
    // The tab bar mode and the status bar are set on every call, whether or not they changed.
    ApplyMultiLinePages();
    pnlStatus->setVisible(view_.ShowStatusBar);
}

int TMainForm::PageCount() const {
    return PageCtrl->count();
}

QWidget* TMainForm::Page(int index) const {
    return PageCtrl->widget(index);
}

QWidget* TMainForm::ActivePage() const {
    return PageCtrl->currentWidget();
}

bool TMainForm::IsPageVisible(int index) const {
    return PageCtrl->isTabVisible(index);
}

void TMainForm::ActivatePage(QWidget* sheet) {
    {
        const auto guard = HoldPageChange(pageChangeSuppressed_);
        PageCtrl->setCurrentWidget(sheet);
    }
    PageCtrlChange();
}

void TMainForm::ApplyMultiLinePages() {
    // A tab bar has one row only. With MultiLinePages every tab is shown at once,
    // narrowed and elided as needed; otherwise the tabs keep their width and the bar
    // scrolls.
    PageCtrl->setUsesScrollButtons(!view_.MultiLinePages);
    PageCtrl->setElideMode(view_.MultiLinePages ? Qt::ElideRight : Qt::ElideNone);
}

void TMainForm::New1Click() {
    NewPage({});
    UpdateStatus();
}

void TMainForm::Close1Click() {
    QWidget* sheet = ActivePage();
    // Only a page that QuerySavePage reports as closable is closed; the status is updated either
    // way.
    if (QuerySavePage(sheet) == QuerySaveResult::PageClosable)
        ClosePage(sheet);
    UpdateStatus();
}

void TMainForm::CloseAll1Click() {
    // Goes from the last page down, so closing a page does not shift the indices still to visit.
    // Cancel stops the loop and leaves the remaining pages open.
    for (int i = PageCount() - 1; i >= 0; --i) {
        QWidget* sheet = Page(i);
        if (QuerySavePage(sheet) == QuerySaveResult::Cancelled)
            break;
        ClosePage(sheet);
    }
    UpdateStatus();
}

void TMainForm::Undo1Click() {
    // Each edit command takes the current properties, which makes a page if there is none, before
    // it touches the model.
    CurrentMemoProperties().Memo->Undo();
    UpdateStatus();
}

void TMainForm::Redo1Click() {
    CurrentMemoProperties().Memo->Redo();
    UpdateStatus();
}

void TMainForm::Cut1Click() {
    CurrentMemoProperties().Memo->CutToClipboard();
    UpdateStatus();
}

void TMainForm::Copy1Click() {
    CurrentMemoProperties().Memo->CopyToClipboard();
    UpdateStatus();
}

void TMainForm::Paste1Click() {
    CurrentMemo()->Paste();
    UpdateStatus();
}

void TMainForm::Delete1Click() {
    CurrentMemoProperties().Memo->ClearSelection();
    UpdateStatus();
}

void TMainForm::SelectAll1Click() {
    CurrentMemoProperties().Memo->SelectAll();
    UpdateStatus();
}

}  // namespace vell
