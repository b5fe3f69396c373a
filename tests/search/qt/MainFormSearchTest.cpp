/*
 * Exercises the main form's Find, Replace and Search Again commands end to end, through a shown
 * TMainForm with fake prompts and clipboard. Each test sets up text in the current memo and queues
 * a step with WhenShown that fills in and confirms the modal dialog. It then runs the command and
 * checks the memo's selection or text, the stored FindSettings, and whether Search Again repeats a
 * find or a replace.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <memory>

#include "app/qt/MainCode.h"
#include "search/qt/FindRepl.h"
#include "support/FakeClipboard.h"
#include "support/FakePrompts.h"
#include "text/TextModel.h"
#include "text/qt/MemoControl.h"

namespace vell {
namespace {

// Runs `step` on the Find or Replace dialog once its modal loop is running.
void WhenShown(std::function<void(TFindDlg&)> step) {
    // A step that leaves the dialog open is followed by reject, so the modal call always returns
    // and the test can go on.
    QTimer::singleShot(0, [step] {
        auto* dlg = qobject_cast<TFindDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dlg, nullptr);
        step(*dlg);
        if (dlg->isVisible())
            dlg->reject();
    });
}

// prompts and clipboard are declared before form, so they outlive the form that is given their
// addresses.
class MainFormSearch : public ::testing::Test {
protected:
    void SetUp() override {
        form = std::make_unique<TMainForm>(MainFormServices{&prompts, &clipboard});
        form->show();
    }
    TextModel& Memo() { return form->CurrentMemo()->Model(); }
    std::pair<std::size_t, std::size_t> Selection() {
        return {Memo().SelStart(), Memo().SelLength()};
    }
    // Reads the form's stored options, lets the test change them and writes them back.
    void SetFind(const std::function<void(FindOptions&)>& change) {
        FindOptions options = form->FindSettings();
        change(options);
        form->SetFindSettings(options);
    }

    test::FakePrompts prompts;
    test::FakeClipboard clipboard;
    std::unique_ptr<TMainForm> form;
};

TEST_F(MainFormSearch, SearchAgainWithoutFindTextOpensFind) {
    // Without find text the button is disabled but the action is not, so triggering the action
    // opens the Find dialog. Rejecting that dialog leaves the button disabled.
    EXPECT_FALSE(form->Button("btnSearchAgain")->isEnabled());
    EXPECT_TRUE(form->Action("SearchAgain1")->isEnabled());
    QString caption;
    WhenShown([&](TFindDlg& dlg) { caption = dlg.windowTitle(); });
    form->Action("SearchAgain1")->trigger();
    EXPECT_EQ(caption, QStringLiteral("Find"));
    EXPECT_FALSE(form->Button("btnSearchAgain")->isEnabled());
}

TEST_F(MainFormSearch, FindStartsAtTheTopUnlessFromCursor) {
    Memo().SetText("ab xx ab xx");
    Memo().SetSelStart(6);
    // Turning FindTextAtCursor off stops the dialog presetting its box from the word at the
    // cursor.
    SetFind([](FindOptions& o) { o.FindTextAtCursor = false; });
    WhenShown([](TFindDlg& dlg) {
        EXPECT_TRUE(dlg.cbFindInAllFiles->isVisible());
        dlg.FindEdit->setText(QStringLiteral("ab"));
        dlg.btnOK->click();
    });
    form->Find1Click();
    // From Cursor is off, so the search starts at the top and selects the first 'ab' at 0, despite
    // the cursor at 6.
    EXPECT_EQ(Selection(), std::make_pair(std::size_t{0}, std::size_t{2}));
    EXPECT_EQ(form->FindSettings().FindEditText, "ab");
    EXPECT_FALSE(form->LastSearchWasReplace());
    EXPECT_TRUE(form->Button("btnSearchAgain")->isEnabled());

    // Search Again continues after the selection, wherever From Cursor stands.
    form->SearchAgain1Click();
    EXPECT_EQ(Selection(), std::make_pair(std::size_t{6}, std::size_t{2}));

    Memo().SetSelStart(7);
    WhenShown([](TFindDlg& dlg) {
        dlg.cbFromCursor->setChecked(true);
        dlg.FindEdit->setText(QStringLiteral("xx"));
        dlg.btnOK->click();
    });
    form->Find1Click();
    // From position 7 in 'ab xx ab xx', the next 'xx' starts at 9.
    EXPECT_EQ(Selection(), std::make_pair(std::size_t{9}, std::size_t{2}));
    EXPECT_TRUE(form->FindSettings().FindFromCursor);
}

TEST_F(MainFormSearch, ConfirmedReplaceIsWhatSearchAgainRepeats) {
    Memo().SetText("a a a");
    SetFind([](FindOptions& o) { o.FindTextAtCursor = false; });
    WhenShown([](TFindDlg& dlg) {
        dlg.FindEdit->setText(QStringLiteral("a"));
        dlg.ReplaceEdit->setText(QStringLiteral("b"));
        dlg.cbReplaceAll->setChecked(false);
        dlg.cbPromptOnReplace->setChecked(false);
        dlg.btnOK->click();
    });
    // With Replace All and prompting off, only the first 'a' is replaced; Search Again then
    // replaces the next one.
    form->Replace1Click();
    EXPECT_TRUE(form->LastSearchWasReplace());
    EXPECT_EQ(Memo().Text(), "b a a");
    form->SearchAgain1Click();
    EXPECT_EQ(Memo().Text(), "b b a");

    // Cancel keeps every stored option, the mode included.
    const FindOptions before = form->FindSettings();
    WhenShown([](TFindDlg& dlg) {
        dlg.FindEdit->setText(QStringLiteral("zzz"));
        dlg.btnCancel->click();
    });
    form->Find1Click();
    EXPECT_EQ(form->FindSettings(), before);
    EXPECT_TRUE(form->LastSearchWasReplace());
    EXPECT_EQ(Memo().Text(), "b b a");
}

TEST_F(MainFormSearch, FindInAllFilesActivatesThePageWithTheMatch) {
    Memo().SetText("first page");
    QWidget* first = form->ActivePage();
    form->NewPage("/tmp/second.txt");
    Memo().SetText("nothing here");
    SetFind([](FindOptions& o) { o.FindTextAtCursor = false; });
    WhenShown([](TFindDlg& dlg) {
        dlg.FindEdit->setText(QStringLiteral("PAGE"));
        dlg.cbFindInAllFiles->setChecked(true);
        dlg.btnOK->click();
    });
    form->Find1Click();
    EXPECT_EQ(form->ActivePage(), first);
    // 'first page' has 'page' at index 6, found despite the case difference. Its page becomes
    // active, and the window title follows it.
    EXPECT_EQ(Selection(), std::make_pair(std::size_t{6}, std::size_t{4}));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Untitled"));

    form->SearchAgain1Click();  // the second page has none, the first has no more
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].text, "Search string 'PAGE' not found.");
}

}  // namespace
}  // namespace vell
