/*
 * Drives TNumEdit through synthetic key, focus, clipboard and context-menu events. CountingNumEdit
 * overrides Beep so that each rejected input is counted instead of sounded. Focus sends a focus
 * event with a chosen reason, because the field normalises on entry and clamps and validates on
 * exit, except when the reason is a pop-up.
 */
#include "controls/qt/NumEdit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QTest>

namespace vell {
namespace {

class CountingNumEdit : public TNumEdit {
public:
    int beeps = 0;

protected:
    void Beep() override { ++beeps; }
};

void Focus(QWidget* widget, QEvent::Type type, Qt::FocusReason reason = Qt::TabFocusReason) {
    QFocusEvent event(type, reason);
    QApplication::sendEvent(widget, &event);
}

// Minus is refused after a digit but taken at position 0. A second separator is refused, here
// silently because beeping was turned off. Backspace still removes the last character, so "-51.5"
// becomes "-51.".
TEST(TNumEdit, RejectedKeysBeepAndLeaveTheText) {
    CountingNumEdit edit;
    edit.setText(QStringLiteral("5"));
    edit.setCursorPosition(1);
    QTest::keyClick(&edit, Qt::Key_Minus);
    QTest::keyClick(&edit, Qt::Key_A);
    EXPECT_EQ(edit.text(), QStringLiteral("5"));
    EXPECT_EQ(edit.beeps, 2);

    edit.SetBeepOnError(false);
    QTest::keyClick(&edit, Qt::Key_A);
    EXPECT_EQ(edit.beeps, 2);

    edit.setCursorPosition(0);
    QTest::keyClick(&edit, Qt::Key_Minus);
    edit.end(false);
    QTest::keyClicks(&edit, QStringLiteral("1.5."));
    EXPECT_EQ(edit.text(), QStringLiteral("-51.5"));
    QTest::keyClick(&edit, Qt::Key_Backspace);
    EXPECT_EQ(edit.text(), QStringLiteral("-51."));

    // A key that types several characters at once passes only as a whole.
    QKeyEvent composed(QEvent::KeyPress, 0, Qt::NoModifier, QStringLiteral("7x"));
    QApplication::sendEvent(&edit, &composed);
    EXPECT_EQ(edit.text(), QStringLiteral("-51."));
    QKeyEvent digits(QEvent::KeyPress, 0, Qt::NoModifier, QStringLiteral("25"));
    QApplication::sendEvent(&edit, &digits);
    EXPECT_EQ(edit.text(), QStringLiteral("-51.25"));
}

// Editing keys carry a control character on X11 (Delete comes as "\x7f") and edit the
// text instead of being filtered as typed characters.
TEST(TNumEdit, EditingKeysWithTheirRealTextsEdit) {
    CountingNumEdit edit;
    edit.setText(QStringLiteral("125"));
    edit.setCursorPosition(1);
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier, QStringLiteral("\x7f"));
    QApplication::sendEvent(&edit, &del);
    EXPECT_EQ(edit.text(), QStringLiteral("15"));
    QKeyEvent back(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"));
    QApplication::sendEvent(&edit, &back);
    EXPECT_EQ(edit.text(), QStringLiteral("5"));
    // Neither key was counted as a rejected character, so both passed as edits.
    EXPECT_EQ(edit.beeps, 0);
}

// With floats off, pasting "abc" leaves the "0" that the selection held. Pasting "3.5" is rounded
// to "4", with the cursor after it and no selection left.
TEST(TNumEdit, PasteTakesOnlyNumbers) {
    TNumEdit edit;
    edit.SetAllowFloat(false);
    edit.selectAll();
    QApplication::clipboard()->setText(QStringLiteral("abc"));
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit.text(), QStringLiteral("0"));

    QApplication::clipboard()->setText(QStringLiteral("3.5"));
    edit.selectAll();
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit.text(), QStringLiteral("4"));
    EXPECT_EQ(edit.cursorPosition(), 1);
    EXPECT_FALSE(edit.hasSelectedText());

    // The context menu's Paste goes through the same rule.
    QApplication::clipboard()->setText(QStringLiteral("1e3"));
    edit.clear();
    // The context menu opens as a visible top-level QMenu. Its paste action is found by the object
    // name "edit-paste" and triggered directly. The pasted "1e3" arrives written out as "1000".
    QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(2, 2), QPoint(2, 2));
    QApplication::sendEvent(&edit, &request);
    QAction* paste = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (auto* menu = qobject_cast<QMenu*>(top); menu && menu->isVisible())
            paste = menu->findChild<QAction*>(QStringLiteral("edit-paste"));
    }
    ASSERT_NE(paste, nullptr);
    paste->trigger();
    EXPECT_EQ(edit.text(), QStringLiteral("1000"));
}

// Entering rewrites "007" as "7". A pop-up focus change leaves "11" unclamped. A real focus-out
// clamps it to the maximum of 10. A field cleared while focused gets back the value it had on
// entry.
TEST(TNumEdit, FocusEntersAndLeaves) {
    TNumEdit edit;
    edit.SetMaxValue(10);
    edit.SetMinValue(1);
    edit.setText(QStringLiteral("007"));
    Focus(&edit, QEvent::FocusIn);
    EXPECT_EQ(edit.text(), QStringLiteral("7")) << "entering normalises";

    edit.setText(QStringLiteral("11"));
    Focus(&edit, QEvent::FocusOut, Qt::PopupFocusReason);
    EXPECT_EQ(edit.text(), QStringLiteral("11")) << "a pop-up menu does not leave the field";
    Focus(&edit, QEvent::FocusIn, Qt::PopupFocusReason);

    Focus(&edit, QEvent::FocusOut);
    EXPECT_EQ(edit.text(), QStringLiteral("10"));

    Focus(&edit, QEvent::FocusIn);
    edit.clear();
    Focus(&edit, QEvent::FocusOut);
    EXPECT_EQ(edit.text(), QStringLiteral("10")) << "a cleared field gets its entry value";
}

// The hook receives the value held at focus-in (3), not the typed 8. Whatever it writes into
// newValue becomes the field's text.
TEST(TNumEdit, ValidationHookSeesTheEntryValue) {
    TNumEdit edit;
    edit.SetIntValue(3);
    Focus(&edit, QEvent::FocusIn);
    double old = 0;
    edit.SetOnValidate([&old](double oldValue, double& newValue) {
        old = oldValue;
        newValue = 42;
    });
    edit.setText(QStringLiteral("8"));
    Focus(&edit, QEvent::FocusOut);
    EXPECT_EQ(old, 3);
    EXPECT_EQ(edit.text(), QStringLiteral("42"));
}

}  // namespace
}  // namespace vell
