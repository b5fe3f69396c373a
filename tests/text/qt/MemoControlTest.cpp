// Mouse events go through the window system path, as a real pointer's do, so that Qt
// itself makes the double clicks and context-menu events.
#define QTEST_QPA_MOUSE_HANDLING

#include "text/qt/MemoControl.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>
#include <QVBoxLayout>
#include <memory>
#include <variant>

#include "base/qt/CodePageQt.h"
#include "support/FakeClipboard.h"
#include "text/qt/SystemTextMimeData.h"

namespace vell {
namespace {

// Text starts this far right of the viewport's left edge.
constexpr int kTextLeft = 2;

// The size is set in pixels rather than points, so character widths do not follow the screen's
// resolution; with this fixed-pitch font every character has the same advance, which lets
// CellPoint turn a column into an x by multiplying.
QFont MonoFont() {
    QFont font(QStringLiteral("Liberation Mono"));
    font.setPixelSize(14);
    return font;
}

// Characters in this font have differing advances, so the paint tests take every character's
// position from the model's XOfIndex rather than from column times CharWidth.
QFont ProportionalFont() {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(14);
    return font;
}

// Modifiers default to none, so a plain key case is written as Key{Qt::Key_Right}.
struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};
using Step = std::variant<Key, QString>;  // a key, or text typed character by character

// QTest::keyClicks only knows ASCII; a keyboard delivers any character as key text.
void TypeText(QWidget* widget, const QString& text) {
    // The loop goes by UTF-16 unit, so a character outside the basic plane arrives as two key
    // events, one per surrogate.
    for (QChar ch : text) {
        // Qt's letter key codes are the upper-case code values, so upper-casing the unit gives the
        // key code while the event text keeps the character as typed.
        QTest::sendKeyEvent(QTest::Click, widget, static_cast<Qt::Key>(ch.toUpper().unicode()),
                            QString(ch), Qt::NoModifier);
    }
}

// SetUp gives each test a fresh control that is already shown and focused, so keys and clicks
// reach it without further setup.
class MemoControlTest : public ::testing::Test {
protected:
    void SetUp() override { memo_ = MakeMemo(); }

    // Without a parent the control becomes its own window and is sized, shown, waited on until
    // exposed, activated and focused. With a parent, the caller lays it out and shows the window.
    static std::unique_ptr<MemoControl> MakeMemo(QWidget* parent = nullptr) {
        auto memo = std::make_unique<MemoControl>(parent);
        memo->SetEditorFont(MonoFont());
        memo->SetColors(Qt::black, Qt::white);
        if (!parent) {
            memo->resize(320, 200);
            memo->show();
            // Key and mouse events sent before the window is exposed may not be delivered, so
            // every later step depends on this wait.
            EXPECT_TRUE(QTest::qWaitForWindowExposed(memo.get()));
            memo->activateWindow();
            // The key tests send to the control itself, but its handlers act only while it has the
            // focus.
            memo->setFocus();
        }
        return memo;
    }

    TextModel& Model() { return memo_->Model(); }
    // The model's advance table is indexed by character; with MonoFont the advance of 'm' is the
    // width of every cell.
    int CharWidth() const { return memo_->Model().Advances()['m']; }
    // The tests assume visual line n occupies n * LineHeight() to (n + 1) * LineHeight() from the
    // viewport's top.
    int LineHeight() const { return QFontMetrics(memo_->EditorFont()).lineSpacing(); }
    /// Viewport point in the middle of the left half of character `column` on a row.
    QPoint CellPoint(int column, int row) const {
        // A quarter of a cell in keeps hit testing on the near side of the character. If CharWidth
        // were 8, column 3 would give x = 2 + 24 + 2 = 28, so a click lands before character 3.
        // The y is the middle of the row.
        return QPoint(kTextLeft + column * CharWidth() + CharWidth() / 4,
                      row * LineHeight() + LineHeight() / 2);
    }

    // Steps run in the given order: a Key goes through QTest::keyClick with its modifiers, and a
    // string goes through TypeText one character at a time.
    void Run(const std::vector<Step>& steps) {
        for (const Step& step : steps) {
            if (const Key* key = std::get_if<Key>(&step))
                QTest::keyClick(memo_.get(), key->key, key->modifiers);
            else
                TypeText(memo_.get(), std::get<QString>(step));
        }
    }

    std::unique_ptr<MemoControl> memo_;
};

TEST_F(MemoControlTest, MovementKeysMoveAndSelect) {
    const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    struct Case {
        const char* name;
        std::string text;
        std::size_t anchor, caret;
        std::vector<Step> steps;
        std::size_t wantAnchor, wantCaret;
    };
    const std::string two = "one two\r\nthree";  // second line starts at 9, ends at 14
    // Worked case for the remembered x. In "abcdef\r\nab\r\nabcdef" the lines start at 0, 8 and
    // 12. Down from 5 clamps to 10, the end of "ab". The second Down returns to column 5 of the
    // last line, 12 + 5 = 17. Likewise Shift+Down from 3 in `two` lands at 9 + 3 = 12.
    const Case cases[] = {
        {"Right steps over a whole CR LF", two, 7, 7, {Key{Qt::Key_Right}}, 9, 9},
        {"Left steps back over a whole CR LF", two, 9, 9, {Key{Qt::Key_Left}}, 7, 7},
        {"Shift+End selects to the line end, not the break",
         two,
         4,
         4,
         {Key{Qt::Key_End, shift}},
         4,
         7},
        {"Home goes to the line start", two, 12, 12, {Key{Qt::Key_Home}}, 9, 9},
        {"Ctrl+Right moves by words and over the break",
         two,
         0,
         0,
         {Key{Qt::Key_Right, ctrl}, Key{Qt::Key_Right, ctrl}, Key{Qt::Key_Right, ctrl}},
         9,
         9},
        {"Ctrl+Shift+Left selects the previous word",
         two,
         14,
         14,
         {Key{Qt::Key_Left, ctrl | shift}},
         14,
         9},
        {"Ctrl+Shift+Home selects to the start",
         two,
         10,
         10,
         {Key{Qt::Key_Home, ctrl | shift}},
         10,
         0},
        {"Ctrl+End goes to the end", two, 0, 0, {Key{Qt::Key_End, ctrl}}, 14, 14},
        {"Right collapses a backward selection to its end", two, 5, 2, {Key{Qt::Key_Right}}, 5, 5},
        {"Left collapses a selection to its start", two, 2, 5, {Key{Qt::Key_Left}}, 2, 2},
        {"Down keeps the remembered x across a short line",
         "abcdef\r\nab\r\nabcdef",
         5,
         5,
         {Key{Qt::Key_Down}, Key{Qt::Key_Down}},
         17,
         17},
        {"Shift+Down then Shift+Up returns to the anchor",
         two,
         3,
         3,
         {Key{Qt::Key_Down, shift}, Key{Qt::Key_Up, shift}},
         3,
         3},
        {"Shift+Down selects to the same column below",
         two,
         3,
         3,
         {Key{Qt::Key_Down, shift}},
         3,
         12},
    };
    // One control serves every case; SetText and SetSelection put it in the case's starting state
    // before the keys run.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Model().SetText(c.text);
        Model().SetSelection(c.anchor, c.caret);
        Run(c.steps);
        EXPECT_EQ(Model().Anchor(), c.wantAnchor);
        EXPECT_EQ(Model().CaretPos(), c.wantCaret);
    }
}

TEST_F(MemoControlTest, CaretAtAWrapPointStaysOnTheSegmentItWasPutOn) {
    Model().SetWordWrap(true);
    Model().SetScrollBars(ScrollBarMode::Vertical);
    // Three 30-character words joined by blanks are too wide for the 320-pixel control, so the
    // line wraps; the assertion checks that it makes at least three segments.
    Model().SetText(std::string(30, 'm') + " " + std::string(30, 'm') + " " + std::string(30, 'm'));
    ASSERT_GE(Model().VisualLineCount(), 3u);
    // The end of segment 0 and the start of segment 1 are the same index, so CaretPos alone cannot
    // tell the two apart; CaretLine shows which segment the caret is on.
    const std::size_t second = Model().LineStart(1);

    // End on segment 0 puts the caret at the shared index but keeps it on segment 0, so the Home
    // that follows goes to 0 and not to `second`.
    Run({Key{Qt::Key_End}});
    EXPECT_EQ(Model().CaretPos(), second);
    EXPECT_EQ(Model().CaretLine(), 0u);
    Run({Key{Qt::Key_Home}});
    EXPECT_EQ(Model().CaretPos(), 0u);

    // A click right of the first segment's text puts the caret at its end, on it.
    QTest::mouseClick(memo_->viewport(), Qt::LeftButton, {},
                      QPoint(memo_->viewport()->width() - 3, LineHeight() / 2));
    // Clicking past the end of segment 0 also leaves the caret at the shared index on segment 0.
    // Down then moves it to segment 1, where Home stays at `second`.
    EXPECT_EQ(Model().CaretPos(), second);
    EXPECT_EQ(Model().CaretLine(), 0u);
    Run({Key{Qt::Key_Down}});
    EXPECT_EQ(Model().CaretLine(), 1u);
    Run({Key{Qt::Key_Home}});
    EXPECT_EQ(Model().CaretPos(), second);
    EXPECT_EQ(Model().CaretLine(), 1u);
}

TEST_F(MemoControlTest, EditingKeysChangeTheTextAsUserEdits) {
    struct Case {
        const char* name;
        std::string text;
        std::size_t anchor, caret;
        std::vector<Step> steps;
        std::string want;
        std::size_t wantCaret;
    };
    // In "typing replaces the selection", characters 1 to 4 of "hello" give way to X, leaving
    // "hXo" with the caret after X at 2. In the code page case three characters become three
    // single bytes, so the caret ends at 3.
    const Case cases[] = {
        {"typing inserts at the caret", "ad", 1, 1, {QStringLiteral("bc")}, "abcd", 3},
        {"typing replaces the selection", "hello", 1, 4, {QStringLiteral("X")}, "hXo", 2},
        {"Enter inserts CR LF", "ab", 1, 1, {Key{Qt::Key_Return}}, "a\r\nb", 3},
        {"Backspace after a break removes CR and LF",
         "ab\r\ncd",
         4,
         4,
         {Key{Qt::Key_Backspace}},
         "abcd",
         2},
        {"Delete before a break removes CR and LF",
         "ab\r\ncd",
         2,
         2,
         {Key{Qt::Key_Delete}},
         "abcd",
         2},
        {"Ctrl+Backspace removes the word before",
         "one two",
         7,
         7,
         {Key{Qt::Key_Backspace, Qt::ControlModifier}},
         "one ",
         4},
        {"Tab types a tab", "ab", 1, 1, {Key{Qt::Key_Tab}}, "a\tb", 2},
        {"characters of the code page are typed as its bytes",
         "",
         0,
         0,
         {QString::fromUtf8("\xC3\xA9\xE2\x82\xAC\xC2\x81")},
         "\xE9\x80\x81",
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Model().SetText(c.text);
        Model().SetSelection(c.anchor, c.caret);
        // The spy is made inside the loop so its count covers only this case's steps. The test
        // asks for at least one signal, because typing several characters may signal once for
        // each.
        QSignalSpy changed(memo_.get(), &MemoControl::Changed);
        Run(c.steps);
        EXPECT_EQ(Model().Text(), c.want);
        EXPECT_EQ(Model().CaretPos(), c.wantCaret);
        EXPECT_GE(changed.count(), 1);
        EXPECT_TRUE(Model().Modified());
    }
}

TEST_F(MemoControlTest, UndoAndRedoKeysStepThroughTheHistory) {
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    // The key steps begin from a text that is unmodified and has nothing to undo.
    Model().SetText("abc");
    Model().SetSelection(3, 3);
    // "de" is typed as one run, so a single Ctrl+Z takes back both characters and returns to the
    // saved state.
    Run({QStringLiteral("de"), Key{Qt::Key_Z, ctrl}});
    EXPECT_EQ(Model().Text(), "abc");
    EXPECT_EQ(Model().CaretPos(), 3u);
    EXPECT_FALSE(Model().Modified());  // back at the text as it was written
    // Ctrl+Shift+Z is redo, and so is Ctrl+Y on the next line. Undo then Ctrl+Y must land back at
    // "abcde" with the caret at 5.
    Run({Key{Qt::Key_Z, ctrl | Qt::ShiftModifier}});
    EXPECT_EQ(Model().Text(), "abcde");
    EXPECT_TRUE(Model().Modified());
    Run({Key{Qt::Key_Z, ctrl}, Key{Qt::Key_Y, ctrl}});
    EXPECT_EQ(Model().Text(), "abcde");
    EXPECT_EQ(Model().CaretPos(), 5u);
}

TEST_F(MemoControlTest, KeyHandlersSeeSwallowAndChangeKeys) {
    std::vector<char> pressed;
    int keyUps = 0;
    // Marking X handled at KeyDown stops it before KeyPress and before any typing, so X appears
    // neither in `pressed` nor in the text.
    QObject::connect(memo_.get(), &MemoControl::KeyDown, [](MemoKeyEvent& event) {
        if (event.key == Qt::Key_X)
            event.handled = true;
    });
    // KeyPress sees the character as it will be typed: a changed ch is typed in its place, and
    // handled swallows it.
    QObject::connect(memo_.get(), &MemoControl::KeyPress, [&](MemoCharEvent& event) {
        pressed.push_back(event.ch);
        if (event.ch == 'a')
            event.ch = 'b';
        if (event.ch == 'q')
            event.handled = true;
    });
    QObject::connect(memo_.get(), &MemoControl::KeyUp, [&](MemoKeyEvent&) { ++keyUps; });

    // Five keys are pressed, and each one gets a KeyUp even when it was swallowed, which makes
    // keyUps 5. Return reaches KeyPress as '\r' and is typed as a CR LF break, which gives
    // "b\r\n\t".
    Run({QStringLiteral("xaq"), Key{Qt::Key_Return}, Key{Qt::Key_Tab}});
    EXPECT_EQ(Model().Text(), "b\r\n\t");
    EXPECT_EQ(pressed, (std::vector<char>{'a', 'q', '\r', '\t'}));  // x never got that far
    EXPECT_EQ(keyUps, 5);

    // An input method's committed text is typed through the same handlers.
    QInputMethodEvent commit;
    // The committed text passes through KeyPress one character at a time, so its 'a' becomes 'b'
    // here as well; the other character lands as a single code page byte.
    commit.setCommitString(QString::fromUtf8("a\xC3\xA9"));
    QCoreApplication::sendEvent(memo_.get(), &commit);
    EXPECT_EQ(Model().Text(), "b\r\n\tb\xE9");

    // Alt chords are menu keys: they reach the handlers but type nothing.
    pressed.clear();
    // A key event with text and Alt held is treated as a menu chord, so KeyPress never sees it.
    QTest::sendKeyEvent(QTest::Click, memo_.get(), Qt::Key_F, QStringLiteral("f"), Qt::AltModifier);
    EXPECT_EQ(Model().Text(), "b\r\n\tb\xE9");
    EXPECT_TRUE(pressed.empty());

    // Without WantTabs the Tab key moves the focus and types nothing.
    memo_->SetWantTabs(false);
    // Tab with WantTabs off never reaches KeyPress, so nothing is typed.
    pressed.clear();
    Run({Key{Qt::Key_Tab}});
    EXPECT_EQ(Model().Text(), "b\r\n\tb\xE9");
    EXPECT_TRUE(pressed.empty());
}

TEST_F(MemoControlTest, ClipboardCarriesEveryUpperByteAndLfBreaks) {
    std::string bytes;
    // Bytes 0x80 to 0x9F come first, then a CR LF break and two more upper bytes, so that each of
    // these must survive the trip through the system clipboard.
    for (int b = 0x80; b <= 0x9F; ++b)
        bytes += static_cast<char>(b);
    bytes += "a\r\nb\xA0\xFF";
    Model().SetText(bytes);
    Run({Key{Qt::Key_A, Qt::ControlModifier}, Key{Qt::Key_C, Qt::ControlModifier}});

    // The text holds exactly one '\r', the one in "a\r\nb", so erasing it gives the LF-only form
    // the system clipboard is expected to hold.
    std::string lfBytes = bytes;
    lfBytes.erase(lfBytes.find('\r'), 1);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), CodePageToQString(lfBytes));

    // A second control pastes the same clipboard and must get back every byte and the CR LF break.
    auto other = MakeMemo();
    QTest::keyClick(other.get(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(other->Model().Text(), bytes);

    // The Insert and Delete chords: cut, paste back, copy.
    Model().SelectAll();
    // Shift+Delete cuts, each Shift+Insert pastes the cut text once, and Ctrl+Insert copies.
    Run({Key{Qt::Key_Delete, Qt::ShiftModifier}});
    EXPECT_EQ(Model().Text(), "");
    Run({Key{Qt::Key_Insert, Qt::ShiftModifier}, Key{Qt::Key_Insert, Qt::ShiftModifier}});
    EXPECT_EQ(Model().Text(), bytes + bytes);
    Model().SetSelection(0, 2);
    Run({Key{Qt::Key_Insert, Qt::ControlModifier}});
    EXPECT_EQ(QGuiApplication::clipboard()->text(), CodePageToQString(bytes.substr(0, 2)));
}

TEST_F(MemoControlTest, CopyOffersTextThatIsConvertedOnlyWhenAsked) {
    // Every byte, between every kind of break.
    std::string bytes;
    // Every byte value except CR and LF is added, with a CR LF break after bytes 0, 64, 128 and
    // 192.
    for (int b = 0; b < 256; ++b) {
        if (b != '\r' && b != '\n')
            bytes += static_cast<char>(b);
        if (b % 64 == 0)
            bytes += "\r\n";
    }
    // This adds a lone CR, a lone LF and a CR LF, so the conversion meets every kind of break.
    bytes += "x\ry\nz\r\n";
    Model().SetText(bytes);
    // The test compares with the text as the model holds it, not with `bytes`, in case SetText
    // stores some breaks in another form.
    const std::string held = Model().Text();

    // The counter is shared across the program, so the test compares it with the value read before
    // the copy instead of assuming zero.
    const std::size_t before = SystemTextMimeData::ConversionCount();
    Run({Key{Qt::Key_A, Qt::ControlModifier}, Key{Qt::Key_C, Qt::ControlModifier}});
    EXPECT_EQ(SystemTextMimeData::ConversionCount(), before) << "copying alone converts nothing";

    // What a program pasting it gets: the same text the eager conversion gave.
    QString expected = CodePageToQString(held);
    expected.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->hasText());
    EXPECT_EQ(data->text(), expected);
    EXPECT_EQ(data->data(QStringLiteral("text/plain")), expected.toUtf8());
    // Reading text() and reading the "text/plain" bytes each ran the conversion once, which makes
    // two in all.
    EXPECT_EQ(SystemTextMimeData::ConversionCount(), before + 2);

    // Pasted back here it needs no conversion and loses nothing.
    auto other = MakeMemo();
    // Pasted into another control, the clipboard's own form is used, so the count stays at before
    // + 2 and the held text comes back unchanged.
    QTest::keyClick(other.get(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(other->Model().Text(), held);
    EXPECT_EQ(SystemTextMimeData::ConversionCount(), before + 2);
}

TEST_F(MemoControlTest, WindowShortcutsWinOnlyOverClipboardKeys) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    // With a parent, MakeMemo neither shows nor focuses the control; the window is shown and the
    // control focused below.
    std::unique_ptr<MemoControl> memo = MakeMemo(&window);
    layout->addWidget(memo.get());
    int copies = 0;
    int backspaces = 0;
    auto* copy = new QAction(&window);
    copy->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    QObject::connect(copy, &QAction::triggered, [&] { ++copies; });
    auto* back = new QAction(&window);
    back->setShortcut(QKeySequence(Qt::Key_Backspace));
    QObject::connect(back, &QAction::triggered, [&] { ++backspaces; });
    window.addAction(copy);
    window.addAction(back);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    memo->setFocus();

    // The clipboard is seeded first so the test can see that the control's copy did not run when
    // the window's Ctrl+C action took the key.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    memo->Model().SetText("abc");
    memo->Model().SelectAll();
    QTest::keyClick(memo.get(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(copies, 1);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("before"));

    memo->Model().SetSelection(3, 3);
    // Backspace is not a clipboard key, so the control keeps it over the window's action: the text
    // loses its 'c' and the action never fires.
    QTest::keyClick(memo.get(), Qt::Key_Backspace);
    EXPECT_EQ(backspaces, 0);
    EXPECT_EQ(memo->Model().Text(), "ab");
}

TEST_F(MemoControlTest, MousePlacesSelectsAndReports) {
    Model().SetText("hello world\r\nsecond line");
    QWidget* view = memo_->viewport();
    // The handler records the caret at MouseDown; expecting 16 shows the caret is already placed
    // when MouseDown is emitted.
    std::vector<std::size_t> caretAtMouseDown;
    QObject::connect(memo_.get(), &MemoControl::MouseDown, [&](const MemoMouseEvent&) {
        caretAtMouseDown.push_back(Model().CaretPos());
    });
    QSignalSpy clicked(memo_.get(), &MemoControl::Clicked);
    QSignalSpy mouseUps(memo_.get(), &MemoControl::MouseUp);

    // Row 1 begins after "hello world" and CR LF, at 13, so column 3 is index 16.
    QTest::mouseClick(view, Qt::LeftButton, {}, CellPoint(3, 1));
    EXPECT_EQ(Model().CaretPos(), 16u);
    EXPECT_EQ(caretAtMouseDown, std::vector<std::size_t>{16});
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_EQ(mouseUps.count(), 1);

    // Drag from column 1 to column 5, then Shift+click at column 8 extends.
    QTest::mousePress(view, Qt::LeftButton, {}, CellPoint(1, 0));
    QTest::mouseMove(view, CellPoint(5, 0));
    QTest::mouseRelease(view, Qt::LeftButton, {}, CellPoint(5, 0));
    EXPECT_EQ(Model().GetSelection().start, 1u);
    EXPECT_EQ(Model().GetSelection().end, 5u);
    QTest::mouseClick(view, Qt::LeftButton, Qt::ShiftModifier, CellPoint(8, 0));
    EXPECT_EQ(Model().Anchor(), 1u);
    EXPECT_EQ(Model().CaretPos(), 8u);

    // A right click asks for a menu where the pointer is and leaves the selection alone.
    QSignalSpy menu(memo_.get(), &MemoControl::ContextMenuRequested);
    // The right click reports the pointer in global coordinates and leaves the caret where the
    // Shift+click put it.
    QTest::mouseClick(view, Qt::RightButton, {}, CellPoint(2, 1));
    ASSERT_EQ(menu.count(), 1);
    EXPECT_EQ(menu.at(0).at(0).toPoint(), view->mapToGlobal(CellPoint(2, 1)));
    EXPECT_EQ(Model().CaretPos(), 8u);
    // The context-menu key asks for it at the control's top-left corner.
    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(5, 5),
                              memo_->mapToGlobal(QPoint(5, 5)));
    // The keyboard event carries (5, 5), but the request is reported at the control's own (0, 0).
    QCoreApplication::sendEvent(memo_.get(), &menuKey);
    ASSERT_EQ(menu.count(), 2);
    EXPECT_EQ(menu.at(1).at(0).toPoint(), memo_->mapToGlobal(QPoint(0, 0)));

    // A double click selects the word under the pointer.
    QSignalSpy doubleClicked(memo_.get(), &MemoControl::DoubleClicked);
    // Column 7 lies inside "world", which spans indexes 6 to 10 of the first line.
    QTest::mouseDClick(view, Qt::LeftButton, {}, CellPoint(7, 0));
    EXPECT_EQ(doubleClicked.count(), 1);
    EXPECT_EQ(Model().SelText(), "world");
}

TEST_F(MemoControlTest, DroppedTextIsInsertedButDroppedFilesAreLeftToTheWindow) {
    Model().SetText("ab");
    QWidget* view = memo_->viewport();
    const QPoint at = CellPoint(1, 0);

    // The files carry both URLs and text; refusing the drag enter and ignoring the drop leaves
    // them to the window.
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/some file.txt"))});
    files.setText(QStringLiteral("/tmp/some file.txt"));
    QDragEnterEvent enterFiles(at, Qt::CopyAction, &files, Qt::LeftButton, {});
    QCoreApplication::sendEvent(view, &enterFiles);
    EXPECT_FALSE(enterFiles.isAccepted());
    QDropEvent dropFiles(at, Qt::CopyAction, &files, Qt::LeftButton, {});
    QCoreApplication::sendEvent(view, &dropFiles);
    EXPECT_EQ(Model().Text(), "ab");

    // Plain text is accepted and dropped at column 1, and its LF is stored as CR LF.
    QMimeData text;
    text.setText(QStringLiteral("x\ny"));
    QDragEnterEvent enterText(at, Qt::CopyAction, &text, Qt::LeftButton, {});
    QCoreApplication::sendEvent(view, &enterText);
    EXPECT_TRUE(enterText.isAccepted());
    QDropEvent dropText(at, Qt::CopyAction, &text, Qt::LeftButton, {});
    QCoreApplication::sendEvent(view, &dropText);
    EXPECT_EQ(Model().Text(), "ax\r\nyb");
}

TEST_F(MemoControlTest, InputTheCodePageCannotHoldIsRefusedNeverTurnedIntoQuestionMarks) {
    std::vector<RefusedInput> refused;
    QObject::connect(memo_.get(), &MemoControl::InputRefused,
                     [&](const RefusedInput& r) { refused.push_back(r); });
    test::FakeClipboard clipboard;
    Model().SetClipboard(&clipboard);
    Model().SetText("ab");
    Model().SetSelection(1, 1);

    // Typed: the character is turned away by name; the rest of the typing goes on.
    TypeText(memo_.get(), QString::fromUtf8("\xE6\x97\xA5x"));
    // The unheld character is skipped and reported, and the 'x' typed after it still goes in at
    // the caret.
    EXPECT_EQ(Model().Text(), "axb");
    ASSERT_EQ(refused.size(), 1U);
    EXPECT_EQ(refused[0].kind, RefusedInput::Kind::Typed);
    EXPECT_EQ(refused[0].first, U'\x65E5');

    // An input method's commit is refused whole; so is an emoji (a surrogate pair).
    QInputMethodEvent commit;
    // The commit holds a plain 'y' before the unheld character, but nothing of it is typed;
    // `first` is the character that caused the refusal.
    commit.setCommitString(QString::fromUtf8("y\xF0\x9F\x98\x80"));
    QCoreApplication::sendEvent(memo_.get(), &commit);
    EXPECT_EQ(Model().Text(), "axb");
    ASSERT_EQ(refused.size(), 2U);
    EXPECT_EQ(refused[1].first, U'\x1F600');

    // Pasted, by key or by the menu's call: refused whole, with the count.
    clipboard.SetText("\xE9 and two unheld");
    // With unheld set on the fake, both the Ctrl+V and the direct Paste call are refused, each
    // adding a report whose count is 2.
    clipboard.unheld = 2;
    QTest::keyClick(memo_.get(), Qt::Key_V, Qt::ControlModifier);
    memo_->Paste();
    EXPECT_EQ(Model().Text(), "axb");
    ASSERT_EQ(refused.size(), 4U);
    EXPECT_EQ(refused[3].kind, RefusedInput::Kind::Pasted);
    EXPECT_EQ(refused[3].count, 2U);
    // Once unheld is cleared, the same clipboard text goes in at the caret, which is 2, after
    // "ax".
    clipboard.unheld = 0;
    memo_->Paste();
    EXPECT_EQ(Model().Text(), "ax\xE9 and two unheldb");

    // Dropped: refused whole and not accepted, so a move leaves the text at its source.
    Model().SetText("ab");
    QMimeData text;
    text.setText(QString::fromUtf8("c\xE2\x9C\x93\xE2\x94\x80"));
    QDragEnterEvent enter(CellPoint(1, 0), Qt::MoveAction, &text, Qt::LeftButton, {});
    QCoreApplication::sendEvent(memo_->viewport(), &enter);
    QDropEvent drop(CellPoint(1, 0), Qt::MoveAction, &text, Qt::LeftButton, {});
    QCoreApplication::sendEvent(memo_->viewport(), &drop);
    EXPECT_EQ(Model().Text(), "ab");
    // The drop is left unaccepted, so a move drag's source keeps its text. Two characters in the
    // dropped text are unheld, as the count shows.
    EXPECT_FALSE(drop.isAccepted());
    ASSERT_EQ(refused.size(), 5U);
    EXPECT_EQ(refused[4].kind, RefusedInput::Kind::Dropped);
    EXPECT_EQ(refused[4].count, 2U);
    // The fake clipboard is a local of this test and is destroyed before the fixture's control, so
    // the model must stop pointing at it.
    Model().SetClipboard(nullptr);
}

TEST_F(MemoControlTest, CaretIsScrolledIntoView) {
    // 300 short lines, then a 400-character line far wider than the viewport, so Ctrl+End needs
    // both vertical and horizontal scrolling.
    std::string lines;
    for (int i = 0; i < 300; ++i)
        lines += "line " + std::to_string(i) + "\r\n";
    lines += std::string(400, 'w');
    Model().SetText(lines);
    const auto caretShown = [&] {
        const std::size_t line = Model().CaretLine();
        // Only whole rows are counted: the caret is shown if its line falls between TopLine and
        // TopLine plus the rows that fit entirely.
        const std::size_t rows =
            static_cast<std::size_t>(memo_->viewport()->height() / LineHeight());
        return line >= memo_->TopLine() && line < memo_->TopLine() + rows;
    };

    Run({Key{Qt::Key_End, Qt::ControlModifier}});
    EXPECT_GT(memo_->TopLine(), 250u);
    EXPECT_TRUE(caretShown());
    EXPECT_GT(memo_->horizontalScrollBar()->value(), 0);
    Run({Key{Qt::Key_Home, Qt::ControlModifier}});
    EXPECT_EQ(memo_->TopLine(), 0u);
    EXPECT_EQ(memo_->horizontalScrollBar()->value(), 0);
    // Two PageDowns must move the view down and keep the caret within the shown rows.
    Run({Key{Qt::Key_PageDown}, Key{Qt::Key_PageDown}});
    EXPECT_GT(memo_->TopLine(), 0u);
    EXPECT_TRUE(caretShown());
}

TEST_F(MemoControlTest, RepaintWaitsForTheOutermostEndUpdate) {
    struct PaintCounter : QObject {
        int paints = 0;
        // Returning false lets each paint event through; the filter only counts them.
        bool eventFilter(QObject*, QEvent* event) override {
            paints += event->type() == QEvent::Paint;
            return false;
        }
    } counter;
    memo_->viewport()->installEventFilter(&counter);
    // Paints already queued from showing the window are delivered here before the counter is
    // reset.
    QCoreApplication::processEvents();
    counter.paints = 0;

    // Updates nest: the inner EndUpdate must not repaint, and only the outermost one lets a paint
    // through after the text and alignment changes.
    Model().BeginUpdate();
    Model().BeginUpdate();
    Model().TypeText("abc");
    Model().SetAlignment(TAlignment::taRightJustify);
    Model().EndUpdate();
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.paints, 0);
    Model().EndUpdate();
    QCoreApplication::processEvents();
    EXPECT_GE(counter.paints, 1);
}

// Checks where a visual line's characters were painted against the model's geometry:
// every 'm' has ink inside its cell, every blank or tab cell stays empty.
void ExpectLinePaintedAsModel(const QImage& image, const MemoControl& memo, std::size_t line,
                              int originX, int top, int lineHeight) {
    const TextModel& model = memo.Model();
    const std::string text = model.LineText(line);
    const std::size_t start = model.LineStart(static_cast<long>(line));
    // The background is white because MakeMemo set the colors to black on white.
    const QRgb background = QColor(Qt::white).rgb();
    // Returns whether any pixel in the columns [x0, x1), clipped to the image, differs from the
    // background within this line's rows.
    const auto inkIn = [&](int x0, int x1) {
        for (int x = std::max(0, x0); x < std::min(image.width(), x1); ++x) {
            for (int y = top; y < top + lineHeight && y < image.height(); ++y) {
                if (image.pixel(x, y) != background)
                    return true;
            }
        }
        return false;
    };
    // -originX is how far the text origin is scrolled past the left edge; IndexAtX gives the first
    // character there, and subtracting `start` turns it into an offset within the line.
    const std::size_t first = model.IndexAtX(line, std::max(0, -originX)) - start;
    int checked = 0;
    // Starting one character earlier covers a character only partly scrolled off; the x0 < 0 check
    // below skips it if it begins left of the image.
    for (std::size_t i = first > 0 ? first - 1 : 0; i < text.size(); ++i) {
        const int x0 = originX + model.XOfIndex(line, start + i);
        const int x1 = originX + model.XOfIndex(line, start + i + 1);
        if (x0 < 0)
            continue;
        if (x1 > image.width())
            break;
        SCOPED_TRACE("line " + std::to_string(line) + " char " + std::to_string(i));
        // An 'm' must have ink inside its cell less one pixel at each side. Other cells are
        // checked with two pixels off each side, so ink bleeding from a neighbouring 'm' does not
        // count.
        if (text[i] == 'm')
            EXPECT_TRUE(inkIn(x0 + 1, x1 - 1));
        else
            EXPECT_FALSE(inkIn(x0 + 2, x1 - 2));
        ++checked;
    }
    // A line with text must have at least one cell fully inside the image, or the check proved
    // nothing.
    if (!text.empty()) {
        EXPECT_GT(checked, 0);
    }
}

TEST_F(MemoControlTest, PaintsEachVisualLineWhereTheModelPutsIt) {
    struct Case {
        const char* name;
        QFont font;
        bool wrap;
        std::string text;
        int scrollChars;  // horizontal scroll, in 'm' widths
    };
    // The wrapped text mixes tabs, an empty line and a word longer than the 200-pixel width, so
    // wrapping must split within a word as well as at blanks.
    const std::string wrapped =
        "mmm\tmm mmmmm mm mmmmmmmmm mm\tm\r\n\r\nm mmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmm";
    std::string longLine;
    while (longLine.size() < 6000)
        longLine += "mmmm \tmm ";
    const Case cases[] = {
        {"wrapped, fixed pitch", MonoFont(), true, wrapped, 0},
        {"wrapped, proportional", ProportionalFont(), true, wrapped, 0},
        {"long line scrolled sideways", ProportionalFont(), false, longLine, 2500},
    };
    memo_->resize(200, 300);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        memo_->SetEditorFont(c.font);
        // Tab stops are four blanks wide in the current font, which the model needs for its
        // geometry to match the painting.
        Model().SetTabStopWidth(4 * memo_->SpaceWidth());
        Model().SetWordWrap(c.wrap);
        Model().SetScrollBars(c.wrap ? ScrollBarMode::Vertical : ScrollBarMode::Both);
        Model().SetText(c.text);
        // The scroll bar may clamp this value to its maximum; the test asks only that the view
        // ends up scrolled.
        memo_->horizontalScrollBar()->setValue(c.scrollChars * CharWidth());
        // Taking the focus away keeps the caret out of the grabbed image, so a blank cell cannot
        // show its ink.
        memo_->clearFocus();  // no caret in the picture
        const QImage image =
            memo_->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // Text is painted kTextLeft pixels right of the viewport's edge, less the horizontal
        // scroll.
        const int originX = kTextLeft - memo_->horizontalScrollBar()->value();
        if (c.wrap)
            EXPECT_GT(Model().VisualLineCount(), 5u);
        else
            EXPECT_GT(memo_->horizontalScrollBar()->value(), 0);
        // Each visual line is checked at line * LineHeight(), which assumes the view is not
        // scrolled vertically.
        for (std::size_t line = 0; line < Model().VisualLineCount(); ++line)
            ExpectLinePaintedAsModel(image, *memo_, line, originX,
                                     static_cast<int>(line) * LineHeight(), LineHeight());
        // Nothing is painted below the last line.
        const int below = static_cast<int>(Model().VisualLineCount()) * LineHeight();
        for (int y = below; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                ASSERT_EQ(image.pixel(x, y), QColor(Qt::white).rgb()) << x << "," << y;
        }
    }
}

TEST_F(MemoControlTest, AlignedLinesArePaintedAndHitWhereTheyAre) {
    memo_->resize(240, 200);
    Model().SetWordWrap(true);
    Model().SetScrollBars(ScrollBarMode::Vertical);
    // A short line, a long line that wraps at 240 pixels, and another short line; each visual line
    // must sit at its alignment.
    Model().SetText("mm\r\nmmmm mmmm mmmm mmmm mmmm mmmm mmmm mmmm\r\nm");
    for (TAlignment alignment : {TAlignment::taRightJustify, TAlignment::taCenter}) {
        SCOPED_TRACE(static_cast<int>(alignment));
        Model().SetAlignment(alignment);
        memo_->clearFocus();
        const QImage image =
            memo_->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const int width = memo_->viewport()->width();
        // For each visual line, the leftmost and rightmost painted columns within its rows are
        // found.
        for (std::size_t line = 0; line < Model().VisualLineCount(); ++line) {
            const int top = static_cast<int>(line) * LineHeight();
            int left = width;
            int right = -1;
            for (int x = 0; x < width; ++x) {
                for (int y = top; y < top + LineHeight(); ++y) {
                    if (image.pixel(x, y) != QColor(Qt::white).rgb()) {
                        left = std::min(left, x);
                        right = std::max(right, x);
                    }
                }
            }
            ASSERT_GE(right, left) << "line " << line << " painted nothing";
            const int leftGap = left;
            const int rightGap = width - 1 - right;
            // A wrapped segment keeps its trailing blank, so allow one more cell.
            if (alignment == TAlignment::taRightJustify)
                EXPECT_LE(rightGap, kTextLeft + 2 * CharWidth()) << "line " << line;
            else
                EXPECT_LE(std::abs(leftGap - rightGap), 2 * CharWidth()) << "line " << line;
            // A click on the first painted character puts the caret before it.
            QTest::mouseClick(memo_->viewport(), Qt::LeftButton, {},
                              QPoint(left + 1, top + LineHeight() / 2));
            EXPECT_EQ(Model().CaretPos(), Model().LineStart(static_cast<long>(line)))
                << "line " << line;
        }
    }
}

}  // namespace
}  // namespace vell
