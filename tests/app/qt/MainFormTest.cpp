/*
 * Checks the main form's structure and window-level behaviour against the command tables and the
 * fixture's prompts and clipboard fakes. Menus and tool buttons are compared entry by entry with
 * StartMenuEntries, EditorMenuEntries and ToolButtonEntries, and every Command must have a
 * handler. Further tests cover captions and status panels, the order in which closing pages raises
 * save prompts, page lookup, clipboard editing, and how errors thrown by commands surface as
 * messages. The last test checks which keyboard and mouse input opens a menu. Tests drive the form
 * through its actions, buttons and events as a user would.
 */
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <set>
#include <stdexcept>

#include "MainFormFixture.h"
#include "app/CommandTable.h"

namespace vell::test {
namespace {

// Compares a built menu with its table row by row: kind, name, caption, shown
// shortcut, picture, and the submenus recursively.
void ExpectMenuMatches(const QMenu* menu, const std::vector<MenuEntry>& entries) {
    const QList<QAction*> actions = menu->actions();
    ASSERT_EQ(actions.size(), static_cast<qsizetype>(entries.size()))
        << menu->objectName().toStdString();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const MenuEntry& entry = entries[i];
        const QAction* action = actions[static_cast<qsizetype>(i)];
        SCOPED_TRACE(menu->objectName().toStdString() + " entry " + std::to_string(i) + " " +
                     entry.name);
        EXPECT_EQ(action->isSeparator(), entry.kind == MenuEntryKind::Separator);
        if (entry.kind == MenuEntryKind::Separator)
            continue;
        EXPECT_EQ(action->objectName().toStdString(), entry.name);
        // A caption with a tab carries a shortcut that is only displayed; without a tab, the
        // shortcut is read back from the action itself.
        const QStringList text = action->text().split(u'\t');
        EXPECT_EQ(text[0].toStdString(), entry.caption);
        const QString shown = text.size() > 1 ? text[1] : action->shortcut().toString();
        EXPECT_EQ(shown.toStdString(), entry.shortcut);
        EXPECT_EQ(action->property("picture").toInt(), entry.picture);
        // Entries with a negative picture must have no icon.
        EXPECT_EQ(action->icon().isNull(), entry.picture < 0);
        EXPECT_EQ(action->menu() != nullptr, entry.kind == MenuEntryKind::Submenu);
        // The Documents submenu holds the recent list (DocumentsTest).
        if (action->menu() != nullptr && entry.name != "Documents")
            ExpectMenuMatches(action->menu(), entry.children);
    }
}

TEST_F(MainFormTest, MenusMatchTheCommandTable) {
    ExpectMenuMatches(form->Menu("StartMenu"), StartMenuEntries());
    ExpectMenuMatches(form->Menu("EditorMenu"), EditorMenuEntries());
}

TEST_F(MainFormTest, SharedShortcutRunsTheFirstEntryInMenuOrder) {
    // Run1 and ShortFormat1 both list F5; only the one earlier in menu order owns the key, and the
    // other shows it in its caption alone, so Qt never sees two actions with the same key.
    EXPECT_EQ(form->Action("Run1")->shortcut(), QKeySequence(Qt::Key_F5));
    EXPECT_TRUE(form->Action("ShortFormat1")->shortcut().isEmpty());
    EXPECT_EQ(form->Action("ShortFormat1")->text(), QStringLiteral("&Short Format\tF5"));
}

TEST_F(MainFormTest, ToolButtonsInOrderWithHintsAndOnlyWiredOnesEnabled) {
    QList<QToolButton*> buttons = Child<QWidget>("pnlToolbarBtns")->findChildren<QToolButton*>();
    // The buttons are sorted by x so they are compared in the order they appear from left to
    // right.
    std::sort(buttons.begin(), buttons.end(), [](auto* a, auto* b) { return a->x() < b->x(); });
    const auto& table = ToolButtonEntries();
    ASSERT_EQ(buttons.size(), static_cast<qsizetype>(table.size()));
    for (std::size_t i = 0; i < table.size(); ++i) {
        const QToolButton* button = buttons[static_cast<qsizetype>(i)];
        SCOPED_TRACE(table[i].name);
        EXPECT_EQ(button->objectName().toStdString(), table[i].name);
        EXPECT_EQ(button->toolTip().toStdString(), table[i].hint);
        EXPECT_FALSE(button->icon().isNull());
        // Whole on the bar, not cut off at its edge.
        EXPECT_TRUE(button->parentWidget()->rect().contains(button->geometry()));
    }
    // New and Close All are wired, so these must be enabled.
    EXPECT_TRUE(form->Button("btnNew")->isEnabled());
    EXPECT_TRUE(form->Action("CloseAll1")->isEnabled());
    // Entries whose handler nobody has wired yet are there, but disabled.
    for (const ToolButtonEntry& entry : table) {
        if (!form->IsWired(entry.command)) {
            EXPECT_FALSE(form->Button(entry.name)->isEnabled()) << entry.name;
        }
    }
    // The same rule holds for the command entries of the flattened start menu.
    for (const MenuEntry* entry : FlattenMenu(StartMenuEntries())) {
        if (entry->kind == MenuEntryKind::Command && !form->IsWired(*entry->command)) {
            EXPECT_FALSE(form->Action(entry->name)->isEnabled()) << entry->name;
        }
    }
}

TEST_F(MainFormTest, EveryCommandHasAHandler) {
    for (std::size_t i = 0; i < CommandCount; ++i) {
        EXPECT_TRUE(form->IsWired(static_cast<Command>(i))) << "command " << i;
    }
    // The entries that share a command run the same handler.
    form->Action("NewEditWindow1")->trigger();
    form->Button("btnNew")->click();
    // One page at start plus one from each entry gives 3, proving both reach the same handler.
    EXPECT_EQ(form->PageCount(), 3);
}

TEST_F(MainFormTest, StartUpCaptionsAndStatusPanels) {
    EXPECT_EQ(TabCaptions(), std::vector<std::string>{"Untitled"});
    EXPECT_EQ(Caption(form.get()), "Untitled");
    EXPECT_EQ(form->windowIconText(), QStringLiteral("Untitled"));
    EXPECT_EQ(Child<QLabel>("pnlPos")->text(), QStringLiteral("1 : 1"));
    EXPECT_EQ(Child<QLabel>("pnlSize")->text(), QStringLiteral("0 b"));
    EXPECT_EQ(Child<QLabel>("pnlInsert")->text(), QStringLiteral("Insert"));
    EXPECT_EQ(Child<QPushButton>("StartBtn")->text(), QStringLiteral("&Start"));
    EXPECT_TRUE(Child<QPushButton>("StartBtn")->font().bold());
    EXPECT_TRUE(Child<QLineEdit>("edtCmd")->isEnabled());

    form->NewPage("/tmp/some dir/Notes.txt");
    EXPECT_EQ(Caption(form.get()), "/tmp/some dir/Notes.txt");
    EXPECT_EQ(form->windowIconText(), QStringLiteral("Notes.txt"));
    // Qt appends the display name to every window's title: dialogs would carry the page.
    EXPECT_NE(QGuiApplication::applicationDisplayName(), QStringLiteral("Notes.txt"));
    EXPECT_EQ(TabCaptions(), (std::vector<std::string>{"Untitled", "Notes.txt"}));

    // A text change reaches the status bar through the control's change event.
    form->CurrentMemoProperties().Memo->SetText("ab\r\nc");
    // "ab\r\nc" counts five bytes: CR and LF count one each.
    EXPECT_EQ(Child<QLabel>("pnlSize")->text(), QStringLiteral("5 b"));
}

TEST_F(MainFormTest, ClosingPagesActivatesThePreviousOrFromTheFirstTheLast) {
    QWidget* first = form->ActivePage();
    form->NewPage("/b");
    QWidget* third = form->NewPage("/c");
    form->NewPage("/d");

    // Pages are Untitled, b, c, d with d active; closing the first activates the last, d, and then
    // closing c, the second of b, c, d, activates the one before it, b.
    form->ClosePage(first);
    EXPECT_EQ(TabCaptions(), (std::vector<std::string>{"b", "c", "d"}));
    EXPECT_EQ(Caption(form.get()), "/d");

    form->ClosePage(third);
    EXPECT_EQ(TabCaptions(), (std::vector<std::string>{"b", "d"}));
    EXPECT_EQ(Caption(form.get()), "/b");
}

TEST_F(MainFormTest, ClosingTheLastPageLeavesAnUntitledPageWithTheCurrentDefaults) {
    // Each default reappears on the fresh page: tab size 3 gives a tab stop three space widths
    // wide, insert mode off shows Overwrite, and without word wrap both scroll bars are on.
    SetDefaults([](PageDefaults& d) { d = {false, false, TAlignment::taCenter, 3}; });
    form->Action("Close1")->trigger();
    ASSERT_EQ(form->PageCount(), 1);
    EXPECT_EQ(TabCaptions(), std::vector<std::string>{"Untitled"});
    const TMemoProperties& page = form->CurrentMemoProperties();
    EXPECT_EQ(page.TabSize, 3);
    EXPECT_FALSE(page.InsertMode);
    EXPECT_FALSE(page.Memo->WordWrap());
    EXPECT_EQ(page.Memo->ScrollBars(), ScrollBarMode::Both);
    EXPECT_EQ(page.Memo->Alignment(), TAlignment::taCenter);
    EXPECT_EQ(page.Memo->TabStopWidth(), 3 * form->CurrentMemo()->SpaceWidth());
    EXPECT_EQ(Child<QLabel>("pnlInsert")->text(), QStringLiteral("Overwrite"));
}

TEST_F(MainFormTest, CloseAllAsksFromTheLastPageAndStopsAtCancel) {
    form->NewPage("/a");
    form->CurrentMemoProperties().Memo->SetModified(true);
    form->NewPage("/b");
    form->CurrentMemoProperties().Memo->SetModified(true);
    form->NewPage("/c");

    // Working from the last page: c is unmodified and closes without a prompt, b is asked and
    // answered No, a is asked and Cancel stops, so Untitled and a remain.
    prompts.answers = {Answer::No, Answer::Cancel};
    form->Action("CloseAll1")->trigger();
    EXPECT_EQ(TabCaptions(), (std::vector<std::string>{"Untitled", "a"}));
    ASSERT_EQ(prompts.shown.size(), 2u);
    EXPECT_EQ(prompts.shown[0].text, "Save changes to 'b'?");
    EXPECT_EQ(prompts.shown[1].text, "Save changes to 'a'?");
    EXPECT_EQ(prompts.shown[1].kind, MessageKind::Confirmation);

    // Only a still asks; the unmodified Untitled page is left as the single page.
    prompts.answers = {Answer::No};
    form->Action("CloseAll1")->trigger();
    EXPECT_EQ(TabCaptions(), std::vector<std::string>{"Untitled"});
}

TEST_F(MainFormTest, ClosingTheWindowAsksForTheLastChangedPageFirstAndCancelKeepsIt) {
    form->NewPage("/a");
    form->CurrentMemoProperties().Memo->SetModified(true);
    form->NewPage("/b");
    form->CurrentMemoProperties().Memo->SetModified(true);

    // Pages a and b are modified; the prompt for b comes first, and Cancel makes close return
    // false with the window still shown.
    prompts.answers = {Answer::Cancel};
    EXPECT_FALSE(form->close());
    EXPECT_TRUE(form->isVisible());
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].text, "Save changes to 'b'?");

    // One No for each modified page now lets the window close.
    prompts.answers = {Answer::No, Answer::No};
    EXPECT_TRUE(form->close());
}

TEST_F(MainFormTest, PageLookUp) {
    EXPECT_THROW(
        {
            try {
                // A null page is reported by an exception whose text is checked before it is
                // rethrown for EXPECT_THROW.
                form->GetMemoProperties(nullptr);
            } catch (const std::runtime_error& e) {
                EXPECT_STREQ(e.what(), "Unable to get memo properties for NULL tab");
                throw;
            }
        },
        std::runtime_error);
    QWidget* page = form->NewPage("/home/u/Read Me.txt");
    form->NewPage("/home/u/other.txt");
    EXPECT_EQ(form->FindPageByFileName("/home/u/Read Me.txt"), page);
    // Names are compared as the file system compares them: case makes another file.
    EXPECT_EQ(form->FindPageByFileName("/HOME/U/read me.TXT"), nullptr);
    // A path through .. is not resolved either, so only the exact stored name matches.
    EXPECT_EQ(form->FindPageByFileName("/home/u/../u/Read Me.txt"), nullptr);
}

TEST_F(MainFormTest, EditCommandsWorkOnTheCurrentPageThroughTheClipboard) {
    TextControl& memo = *form->CurrentMemoProperties().Memo;
    memo.SetText("hello");
    form->UpdateStatus();
    // With no selection there is nothing to copy, and Paste stays off until the copy below fills
    // the clipboard.
    EXPECT_FALSE(form->Action("Copy1")->isEnabled());
    EXPECT_FALSE(form->Action("Paste1")->isEnabled());

    form->Action("SelectAll1")->trigger();
    EXPECT_TRUE(form->Action("Copy1")->isEnabled());
    form->Action("Copy1")->trigger();
    EXPECT_EQ(clipboard.text, "hello");
    // The toolbar button follows the same state as the menu entry.
    EXPECT_TRUE(form->Button("btnPaste")->isEnabled());

    // Delete removes the selection; Undo and Redo are then driven through both menu entries and
    // toolbar buttons, which act on one history.
    form->Action("Delete1")->trigger();
    EXPECT_EQ(memo.Text(), "");
    EXPECT_TRUE(form->Action("Undo2")->isEnabled());
    form->Button("btnUndo")->click();
    EXPECT_EQ(memo.Text(), "hello");
    EXPECT_TRUE(form->Action("Redo1")->isEnabled());
    form->Button("btnRedo")->click();
    EXPECT_EQ(memo.Text(), "");
    EXPECT_FALSE(form->Button("btnRedo")->isEnabled());
    form->Action("Undo1")->trigger();
    EXPECT_EQ(memo.Text(), "hello");

    memo.SetSelStart(5);
    // The caret at 5 is the end of the text, so the paste appends.
    form->Action("Paste1")->trigger();
    EXPECT_EQ(memo.Text(), "hellohello");
    EXPECT_EQ(Child<QLabel>("pnlMod")->text(), QStringLiteral("Modified"));
}

TEST_F(MainFormTest, ErrorInACommandEndsInAMessageAndTheProgramGoesOn) {
    // A command of the window's own, reached the way shortcuts are: through the event
    // loop, so that only the application's handler stands between it and a crash.
    QAction failing(form.get());
    failing.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F12));
    form->addAction(&failing);
    QObject::connect(&failing, &QAction::triggered,
                     [] { throw std::runtime_error("Nothing to find"); });
    QApplication::setActiveWindow(form.get());
    // Ctrl+F12 sent to the memo travels up to the window's shortcut, whose handler throws.
    QTest::keyClick(form->CurrentMemo(), Qt::Key_F12, Qt::ControlModifier);
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].kind, MessageKind::Error);
    EXPECT_EQ(prompts.shown[0].text, "Nothing to find");

    // Ctrl+N afterwards still opens a page, showing the program carried on after the throw.
    QTest::keyClick(form->CurrentMemo(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(form->PageCount(), 2);
}

TEST_F(MainFormTest, MenusOpenFromAltAloneAndRightClicksInThePageAreaOnly) {
    QApplication::setActiveWindow(form.get());
    QWidget* memo = form->CurrentMemo();

    // Alt pressed and released with nothing in between opens the start menu, placed above the
    // Start button.
    QTest::keyPress(memo, Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(memo, Qt::Key_Alt);
    EXPECT_TRUE(form->Menu("StartMenu")->isVisible());
    EXPECT_LE(form->Menu("StartMenu")->geometry().bottom(),
              Child<QPushButton>("StartBtn")->mapToGlobal(QPoint()).y());
    form->Menu("StartMenu")->close();

    // Another key during Alt makes it a chord, so releasing Alt opens nothing.
    QTest::keyPress(memo, Qt::Key_Alt, Qt::AltModifier);
    QTest::keyClick(memo, Qt::Key_X, Qt::AltModifier);
    QTest::keyRelease(memo, Qt::Key_Alt);
    EXPECT_FALSE(form->Menu("StartMenu")->isVisible());

    // Alt+Tab: the desktop takes the Tab and the window loses the keys.
    QTest::keyPress(memo, Qt::Key_Alt, Qt::AltModifier);
    QEvent deactivate(QEvent::WindowDeactivate);
    QApplication::sendEvent(form.get(), &deactivate);
    QTest::keyRelease(memo, Qt::Key_Alt);
    EXPECT_FALSE(form->Menu("StartMenu")->isVisible());

    // A right click on the button panel opens no popup at all.
    QContextMenuEvent onButtons(QContextMenuEvent::Mouse, QPoint(5, 5),
                                Child<QWidget>("pnlBtns")->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(Child<QWidget>("pnlBtns"), &onButtons);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

    QContextMenuEvent onText(QContextMenuEvent::Mouse, QPoint(5, 5),
                             memo->mapToGlobal(QPoint(5, 5)));
    // The text area's mouse events arrive at its viewport, so the event is sent there.
    QApplication::sendEvent(form->CurrentMemo()->viewport(), &onText);
    EXPECT_TRUE(form->Menu("EditorMenu")->isVisible());
    form->Menu("EditorMenu")->close();

    // The tab bar opens the same editor menu.
    QWidget* tabs = Child<QTabWidget>("PageCtrl")->tabBar();
    QContextMenuEvent onTabs(QContextMenuEvent::Mouse, QPoint(5, 5),
                             tabs->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(tabs, &onTabs);
    EXPECT_TRUE(form->Menu("EditorMenu")->isVisible());
    form->Menu("EditorMenu")->close();
}

}  // namespace
}  // namespace vell::test
