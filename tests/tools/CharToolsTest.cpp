/*
 * Tests the text tools that act on a TextModel: case changes, the symbol table, byte frequency
 * lists, go-to-line, page reordering, time and date insertion and word-wrap toggling. Most tests
 * are table-driven, and SCOPED_TRACE attaches each row's name to any failure it causes. The pure
 * helpers (ChangeCaseInPlace, SymbolCellSide, CountBytes, MovedPageOrder, TimeDateText) are
 * checked on plain values. The command forms are checked through what they leave in the model's
 * text, selection, modified flag and view settings.
 */
#include <gtest/gtest.h>

#include "FakeLocale.h"
#include "text/TextModel.h"
#include "tools/ChangeCase.h"
#include "tools/CharStatistics.h"
#include "tools/GoToLine.h"
#include "tools/MovePage.h"
#include "tools/SymbolTable.h"
#include "tools/TimeDate.h"
#include "tools/WordWrap.h"

namespace vell {
namespace {

// Title case raises only the first character of each word and leaves the rest as it is, so "wORLD"
// becomes "WORLD". Words are separated by space, tab, CR, LF, vertical tab and form feed, but not
// by a hyphen or by \xa0. A digit also starts a word, which is why "st" stays lower case in "1st".
// A high-byte first character is left alone by Title even where Upper would change it, and Toggle
// swaps only ASCII letters.
TEST(ChangeCase, Transforms) {
    struct Case {
        const char* name;
        CaseChange change;
        std::string text;
        std::string result;
    };
    const Case cases[] = {
        {"upper, code page letters", CaseChange::Upper, "h\xe9llo \x9c\xff\xf7 1-\x9a",
         "H\xc9LLO \x8c\x9f\xf7 1-\x8a"},
        {"lower, code page letters", CaseChange::Lower, "H\xc9LLO \x8c\x9f\xd7 1-\x8a",
         "h\xe9llo \x9c\xff\xd7 1-\x9a"},
        {"title keeps the rest of a word", CaseChange::Title, "hello  wORLD", "Hello  WORLD"},
        {"title, hyphen is inside a word", CaseChange::Title, "x-ray", "X-ray"},
        {"title, tab and break separate words", CaseChange::Title,
         "a\tb\r\nc\x0b"
         "d\x0c"
         "e",
         "A\tB\r\nC\x0b"
         "D\x0c"
         "E"},
        {"title, accented start stays", CaseChange::Title,
         "\xe9"
         "clair",
         "\xe9"
         "clair"},
        {"title, no-break space is no separator", CaseChange::Title,
         "a\xa0"
         "b",
         "A\xa0"
         "b"},
        {"title, digits start words too", CaseChange::Title, "1st place", "1st Place"},
        {"toggle", CaseChange::Toggle, "aBc", "AbC"},
        {"toggle leaves high letters", CaseChange::Toggle, "\xe9\xc9z[`@", "\xe9\xc9Z[`@"},
        {"empty", CaseChange::Title, "", ""},
    };
    // The row's text is copied because ChangeCaseInPlace rewrites its argument.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string text = c.text;
        ChangeCaseInPlace(text, c.change);
        EXPECT_EQ(text, c.result);
    }
}

// SetText leaves the model unmodified, so the later Modified check shows that ChangeCase with no
// selection went through an edit of the whole text.
TEST(ChangeCase, WholeTextIsMarkedModified) {
    TextModel memo;
    memo.SetText("ab\r\ncd");
    ASSERT_FALSE(memo.Modified());
    ChangeCase(memo, CaseChange::Upper);
    EXPECT_EQ(memo.Text(), "AB\r\nCD");
    EXPECT_TRUE(memo.Modified());
}

TEST(ChangeCase, WholeTextLongerThanAPiece) {
    // Word starts right at and after the 64 KiB piece boundaries.
    std::string text(65535, 'x');
    // The offsets work out as follows: the space is at 65535, 'a' at 65536, the tab at 65538 and
    // 'c' at 65539. The y run ends at 131070 and the space at 131071 puts 'e' exactly at the
    // second boundary, 131072, which is size() - 2.
    text += " ab\tcd" + std::string(65530, 'y') + " ef";
    TextModel memo;
    memo.SetText(text);
    ChangeCase(memo, CaseChange::Title);
    std::string expected = text;
    expected[0] = 'X';
    expected[65536] = 'A';
    expected[65539] = 'C';
    expected[expected.size() - 2] = 'E';
    EXPECT_EQ(memo.Text(), expected);
}

// Only the selected "two" changes, and the caret lands after the replacement at 4 + 3 = 7 with
// nothing selected.
TEST(ChangeCase, SelectionOnlyReplacesTheSelection) {
    TextModel memo;
    memo.SetText("one two three");
    memo.SetSelStart(4);
    memo.SetSelLength(3);
    ChangeCase(memo, CaseChange::Upper);
    EXPECT_EQ(memo.Text(), "one TWO three");
    EXPECT_EQ(memo.SelStart(), 7u);
    EXPECT_EQ(memo.SelLength(), 0u);
}

// The cell side is the larger of line height and widest character plus twice the margin: max(16,
// 11) + 2*2 = 20, max(16, 23) + 4 = 27, 52 + 8 = 60, and 13 + 0 = 13.
TEST(SymbolTable, CellsAndGridFollowTheFontMetrics) {
    struct Case {
        const char* name;
        int lineHeight;
        int widest;
        int margin;
        int side;
    };
    const Case cases[] = {
        {"line taller than the widest character", 16, 11, 2, 20},
        {"a wide character wins", 16, 23, 2, 27},
        {"large font at scale factor 2", 40, 52, 4, 60},
        {"no margin", 13, 13, 0, 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SymbolCellSide(c.lineHeight, c.widest, c.margin), c.side);
    }
    // The grid is 16 cells wide and 14 cells high, plus twice the second argument on each axis.
    EXPECT_EQ(SymbolGridSize(20, 1), (SymbolGridExtent{16 * 20 + 2, 14 * 20 + 2}));
    EXPECT_EQ(SymbolGridSize(27, 0), (SymbolGridExtent{16 * 27, 14 * 27}));
}

// Cells run row by row from code 32, 16 per row: (1, 2) is 32 + 2*16 + 1 = 65 = 'A', and the last
// cell of row 13 is 32 + 224 - 1 = 255.
TEST(SymbolTable, GridAndControlList) {
    EXPECT_EQ(SymbolAt(0, 0), 32);
    EXPECT_EQ(SymbolAt(1, 2), 'A');
    EXPECT_EQ(SymbolAt(kSymbolColumns - 1, kSymbolRows - 1), 255);
    const auto& entries = ControlCharacterEntries();
    // Entry i describes control code i + 1 and starts with that number and a space, so entries[30]
    // is code 31.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::string code = std::to_string(i + 1);
        EXPECT_EQ(entries[i].substr(0, code.size() + 1), code + " ") << entries[i];
    }
    EXPECT_EQ(entries[8], "9     Horz. tab  (HT) [Ctrl-I]");
    EXPECT_EQ(entries[30], "31    Unit separator (US) [      ]");
}

// Overwrite mode replaces the next character but never a line break: at the end of a line it
// inserts before the CR LF, and at the end of the text it appends. A selection is replaced in
// either mode.
TEST(SymbolTable, InsertSymbol) {
    struct Case {
        const char* name;
        std::string text;
        std::size_t selStart;
        std::size_t selLength;
        bool insertMode;
        std::string result;
    };
    const Case cases[] = {
        {"insert mode inserts", "abc", 1, 0, true, "aXbc"},
        {"overwrite replaces the next character", "abc", 1, 0, false, "aXc"},
        {"overwrite with a selection replaces it", "abc", 0, 2, false, "Xc"},
        {"overwrite at the end of a line keeps the break", "ab\r\ncd", 2, 0, false, "abX\r\ncd"},
        {"overwrite at the end of the text appends", "ab", 2, 0, false, "abX"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextModel memo;
        memo.SetText(c.text);
        memo.SetSelStart(c.selStart);
        memo.SetSelLength(c.selLength);
        InsertSymbol(memo, 'X', c.insertMode);
        EXPECT_EQ(memo.Text(), c.result);
    }
    // An empty model with the caret at 0 accepts a control character such as a tab.
    TextModel memo;
    InsertSymbol(memo, '\t', true);
    EXPECT_EQ(memo.Text(), "\t");
}

// Each entry puts the code right-aligned in three places, four spaces, the character, four spaces,
// then the count unpadded. Entries are ordered by code and NUL is left out. CR and LF show as a
// blank in the character slot.
TEST(CharStatistics, Layout) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> entries;
    };
    const Case cases[] = {
        {"ordered by code", "baa", {" 97    a    2", " 98    b    1"}},
        {"empty", "", {}},
        {"NUL is never listed", std::string("a\0\0", 3), {" 97    a    1"}},
        {"line break gives blank characters",
         "A\r\nA\r\nA",
         {" 10         2", " 13         2", " 65    A    3"}},
        {"three-digit code and a big count", std::string(1234, '\xe9'), {"233    \xe9    1234"}},
        {"space", " ", {" 32         1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CharFrequencyEntries(CountBytes(c.text)), c.entries);
    }
}

TEST(CharStatistics, CountsEveryByteValue) {
    std::string all;
    for (int round = 0; round < 3; ++round) {
        for (int c = 0; c < 256; ++c)
            all += static_cast<char>(c);
    }
    // Dropping the first byte removes one NUL, so code 0 counts 2 and every other code counts 3
    // over the 767 bytes.
    const ByteCounts counts = CountBytes(all.substr(1));  // odd length, tail loop too
    EXPECT_EQ(counts[0], 2u);
    for (int c = 1; c < 256; ++c)
        EXPECT_EQ(counts[c], 3u) << c;
}

// With no selection the whole text is counted; with one, only the selected bytes are.
TEST(CharStatistics, SelectionOrWholeText) {
    TextModel memo;
    memo.SetText("aab");
    EXPECT_EQ(CharFrequencyEntries(memo).size(), 2u);
    memo.SetSelStart(2);
    memo.SetSelLength(1);
    EXPECT_EQ(CharFrequencyEntries(memo), std::vector<std::string>{" 98    b    1"});

    // A page longer than the pieces it is counted in.
    memo.SetText("b" + std::string(150000, 'a') + "b");
    // The text is 150002 bytes, and only the two outer 'b's differ from the run of 'a'.
    EXPECT_EQ(CharFrequencyEntries(memo),
              (std::vector<std::string>{" 97    a    150000", " 98    b    2"}));
    memo.SetSelStart(1);
    memo.SetSelLength(140000);
    // The selection from 1 of length 140000 covers only 'a's, so 'b' drops out.
    EXPECT_EQ(CharFrequencyEntries(memo), std::vector<std::string>{" 97    a    140000"});
}

TEST(GoToLine, RangeAndTarget) {
    struct Case {
        const char* name;
        std::string text;
        int last;
        int entered;
        std::size_t caret;
    };
    const Case cases[] = {
        {"last line", "a\r\nbb\r\nc", 3, 3, 7},
        {"zero gives line 1", "a\r\nbb\r\nc", 3, 0, 0},
        {"beyond gives the last line", "a\r\nbb\r\nc", 3, 7, 7},
        {"final break adds an empty line", "a\r\nbb\r\n", 3, 3, 7},
        {"empty text", "", 1, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextModel memo;
        memo.SetText(c.text);
        memo.SetSelStart(1);
        memo.SetSelLength(c.text.empty() ? 0 : 1);
        EXPECT_EQ(GetGoToLineRange(memo).last, c.last);
        GoToLine(memo, c.entered);
        EXPECT_EQ(memo.SelStart(), c.caret);
        EXPECT_EQ(memo.SelLength(), 0u);
    }
    TextModel memo;
    memo.SetText("a\r\nbb\r\nc");
    memo.SetSelStart(5);
    EXPECT_EQ(GetGoToLineRange(memo).current, 2);
}

// Each order lists the original page indices in their new positions after page from moves to slot
// to. A target past the end is treated as the last slot.
TEST(MovePage, Order) {
    struct Case {
        const char* name;
        std::size_t count;
        std::size_t from;
        std::size_t to;
        std::vector<std::size_t> order;
    };
    const Case cases[] = {
        {"second of three to the end", 3, 1, 2, {0, 2, 1}},
        {"last to the front", 4, 3, 0, {3, 0, 1, 2}},
        {"first one step right", 4, 0, 1, {1, 0, 2, 3}},
        {"to its own place", 3, 1, 1, {0, 1, 2}},
        {"beyond the end", 3, 0, 9, {1, 2, 0}},
        {"single page", 1, 0, 0, {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MovedPageOrder(c.count, c.from, c.to), c.order);
    }
    // Moving is offered for two pages but not for one.
    EXPECT_FALSE(MovePageEnabled(1));
    EXPECT_TRUE(MovePageEnabled(2));
}

// The expected strings come from the fake locale. Each pairs a time part and a date part joined by
// two spaces, and the short command yields a different pair than the long one.
TEST(TimeDate, ShortCommandGivesTheLongFormats) {
    test::FakeLocale locale;
    const std::chrono::system_clock::time_point moment{std::chrono::seconds(1000)};
    EXPECT_EQ(TimeDateText(locale, TimeDateCommand::ShortFormat, moment), "TIME:1000  DATE:1000");
    EXPECT_EQ(TimeDateText(locale, TimeDateCommand::LongFormat, moment), "time:1000  date:1000");

    TextModel memo;
    memo.SetText("abc");
    memo.SetSelStart(1);
    memo.SetSelLength(1);
    // The inserted text replaces the selected "b".
    InsertTimeDate(memo, locale, TimeDateCommand::LongFormat, moment);
    EXPECT_EQ(memo.Text(), "atime:1000  date:1000c");
}

// Turning wrap on returns true, leaves only the vertical scroll bar and applies the passed tab
// stop width. The caret stays at the selection start, but the selection is dropped. Turning wrap
// off returns false and restores both scroll bars without moving the caret.
TEST(WordWrap, TogglesAndKeepsCaretAndTabStops) {
    TextModel memo;
    memo.SetText("one two three four\r\nfive");
    memo.SetWordWrap(false);
    memo.SetSelStart(4);
    memo.SetSelLength(3);
    EXPECT_TRUE(ToggleWordWrap(memo, 40));
    EXPECT_TRUE(memo.WordWrap());
    EXPECT_EQ(memo.ScrollBars(), ScrollBarMode::Vertical);
    EXPECT_EQ(memo.TabStopWidth(), 40);
    EXPECT_EQ(memo.SelStart(), 4u);
    EXPECT_EQ(memo.SelLength(), 0u);

    EXPECT_FALSE(ToggleWordWrap(memo, 40));
    EXPECT_EQ(memo.ScrollBars(), ScrollBarMode::Both);
    EXPECT_EQ(memo.SelStart(), 4u);
}

}  // namespace
}  // namespace vell
