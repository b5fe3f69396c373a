/*
 * Tests the Qt message box front end. Answered starts a zero-delay timer that finds the open modal
 * box and acts on it, then calls QtPrompts::Message. The box runs its own event loop, so the timer
 * fires while it is open, and the call returns the answer for the button pressed. The second test
 * checks which widget becomes the parent of a box: the main window once it is shown, or a modal
 * dialog while one is open.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "platform/qt/QtPrompts.h"

namespace vell {
namespace {

// Runs `act` on the message box once it is open, and returns the answer it gave.
Answer Answered(MessageKind kind, const std::vector<Answer>& buttons,
                const std::function<void(QMessageBox&)>& act) {
    // A zero-delay timer fires from the event loop the message box runs, so the lambda finds the
    // box already open; the captures by reference stay valid because Message blocks until the box
    // closes.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        act(*box);
    });
    QtPrompts prompts;
    return prompts.Message(kind, "Save changes to 'a.txt'?", buttons);
}

// Looks a button up by caption, returning null when none matches, which callers assert against.
QAbstractButton* ButtonWithText(QMessageBox& box, const QString& text) {
    for (QAbstractButton* button : box.buttons())
        if (button->text() == text)
            return button;
    return nullptr;
}

TEST(QtPrompts, ButtonsAnswersAndEscape) {
    const std::vector<Answer> yesNoCancel = {Answer::Yes, Answer::No, Answer::Cancel};
    EXPECT_EQ(Answered(MessageKind::Confirmation, yesNoCancel,
                       [](QMessageBox& box) {
                           EXPECT_EQ(box.buttons().size(), 3);
                           EXPECT_EQ(box.icon(), QMessageBox::Question);
                           EXPECT_EQ(box.text(), QStringLiteral("Save changes to 'a.txt'?"));
                           // The first answer asked for becomes the default button.
                           EXPECT_EQ(box.defaultButton(), box.button(QMessageBox::Yes));
                           box.button(QMessageBox::No)->click();
                       }),
              Answer::No);
    // Escape on a Yes, No and Cancel box gives Cancel.
    EXPECT_EQ(Answered(MessageKind::Confirmation, yesNoCancel,
                       [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); }),
              Answer::Cancel);
    // All has no standard button to fetch, so it is found by its caption.
    EXPECT_EQ(Answered(MessageKind::Warning, {Answer::Yes, Answer::All, Answer::No},
                       [](QMessageBox& box) {
                           QAbstractButton* all =
                               ButtonWithText(box, QStringLiteral("Yes to &All"));
                           ASSERT_NE(all, nullptr);
                           all->click();
                       }),
              Answer::All);
    // A box with only Ok gives Ok on Escape, since no other answer exists.
    EXPECT_EQ(Answered(MessageKind::Error, {Answer::Ok},
                       [](QMessageBox& box) {
                           EXPECT_EQ(box.icon(), QMessageBox::Critical);
                           QTest::keyClick(&box, Qt::Key_Escape);
                       }),
              Answer::Ok);
}

TEST(QtPrompts, BoxesBelongToTheMainWindowOrTheOpenDialog) {
    QtPrompts prompts;
    QWidget main;
    prompts.SetOwner(&main);
    // A hidden main window is not returned as the parent.
    EXPECT_NE(prompts.DialogParent(), &main) << "a hidden main window owns nothing";
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    // No window active, as between the two save questions at exit.
    EXPECT_EQ(prompts.DialogParent(), &main);

    QWidget* owner = nullptr;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        // Records the parent while the box is still open, before the click closes it.
        owner = box->parentWidget();
        box->button(QMessageBox::Ok)->click();
    });
    prompts.Message(MessageKind::Warning, "The settings file was damaged.", {Answer::Ok});
    EXPECT_EQ(owner, &main);

    // A box asked for while a dialog is open belongs to the dialog.
    QDialog dialog(&main);
    // A shown modal dialog takes over as the parent of new boxes.
    dialog.setModal(true);
    dialog.show();
    EXPECT_EQ(prompts.DialogParent(), &dialog);
}

}  // namespace
}  // namespace vell
