/*
 * Exercises the editing tools reached from the main form and the undo history of every command
 * that changes text. Modal dialogs are answered by OnDialog, which is given a callback for the
 * next dialog of a type before the command that opens it runs; EnterInteger wraps this for the
 * integer entry dialog. Model reaches the current page's text model, so text and selection are set
 * and read without keystrokes. Settings a tool changes are checked both on the page and in
 * NewPageDefaults, which seed the page New creates.
 */
#include <QAction>
#include <QApplication>
#include <QFontDialog>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>

#include "MainFormFixture.h"
#include "controls/qt/NumEdit.h"
#include "tools/MovePage.h"
#include "tools/qt/CaseCode.h"
#include "tools/qt/IntEntry.h"
#include "tools/qt/Statistc.h"
#include "tools/qt/Symbol.h"

namespace vell::test {
namespace {

void EnterInteger(const QString& typed) {
    OnDialog<TIntEntryDlg>([typed](TIntEntryDlg& dialog) {
        // The current value is selected first, so the typed digits replace it instead of being
        // added to it.
        dialog.NumEdit->selectAll();
        QTest::keyClicks(dialog.NumEdit, typed);
        dialog.btnOK->click();
    });
}

class MainFormToolsTest : public MainFormTest {
protected:
    TextModel& Model() { return form->CurrentMemo()->Model(); }
};

TEST_F(MainFormToolsTest, ChangeCaseUsesTheChosenTransform) {
    Model().SetText("hello  wORLD");
    OnDialog<TCaseDlg>([](TCaseDlg& dialog) {
        EXPECT_TRUE(dialog.rbUpper->isChecked());
        // Title case capitalises each word's first letter and leaves the rest: "wORLD" only gains
        // its capital W.
        dialog.rbTitle->click();
        dialog.accept();
    });
    form->ChangeCase1Click();
    EXPECT_EQ(Model().Text(), "Hello  WORLD");
    EXPECT_TRUE(Model().Modified());

    OnDialog<TCaseDlg>([](TCaseDlg& dialog) { dialog.reject(); });
    form->ChangeCase1Click();
    EXPECT_EQ(Model().Text(), "Hello  WORLD");
}

TEST_F(MainFormToolsTest, InsertSymbolOverwritesInOverwriteMode) {
    Model().SetText("abc");
    Model().SetSelStart(1);
    // Overwrite mode: the chosen symbol replaces the b after the caret at 1, giving "aAc".
    form->CurrentMemoProperties().InsertMode = false;
    OnDialog<TSymbDlg>([](TSymbDlg& dialog) {
        dialog.SymbGrid->setCurrentCell(2, 1);
        dialog.accept();
    });
    form->InsertSymbol1Click();
    EXPECT_EQ(Model().Text(), "aAc");

    form->CurrentMemoProperties().InsertMode = true;
    // The caret now sits after the inserted A, so in insert mode the entry chosen on the dialog's
    // second page lands before c.
    OnDialog<TSymbDlg>([](TSymbDlg& dialog) {
        dialog.PageControl->setCurrentIndex(1);
        dialog.ControlList->setCurrentRow(8);
        dialog.accept();
    });
    form->InsertSymbol1Click();
    EXPECT_EQ(Model().Text(), "aA\tc");
}

TEST_F(MainFormToolsTest, StatisticsListsTheSelection) {
    // The selection starting at 1 with length 2 is "ab"; the first a lies outside it, so each
    // letter counts once, and each line holds the code, the letter and the count.
    Model().SetText("aab");
    Model().SetSelStart(1);
    Model().SetSelLength(2);
    QStringList shown;
    OnDialog<TStatDlg>([&shown](TStatDlg& dialog) {
        for (int i = 0; i < dialog.CharFreqList->count(); ++i)
            shown << dialog.CharFreqList->item(i)->text();
        dialog.accept();
    });
    form->Statistics1Click();
    EXPECT_EQ(shown,
              (QStringList{QStringLiteral(" 97    a    1"), QStringLiteral(" 98    b    1")}));
}

TEST_F(MainFormToolsTest, GoToLineClampsToTheLastLine) {
    Model().SetText("one\r\ntwo\r\nthree");
    EnterInteger(QStringLiteral("7"));
    form->GoToLine1Click();
    EXPECT_EQ(Model().SelStart(), 10u);
    EnterInteger(QStringLiteral("0"));
    form->GoToLine1Click();
    EXPECT_EQ(Model().SelStart(), 0u);
}

TEST_F(MainFormToolsTest, TabSizeIsClampedAndBecomesTheDefault) {
    // 97 is above the accepted range and is stored as 96, on the page and as the default the next
    // New page takes.
    EnterInteger(QStringLiteral("97"));
    form->Tabs1Click();
    EXPECT_EQ(form->CurrentMemoProperties().TabSize, 96);
    EXPECT_EQ(form->NewPageDefaults().LastTabSize, 96);
    EXPECT_EQ(Model().TabStopWidth(), 96 * form->CurrentMemo()->SpaceWidth());
    form->New1Click();
    EXPECT_EQ(form->CurrentMemoProperties().TabSize, 96);
}

TEST_F(MainFormToolsTest, MovePageKeepsTheMovedPageActive) {
    // With a single page there is nowhere to move it.
    EXPECT_FALSE(form->Action("MovePage1")->isEnabled());
    QWidget* first = form->ActivePage();
    QWidget* second = form->NewPage({});
    QWidget* third = form->NewPage({});
    form->ActivatePage(second);
    EXPECT_TRUE(form->Action("MovePage1")->isEnabled());
    // The second page goes to position 3, and MovedPageOrder computes the expected arrangement of
    // the three pages.
    EnterInteger(QStringLiteral("3"));
    form->MovePage1Click();
    const QWidget* before[] = {first, second, third};
    const std::vector<std::size_t> order = MovedPageOrder(3, 1, 2);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(form->Page(i), before[order[i]]) << i;
    EXPECT_EQ(form->ActivePage(), second);
}

TEST_F(MainFormToolsTest, WordWrapAndAlignmentSetTheDefaults) {
    Model().SetText("some text");
    Model().SetSelStart(5);
    Model().SetSelLength(2);
    const bool wrapped = Model().WordWrap();
    // Toggling wrap keeps the caret at 5 but drops the two-character selection, and the tab stop
    // width is applied again.
    form->WordWrap1Click();
    EXPECT_EQ(Model().WordWrap(), !wrapped);
    EXPECT_EQ(form->NewPageDefaults().LastWordWrap, !wrapped);
    EXPECT_EQ(Model().SelStart(), 5u);
    EXPECT_EQ(Model().SelLength(), 0u);
    EXPECT_EQ(Model().TabStopWidth(),
              form->CurrentMemoProperties().TabSize * form->CurrentMemo()->SpaceWidth());

    // Each alignment command is called through a member pointer and must set both the page and the
    // stored default.
    const std::pair<void (TMainForm::*)(), TAlignment> commands[] = {
        {&TMainForm::Center1Click, TAlignment::taCenter},
        {&TMainForm::Right1Click, TAlignment::taRightJustify},
        {&TMainForm::Left1Click, TAlignment::taLeftJustify},
    };
    for (const auto& [command, alignment] : commands) {
        (form.get()->*command)();
        EXPECT_EQ(Model().Alignment(), alignment);
        EXPECT_EQ(form->NewPageDefaults().LastAlignment, alignment);
    }
    form->Center1Click();
    EXPECT_EQ(static_cast<int>(form->NewPageDefaults().LastAlignment), 2)
        << "centre is stored as 2";
}

TEST_F(MainFormToolsTest, FontKeepsTheForegroundColourAndSeedsNewPages) {
    ViewSettings view = form->View();
    // A custom foreground colour must survive choosing a font.
    view.ForegroundColor = RgbColor(10, 20, 30);
    form->SetView(view);
    QFont chosen(QStringLiteral("Courier New"), 17);
    OnDialog<QFontDialog>([&chosen](QFontDialog& dialog) {
        dialog.setCurrentFont(chosen);
        // Read back what the dialog actually holds, since it can resolve the requested family to
        // another.
        chosen = dialog.currentFont();
        dialog.accept();
    });
    form->Font1Click();
    EXPECT_EQ(form->CurrentMemo()->EditorFont().pointSize(), 17);
    EXPECT_EQ(form->CurrentMemo()->ForegroundColor(), QColor(10, 20, 30));
    EXPECT_EQ(Model().TabStopWidth(),
              form->CurrentMemoProperties().TabSize * form->CurrentMemo()->SpaceWidth());
    // New pages take the chosen font.
    form->New1Click();
    EXPECT_EQ(form->CurrentMemo()->EditorFont().pointSize(), 17);
}

TEST_F(MainFormToolsTest, FontDialogOkWithoutChangeKeepsTheFont) {
    // A family that is not installed: the system draws it with a substitute.
    ViewSettings view = form->View();
    view.Font.Name = "Courier New";
    view.Font.Size = 12;
    form->SetView(view);
    // QFontInfo describes the font actually drawn, so the comparison is with the substitute and
    // not with the requested name.
    const QFontInfo before(form->CurrentMemo()->EditorFont());
    OnDialog<QFontDialog>([](QFontDialog& dialog) { dialog.accept(); });
    form->Font1Click();
    const QFontInfo after(form->CurrentMemo()->EditorFont());
    EXPECT_EQ(after.family(), before.family());
    EXPECT_EQ(after.fixedPitch(), before.fixedPitch());
    EXPECT_EQ(after.pointSize(), 12);
    EXPECT_EQ(form->View().Font.Name, "Courier New") << "nothing changed, nothing to store";
}

TEST_F(MainFormToolsTest, TimeAndDateReplaceTheSelection) {
    Model().SetText("aXb");
    Model().SetSelStart(1);
    Model().SetSelLength(1);
    // The long format replaces the selected X; the a and b kept at the ends show that only the
    // selection changed.
    form->LongFormat1Click();
    const std::string shorter = Model().Text();
    EXPECT_EQ(shorter.front(), 'a');
    EXPECT_EQ(shorter.back(), 'b');
    EXPECT_NE(shorter.find("  "), std::string::npos);
    Model().SetText("");
    form->ShortFormat1Click();
    // shorter also holds a and b, so the short command's text plus 2 must exceed its length.
    EXPECT_GT(Model().Text().size() + 2, shorter.size()) << "the short command gives the long text";
}

// Every command that changes the text is one step: Undo gives back the text and the
// selection exactly, Redo the command's result.
TEST_F(MainFormToolsTest, CommandsUndoAndRedoAsOneStep) {
    struct Case {
        const char* name;
        std::string text;
        std::size_t selStart, selLength;
        std::function<void()> run;
    };
    // Three lines separated by tabs and spaces, 17 characters with their CR LF, giving each
    // command columns and lines to change.
    const std::string table = "b\tcd\r\na  ef\r\nc gh";
    const Case cases[] = {
        {"sort", table, 3, 0, [this] { form->Action("Sort1")->trigger(); }},
        {"sort a selection", table, 0, 8, [this] { form->Action("Sort1")->trigger(); }},
        {"column cut", table, 1, 1, [this] { form->Action("CutCol1")->trigger(); }},
        {"column delete", table, 1, 1, [this] { form->Action("DeleteCol1")->trigger(); }},
        {"column paste", table, 1, 0,
         [this] {
             // Column paste takes its two lines from the clipboard.
             clipboard.SetText("1\n2");
             form->Action("PasteCol1")->trigger();
         }},
        {"block indent", table, 0, 12, [this] { form->Action("BlockIndent1")->trigger(); }},
        {"block unindent", "  a\r\n  b", 0, 9,
         [this] { form->Action("BlockUnindent1")->trigger(); }},
        {"time and date", table, 1, 2, [this] { form->Action("ShortFormat1")->trigger(); }},
        {"expand tabs", table, 0, 0,
         [this] {
             EnterInteger(QStringLiteral("3"));
             form->Action("ExpandTabs1")->trigger();
         }},
        {"change case", table, 0, 0,
         [this] {
             OnDialog<TCaseDlg>([](TCaseDlg& dialog) { dialog.accept(); });
             form->Action("ChangeCase1")->trigger();
         }},
        {"cut", table, 2, 5, [this] { form->Action("Cut1")->trigger(); }},
    };
    Model().SetWordWrap(false);  // column commands need fixed columns
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Model().SetText(c.text);
        Model().SetSelStart(c.selStart);
        Model().SetSelLength(c.selLength);
        const Selection before = Model().GetSelection();
        form->UpdateStatus();  // the entries follow the selection
        c.run();
        const std::string after = Model().Text();
        const Selection afterSel = Model().GetSelection();
        // A command that left the text unchanged would let the undo checks below pass trivially.
        ASSERT_NE(after, c.text);
        EXPECT_TRUE(form->Action("Undo1")->isEnabled());
        EXPECT_FALSE(form->Action("Redo1")->isEnabled());

        form->Action("Undo1")->trigger();
        EXPECT_EQ(Model().Text(), c.text);
        EXPECT_EQ(Model().GetSelection().start, before.start);
        EXPECT_EQ(Model().GetSelection().end, before.end);
        // Undoing back to the freshly set text also restores the unmodified flag.
        EXPECT_FALSE(Model().Modified());
        EXPECT_FALSE(form->Action("Undo1")->isEnabled());
        EXPECT_TRUE(form->Action("Redo1")->isEnabled());

        // Redo goes through the toolbar button and Undo through the menu entry, so both routes act
        // on one history.
        form->Button("btnRedo")->click();
        EXPECT_EQ(Model().Text(), after);
        EXPECT_EQ(Model().GetSelection().start, afterSel.start);
        EXPECT_EQ(Model().GetSelection().end, afterSel.end);
        EXPECT_TRUE(Model().Modified());
    }
}

}  // namespace
}  // namespace vell::test
