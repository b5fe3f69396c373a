/*
 * Tests the tool dialogs with Qt widgets, so a QApplication must exist. The integer entry dialog
 * is driven through InputInteger: WhenShown queues a callback that finds the modal dialog once its
 * event loop runs, types or reads values, and closes it. The case, symbol, trim and statistics
 * dialogs are built directly and inspected through their public widget members. The checks cover
 * captions, the initial choice, the codes or values reported, and whether controls fit at a
 * doubled application font.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <functional>
#include <initializer_list>

#include "controls/qt/NumEdit.h"
#include "tools/qt/CaseCode.h"
#include "tools/qt/IntEntry.h"
#include "tools/qt/Statistc.h"
#include "tools/qt/Symbol.h"
#include "tools/qt/TrimCode.h"

namespace vell {
namespace {

// Runs `act` on the integer entry dialog once it is shown modally.
void WhenShown(std::function<void(TIntEntryDlg&)> act) {
    // A zero-delay single shot runs on the next event-loop pass, which is the modal loop inside
    // InputInteger. WhenShown must therefore be called before InputInteger.
    QTimer::singleShot(0, [act] {
        auto* dialog = qobject_cast<TIntEntryDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        act(*dialog);
    });
}

TEST(InputInteger, ShowsCaptionPromptAndValue) {
    QString caption, prompt, shown;
    WhenShown([&](TIntEntryDlg& dialog) {
        caption = dialog.windowTitle();
        prompt = dialog.lblPrompt->text();
        shown = dialog.NumEdit->text();
        // Rejecting makes InputInteger return false and leaves value at 3; the captured strings
        // are compared after the dialog has closed.
        dialog.reject();
    });
    int value = 3;
    EXPECT_FALSE(InputInteger(nullptr, QStringLiteral("Go To Line"),
                              QStringLiteral("Enter a line number:"), value, 1, 9));
    EXPECT_EQ(value, 3);
    EXPECT_EQ(caption, QStringLiteral("Go To Line"));
    EXPECT_EQ(prompt, QStringLiteral("Enter a line number:"));
    EXPECT_EQ(shown, QStringLiteral("3"));
}

TEST(InputInteger, OkValidatesIntoTheRange) {
    struct Case {
        const char* typed;
        int minimum;
        int maximum;
        int result;
    };
    // A typed value outside the range is clamped: 97 with a maximum of 96 gives 96, 0 with a
    // minimum of 1 gives 1, and 7 with a maximum of 3 gives 3.
    const Case cases[] = {
        {"97", 0, 96, 96}, {"0", 0, 96, 0}, {"0", 1, 3, 1}, {"7", 1, 3, 3},
        {"2", 1, 3, 2},    {"", 1, 30, 5},  // an empty field keeps the value it had when entered
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        WhenShown([&](TIntEntryDlg& dialog) {
            EXPECT_EQ(dialog.focusWidget(), dialog.NumEdit);
            // Selecting all first makes the typed text replace the shown value.
            dialog.NumEdit->selectAll();
            QTest::keyClicks(dialog.NumEdit, QString::fromUtf8(c.typed));
            // For the empty case keyClicks types nothing, so the Delete key removes the selected
            // text.
            if (!*c.typed) {
                // Delete with the text X11 gives it.
                QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier,
                              QStringLiteral("\x7f"));
                QApplication::sendEvent(dialog.NumEdit, &del);
            }
            // Return accepts the dialog, so InputInteger returns true with the clamped value.
            QTest::keyClick(dialog.NumEdit, Qt::Key_Return);
        });
        int value = 5;
        EXPECT_TRUE(InputInteger(nullptr, QStringLiteral("Tab Size"), QStringLiteral("?"), value,
                                 c.minimum, c.maximum));
        EXPECT_EQ(value, c.result);
    }
}

TEST(CaseDialog, StartsOnUpperAndReportsTheChoice) {
    TCaseDlg dialog(nullptr);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Change Case"));
    EXPECT_EQ(dialog.Choice(), CaseChange::Upper);
    EXPECT_EQ(dialog.rbToggle->text(), QStringLiteral(" tO&GGLE cASE"));
    // Upper comes last because it is the initial choice, so each click changes the reported
    // choice.
    const std::pair<QRadioButton*, CaseChange> choices[] = {
        {dialog.rbLower, CaseChange::Lower},
        {dialog.rbTitle, CaseChange::Title},
        {dialog.rbToggle, CaseChange::Toggle},
        {dialog.rbUpper, CaseChange::Upper},
    };
    for (const auto& [button, change] : choices) {
        button->click();
        EXPECT_EQ(dialog.Choice(), change);
    }
}

TEST(SymbolDialog, GridListPreviewAndChoice) {
    TSymbDlg dialog(nullptr);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Insert Symbol"));
    EXPECT_EQ(dialog.PageControl->tabText(0), QStringLiteral("&Symbols"));
    EXPECT_EQ(dialog.PageControl->tabText(1), QStringLiteral("Co&ntrol Characters"));
    // 14 rows of 16 columns hold codes 32 to 255; cell (row, column) holds 32 + 16 * row + column.
    // For example, (13, 15) is 32 + 208 + 15 = 255, (6, 0) is 128 and (2, 1) is 65, 'A'.
    ASSERT_EQ(dialog.SymbGrid->rowCount(), 14);
    ASSERT_EQ(dialog.SymbGrid->columnCount(), 16);
    EXPECT_EQ(dialog.SymbGrid->item(13, 15)->text(), QString(QChar(0xFF)));
    EXPECT_EQ(dialog.SymbGrid->item(6, 0)->text(), QString(QChar(0x20AC))) << "code 128";
    ASSERT_EQ(dialog.ControlList->count(), 31);

    dialog.show();
    // On show, the grid's first cell is selected, so code 32 is reported.
    EXPECT_EQ(dialog.SelectedCode(), 32);
    EXPECT_EQ(dialog.NumLabel->text(), QStringLiteral("32"));
    dialog.SymbGrid->setCurrentCell(2, 1);
    EXPECT_EQ(dialog.SelectedCode(), 'A');
    EXPECT_EQ(dialog.NumLabel->text(), QStringLiteral("65"));
    EXPECT_EQ(dialog.CharLabel->text(), QStringLiteral("A"));

    dialog.PageControl->setCurrentIndex(1);
    EXPECT_EQ(dialog.ControlList->currentRow(), 0) << "the first entry is preselected";
    EXPECT_EQ(dialog.NumLabel->text(), QStringLiteral("1"));
    // The control list holds codes 1 to 31, so row 8 is code 9, the tab.
    dialog.ControlList->setCurrentRow(8);
    EXPECT_EQ(dialog.SelectedCode(), '\t');
    EXPECT_EQ(dialog.NumLabel->text(), QStringLiteral("9"));

    // A double click is OK.
    QApplication::processEvents();
    // The preceding processEvents lets the list lay out its items before their rectangles are
    // read.
    const QRect cell = dialog.ControlList->visualItemRect(dialog.ControlList->item(8));
    // An item view takes a double click only after a press on the same item.
    QTest::mouseClick(dialog.ControlList->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(dialog.ControlList->viewport(), Qt::LeftButton, {}, cell.center());
    // Accepting through the double click keeps the selected code at 9.
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.SelectedCode(), '\t');
}

// At both a small and a large fixed font, every cell must lie inside the grid's viewport and be at
// least as wide as its glyph and as tall as a line.
TEST(SymbolDialog, EveryCellIsVisibleAndTheGridHasTheFocus) {
    for (const int pointSize : {8, 20}) {
        SCOPED_TRACE(pointSize);
        TSymbDlg dialog(nullptr);
        QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        font.setPointSize(pointSize);
        dialog.SetGridFont(font);
        dialog.SymbGrid->setFont(font);  // beyond the usual size 10: any font is sized at show
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        dialog.activateWindow();
        // Delivers the activation so focusWidget reflects the grid getting focus.
        QApplication::processEvents();
        EXPECT_EQ(dialog.focusWidget(), dialog.SymbGrid);
        const QRect viewport = dialog.SymbGrid->viewport()->rect();
        const QFontMetrics metrics(dialog.SymbGrid->font());
        for (int row = 0; row < dialog.SymbGrid->rowCount(); ++row)
            for (int column = 0; column < dialog.SymbGrid->columnCount(); ++column) {
                QTableWidgetItem* item = dialog.SymbGrid->item(row, column);
                const QRect cell = dialog.SymbGrid->visualItemRect(item);
                ASSERT_TRUE(viewport.contains(cell)) << row << "," << column;
                ASSERT_GE(cell.width(), metrics.horizontalAdvance(item->text()));
                ASSERT_GE(cell.height(), metrics.height());
            }
    }
}

// At a large desktop font every control keeps the room its text needs, inside the
// dialog.
TEST(ToolDialogs, NothingClippedAtALargeFont) {
    // The application font is doubled before the dialogs are built so they are created at the
    // large size; it is set back to the desktop font at the end.
    const QFont desktop = QApplication::font();
    QFont large = desktop;
    large.setPointSize(2 * desktop.pointSize());
    QApplication::setFont(large);
    TIntEntryDlg entry(nullptr);
    // A long prompt makes the label need more width than the dialog's own text.
    entry.lblPrompt->setText(QStringLiteral("Enter destination position:"));
    TCaseDlg change(nullptr);
    TTrimDlg trim(nullptr);
    TSymbDlg symbols(nullptr);
    for (QDialog* dialog : std::initializer_list<QDialog*>{&entry, &change, &trim, &symbols}) {
        SCOPED_TRACE(dialog->metaObject()->className());
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
        for (QWidget* w : dialog->findChildren<QWidget*>()) {
            if (!w->isVisible() || qobject_cast<QTableWidget*>(w->parentWidget()) ||
                qobject_cast<QListWidget*>(w->parentWidget()))
                continue;  // the views' own scroll bars and viewports
            // Each visible widget must be at least its minimum size hint and lie wholly inside the
            // dialog's rectangle.
            EXPECT_GE(w->width(), w->minimumSizeHint().width()) << qPrintable(w->objectName());
            EXPECT_GE(w->height(), w->minimumSizeHint().height()) << qPrintable(w->objectName());
            const QRect inDialog(w->mapTo(dialog, QPoint(0, 0)), w->size());
            EXPECT_TRUE(dialog->rect().contains(inDialog)) << qPrintable(w->objectName());
        }
        dialog->hide();
    }
    QApplication::setFont(desktop);
}

TEST(StatisticsDialog, ListsTheEntries) {
    TStatDlg dialog(nullptr);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Statistics"));
    dialog.SetEntries({" 97    a    2", "233    \xe9    1"});
    // Filling twice with the same two entries must still leave a count of 2.
    dialog.SetEntries({" 97    a    2", "233    \xe9    1"});
    ASSERT_EQ(dialog.CharFreqList->count(), 2) << "refilling clears first";
    // The byte 0xE9 in the entry is shown as U+00E9.
    EXPECT_EQ(dialog.CharFreqList->item(1)->text(), QStringLiteral("233    \u00e9    1"));
    dialog.show();
    // Escape closes the dialog, and the expected result is Accepted.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

}  // namespace
}  // namespace vell
