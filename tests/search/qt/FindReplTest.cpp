/*
 * Drives the Find/Replace dialog, TFindDlg, through its public widgets, with fake prompts. The
 * tests cover which controls each mode shows, the layout at two font sizes, captions and tab
 * order, and when OK is enabled. They also cover the filter on typed characters under ASCII Codes,
 * the warning for an invalid code list, Swap, and the round trip of FindOptions through SetOptions
 * and Options. The last test runs ExecuteFindDialog modally and reaches the open dialog through
 * WhenShown, a zero-delay timer that fires inside the modal loop.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <vector>

#include "search/qt/FindRepl.h"
#include "support/FakePrompts.h"
#include "text/TextModel.h"

namespace vell {
namespace {

QString Q(const char* text) {
    return QString::fromUtf8(text);
}

// prompts is declared before dlg, so it is built first and destroyed last; the dialog's
// constructor is handed it as an argument.
struct Dialog {
    test::FakePrompts prompts;
    TFindDlg dlg;
    explicit Dialog(SearchMode mode)
        : dlg(nullptr, prompts, mode == SearchMode::Find ? Q("Find") : Q("Replace"), mode) {}
};

TEST(TFindDlg, ModesShowTheirOwnControls) {
    Dialog find(SearchMode::Find);
    EXPECT_EQ(find.dlg.windowTitle(), Q("Find"));
    Dialog replace(SearchMode::Replace);
    EXPECT_EQ(replace.dlg.windowTitle(), Q("Replace"));

    for (Dialog* d : {&find, &replace}) {
        const bool replacing = d == &replace;
        TFindDlg& dlg = d->dlg;
        for (QWidget* w :
             {static_cast<QWidget*>(dlg.ReplaceLabel), static_cast<QWidget*>(dlg.ReplaceEdit),
              static_cast<QWidget*>(dlg.cbReplaceAll), static_cast<QWidget*>(dlg.cbPromptOnReplace),
              static_cast<QWidget*>(dlg.btnSwap)}) {
            // isVisibleTo is used because this dialog is never shown, so isVisible would be false
            // for every child.
            EXPECT_EQ(w->isVisibleTo(&dlg), replacing) << w->metaObject()->className();
            EXPECT_EQ(w->isEnabled(), replacing);
        }
        EXPECT_EQ(dlg.cbFindInAllFiles->isVisibleTo(&dlg), !replacing);
        EXPECT_EQ(dlg.cbFindInAllFiles->isEnabled(), !replacing);
        EXPECT_FALSE(dlg.btnOK->isEnabled());
        EXPECT_TRUE(dlg.btnOK->isDefault());
    }
}

// At the desktop's font, enlarged too: every control has the room its text needs and
// none overlaps another.
TEST(TFindDlg, NothingClippedOrOverlappingAtAnyFontSize) {
    const QFont desktop = QApplication::font();
    for (const int pointSize : {desktop.pointSize(), 2 * desktop.pointSize()}) {
        QFont font = desktop;
        font.setPointSize(pointSize);
        // The application font is changed before each Dialog is built, so the dialog inherits it,
        // as the point-size check confirms.
        QApplication::setFont(font);
        for (const SearchMode mode : {SearchMode::Find, SearchMode::Replace}) {
            SCOPED_TRACE(pointSize);
            Dialog d(mode);
            d.dlg.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&d.dlg));
            EXPECT_EQ(d.dlg.font().pointSize(), pointSize);
            std::vector<QWidget*> shown;
            // findChildren is recursive, so nested widgets are collected too. Hidden ones are left
            // out because they take no room.
            for (QWidget* w : d.dlg.findChildren<QWidget*>())
                if (w->isVisible())
                    shown.push_back(w);
            for (QWidget* w : shown) {
                EXPECT_GE(w->width(), w->sizeHint().width()) << w->metaObject()->className();
                EXPECT_GE(w->height(), w->minimumSizeHint().height());
                EXPECT_TRUE(d.dlg.rect().contains(w->geometry()));
                for (QWidget* other : shown) {
                    if (other != w) {
                        EXPECT_FALSE(w->geometry().intersects(other->geometry()))
                            << qPrintable(w->objectName()) << qPrintable(other->objectName());
                    }
                }
            }
        }
    }
    QApplication::setFont(desktop);
}

TEST(TFindDlg, CaptionsAndTabOrder) {
    Dialog d(SearchMode::Replace);
    TFindDlg& dlg = d.dlg;
    // An ampersand marks the mnemonic letter, and the buddy lets the Find label's mnemonic move
    // focus into FindEdit.
    EXPECT_EQ(dlg.FindLabel->text(), Q("&Find what:"));
    EXPECT_EQ(dlg.FindLabel->buddy(), dlg.FindEdit);
    EXPECT_EQ(dlg.ReplaceLabel->text(), Q("&Replace with:"));
    EXPECT_EQ(dlg.cbMatchCase->text(), Q("&Match Case"));
    EXPECT_EQ(dlg.cbFromCursor->text(), Q("From &Cursor"));
    EXPECT_EQ(dlg.cbPromptOnReplace->text(), Q("Prompt On Replace"));
    EXPECT_EQ(dlg.cbAsciiCodes->text(), Q("A&SCII Codes"));
    EXPECT_EQ(dlg.cbFindInAllFiles->text(), Q("Find In &All Files"));
    EXPECT_EQ(dlg.cbReplaceAll->text(), Q("Replace &All"));
    EXPECT_EQ(dlg.btnOK->text(), Q("&OK"));
    EXPECT_EQ(dlg.btnCancel->text(), Q("Cancel"));
    EXPECT_EQ(dlg.btnSwap->text(), Q("Swap"));

    const QWidget* expected[] = {dlg.FindEdit,
                                 dlg.ReplaceEdit,
                                 dlg.cbMatchCase,
                                 dlg.cbFromCursor,
                                 dlg.cbPromptOnReplace,
                                 dlg.cbAsciiCodes,
                                 dlg.cbFindInAllFiles,
                                 dlg.cbReplaceAll,
                                 dlg.btnOK,
                                 dlg.btnCancel,
                                 dlg.btnSwap};
    // Walks the focus chain from FindEdit, skipping widgets without Qt::TabFocus, and requires
    // each expected widget in turn. The walk checks only focus policy, not visibility, so
    // cbFindInAllFiles keeps its place although Replace mode hides it.
    const QWidget* w = dlg.FindEdit;
    for (const QWidget* next : expected) {
        ASSERT_EQ(w, next);
        do
            w = w->nextInFocusChain();
        while (!(w->focusPolicy() & Qt::TabFocus));
    }
}

TEST(TFindDlg, OkIsEnabledByTheInput) {
    struct Row {
        const char* name;
        SearchMode mode;
        bool ascii;
        const char* find;
        const char* replace;
        bool enabled;
    };
    // OK needs non-empty find text. With ASCII Codes the find text must pass IsCodeList, and in
    // Replace mode only, the replace text must be empty or pass it too. IsCodeList does not check
    // range, which is why the overflowing code enables OK.
    const Row rows[] = {
        {"plain text", SearchMode::Find, false, "abc", "", true},
        {"empty find", SearchMode::Replace, false, "", "x", false},
        {"empty replace is fine", SearchMode::Replace, false, "a", "", true},
        {"code list", SearchMode::Find, true, "72 105", "", true},
        {"comma in code list", SearchMode::Find, true, "72,105", "", false},
        {"lone space", SearchMode::Find, true, " ", "", false},
        {"overflowing code passes", SearchMode::Find, true, "99999999999", "", true},
        {"replace must be a code list", SearchMode::Replace, true, "65", "x", false},
        {"empty replace code list", SearchMode::Replace, true, "65", "", true},
        {"replace ignored when finding", SearchMode::Find, true, "65", "x", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Dialog d(row.mode);
        // The checkbox is set before the texts, so the OK state checked afterwards reflects ASCII
        // Codes already in force.
        d.dlg.cbAsciiCodes->setChecked(row.ascii);
        d.dlg.FindEdit->setText(Q(row.find));
        d.dlg.ReplaceEdit->setText(Q(row.replace));
        EXPECT_EQ(d.dlg.btnOK->isEnabled(), row.enabled);
    }

    // Ticking ASCII Codes re-evaluates at once.
    Dialog d(SearchMode::Find);
    d.dlg.FindEdit->setText(Q("abc"));
    ASSERT_TRUE(d.dlg.btnOK->isEnabled());
    QTest::mouseClick(d.dlg.cbAsciiCodes, Qt::LeftButton);
    EXPECT_FALSE(d.dlg.btnOK->isEnabled());
}

// Types text key by key, as a keyboard layout with these characters would.
void Type(QLineEdit* edit, const QString& text) {
    for (const QChar c : text) {
        // Key code 0 with only a text makes QLineEdit insert that text, so the dialog's filter
        // sees each character as a typed key. sendEvent delivers it without the edit needing
        // focus.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(edit, &press);
    }
}

TEST(TFindDlg, AsciiCodesFilterTypedCharacters) {
    Dialog d(SearchMode::Replace);
    d.dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d.dlg));
    Type(d.dlg.FindEdit, Q("7a2,é"));
    EXPECT_EQ(d.dlg.FindEdit->text(), Q("7a2,é"));  // no filter without ASCII Codes

    d.dlg.FindEdit->clear();
    d.dlg.cbAsciiCodes->setChecked(true);
    Type(d.dlg.FindEdit, Q("7a2,é 1"));
    EXPECT_EQ(d.dlg.FindEdit->text(), Q("72 1"));
    // Editing keys with the texts X11 gives them.
    QKeyEvent back(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier, Q("\b"));
    QApplication::sendEvent(d.dlg.FindEdit, &back);
    EXPECT_EQ(d.dlg.FindEdit->text(), Q("72 "));
    d.dlg.FindEdit->setCursorPosition(0);
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier, Q("\x7f"));
    QApplication::sendEvent(d.dlg.FindEdit, &del);
    EXPECT_EQ(d.dlg.FindEdit->text(), Q("2 "));
    Type(d.dlg.ReplaceEdit, Q("x9€"));
    EXPECT_EQ(d.dlg.ReplaceEdit->text(), Q("9"));

    // Pasted text is not filtered; OK goes off instead.
    d.dlg.FindEdit->selectAll();
    // insert() sends no key events and so escapes the filter; the invalid list is caught by the OK
    // check instead.
    d.dlg.FindEdit->insert(Q("72,105"));
    EXPECT_EQ(d.dlg.FindEdit->text(), Q("72,105"));
    EXPECT_FALSE(d.dlg.btnOK->isEnabled());
}

TEST(TFindDlg, OkWarnsAboutAnInvalidCodeListAndStaysOpen) {
    Dialog d(SearchMode::Find);
    FindOptions options;
    options.FindAsciiCodes = true;
    options.FindEditText = "72,105";
    d.dlg.SetOptions(options);
    d.dlg.show();
    // Opening with text enables OK whatever it holds; OK then checks the list.
    ASSERT_TRUE(d.dlg.btnOK->isEnabled());
    // With the list invalid, clicking OK shows exactly one warning and leaves the dialog open with
    // its text untouched.
    d.dlg.btnOK->click();
    ASSERT_EQ(d.prompts.shown.size(), 1u);
    EXPECT_EQ(d.prompts.shown[0].kind, MessageKind::Warning);
    EXPECT_EQ(d.prompts.shown[0].text,
              "To use ASCII Codes, the input must contain only numbers and spaces.");
    EXPECT_TRUE(d.dlg.isVisible());
    EXPECT_EQ(d.dlg.FindEdit->text(), Q("72,105"));

    d.dlg.FindEdit->setText(Q("72 105"));
    // Once the list is valid, OK accepts without another prompt. The dialog was only shown, not
    // run with exec, so result() is read directly.
    d.dlg.btnOK->click();
    EXPECT_EQ(d.dlg.result(), QDialog::Accepted);
    EXPECT_EQ(d.prompts.shown.size(), 1u);
}

TEST(TFindDlg, ShowFocusesAndSelectsTheFindText) {
    Dialog empty(SearchMode::Find);
    empty.dlg.show();
    EXPECT_FALSE(empty.dlg.btnOK->isEnabled());

    Dialog d(SearchMode::Find);
    FindOptions options;
    options.FindEditText = "word";
    d.dlg.SetOptions(options);
    d.dlg.show();
    // The dialog is made active so that focusWidget can report FindEdit; showing it with text must
    // enable OK and select the whole find text.
    QApplication::setActiveWindow(&d.dlg);
    EXPECT_TRUE(d.dlg.btnOK->isEnabled());
    EXPECT_EQ(d.dlg.FindEdit->selectedText(), Q("word"));
    EXPECT_EQ(QApplication::focusWidget(), d.dlg.FindEdit);
}

TEST(TFindDlg, SwapExchangesTheTextsAndRecheck) {
    Dialog d(SearchMode::Replace);
    d.dlg.FindEdit->setText(Q("find"));
    // Swap is driven both through the slot and through the button, so the button must be connected
    // to it. Moving 'find' out leaves the find box empty, which disables OK until it is swapped
    // back.
    d.dlg.btnSwapClick();
    EXPECT_EQ(d.dlg.FindEdit->text(), Q(""));
    EXPECT_EQ(d.dlg.ReplaceEdit->text(), Q("find"));
    EXPECT_FALSE(d.dlg.btnOK->isEnabled());
    d.dlg.btnSwap->click();
    EXPECT_EQ(d.dlg.FindEdit->text(), Q("find"));
    EXPECT_TRUE(d.dlg.btnOK->isEnabled());
}

TEST(TFindDlg, OptionsRoundTripIncludingHiddenControls) {
    // Designated initializers must follow the declaration order of FindOptions, so reordering its
    // fields breaks this line. In Find mode the replace options sit in hidden controls and must
    // still come back unchanged.
    const FindOptions in{.FindMatchCase = true,
                         .FindFromCursor = true,
                         .FindAsciiCodes = false,
                         .FindReplaceAll = false,
                         .FindInAllFiles = true,
                         .FindEditText = "caf\xE9",
                         .ReplaceEditText = "tea",
                         .PromptOnReplace = false,
                         .FindTextAtCursor = false};
    Dialog d(SearchMode::Find);
    d.dlg.SetOptions(in);
    EXPECT_EQ(d.dlg.FindEdit->text(), Q("café"));
    FindOptions expected = in;
    expected.FindTextAtCursor = true;  // not the dialog's to change: kept from the argument
    EXPECT_EQ(d.dlg.Options({}), expected);
}

// Runs `step` on the dialog once the modal loop has it.
void WhenShown(std::function<void(TFindDlg&)> step) {
    // A zero-delay timer runs only once an event loop turns, here the modal loop inside
    // ExecuteFindDialog, so the active modal widget is the dialog. The step must close the dialog
    // itself, or that call never returns.
    QTimer::singleShot(0, [step] {
        auto* dlg = qobject_cast<TFindDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dlg, nullptr);
        step(*dlg);
    });
}

TEST(ExecuteFindDialog, PresetsTheFindBoxFromTheCursor) {
    test::FakePrompts prompts;
    TextModel text;
    text.SetText("one  two\r\nthree");
    FindOptions options;
    options.FindEditText = "stored";

    // FindTextAtCursor is true in a default FindOptions, so the box is preset from the cursor and
    // the stored text is ignored. Between two blanks there is no word, so the box opens empty and
    // rejecting gives nullopt.
    text.SetSelStart(4);  // between the two blanks: the box opens empty
    WhenShown([](TFindDlg& dlg) {
        EXPECT_EQ(dlg.FindEdit->text(), Q(""));
        EXPECT_FALSE(dlg.btnOK->isEnabled());
        dlg.reject();
    });
    EXPECT_EQ(ExecuteFindDialog(nullptr, prompts, Q("Find"), SearchMode::Find, options, text),
              std::nullopt);

    text.SetSelStart(5);
    // Indices 5 to 12 of 'one  two\r\nthree' are 'two\r\nthr', line break included.
    text.SetSelLength(8);  // across the break: the whole selection
    WhenShown([](TFindDlg& dlg) { dlg.btnOK->click(); });
    const auto confirmed =
        ExecuteFindDialog(nullptr, prompts, Q("Find"), SearchMode::Find, options, text);
    ASSERT_TRUE(confirmed);
    EXPECT_EQ(confirmed->FindEditText, "two\r\nthr");

    // With FindTextAtCursor off, the stored find text is offered instead and is confirmed as it
    // is.
    options.FindTextAtCursor = false;
    WhenShown([](TFindDlg& dlg) { dlg.btnOK->click(); });
    EXPECT_EQ(ExecuteFindDialog(nullptr, prompts, Q("Find"), SearchMode::Find, options, text)
                  ->FindEditText,
              "stored");
}

}  // namespace
}  // namespace vell
