/*
 * Runs the Find, Replace and Search Again commands over the main window's pages. The options
 * confirmed in the dialog are kept in findSettings_. The search runs in the search engine through
 * MainFormPages, an adapter that gives it the page count, tab visibility, each page's text
 * control, page activation and the busy cursor. Pages are addressed by tab index.
 */
#include <QApplication>
#include <QTabWidget>

#include "app/qt/MainCode.h"
#include "search/SearchPage.h"
#include "search/qt/FindRepl.h"
#include "text/qt/MemoControl.h"

namespace vell {
namespace {

/// The main window's tab pages as the search engine sees them.
class MainFormPages final : public SearchPages {
public:
    explicit MainFormPages(TMainForm& form) : form_(form) {}
    int PageCount() const override { return form_.PageCount(); }
    bool IsTabVisible(int page) const override { return form_.IsPageVisible(page); }
    TextControl& Control(int page) override {
        return *form_.GetMemoProperties(form_.Page(page)).Memo;
    }
    void ActivatePage(int page) override { form_.ActivatePage(form_.Page(page)); }
    // Each true call needs a matching false one, because Qt stacks override cursors.
    void SetBusyCursor(bool busy) override {
        if (busy)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    }

private:
    TMainForm& form_;
};

}  // namespace

void TMainForm::Find1Click() {
    ShowFindDialog(QStringLiteral("Find"), SearchMode::Find);
}

void TMainForm::Replace1Click() {
    ShowFindDialog(QStringLiteral("Replace"), SearchMode::Replace);
}

void TMainForm::SearchAgain1Click() {
    // With nothing to search for yet, Search Again opens the Find dialog instead.
    if (findSettings_.FindEditText.empty()) {
        Find1Click();
        return;
    }
    // The search starts on the active page, which is also the page it counts as its start.
    SearchPage(ActivePage(), ActivePage());
    UpdateStatus();
}

void TMainForm::ShowFindDialog(const QString& caption, SearchMode mode) {
    const std::optional<FindOptions> confirmed = ExecuteFindDialog(
        this, prompts(), caption, mode, findSettings_, *CurrentMemoProperties().Memo);
    if (confirmed) {
        // Remembered, so Search Again repeats a replace as a replace.
        lastSearchWasReplace_ = mode == SearchMode::Replace;
        findSettings_ = *confirmed;
        // Without FindFromCursor the caret moves to the start, so the whole text is searched.
        if (!findSettings_.FindFromCursor)
            CurrentMemoProperties().Memo->SetSelStart(0);
        SearchAgain1Click();
    }
    UpdateStatus();
}

void TMainForm::SearchPage(QWidget* page, QWidget* startPage) {
    MainFormPages pages(*this);
    vell::SearchPage(pages, prompts(), findSettings_,
                     lastSearchWasReplace_ ? SearchMode::Replace : SearchMode::Find,
                     PageCtrl->indexOf(page), PageCtrl->indexOf(startPage));
}

}  // namespace vell
