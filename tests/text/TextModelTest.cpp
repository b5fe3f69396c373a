/*
 * Tests TextModel, which stores every break as CR LF, keeps lines in blocks and, with word wrap
 * on, splits lines into visual segments measured by a table of per-byte advances. Small cases pin
 * down line and index look-ups, editing, undo, clipboard transfer and observer notifications.
 * Randomized tests then edit long texts and compare every look-up with a plain string or a freshly
 * loaded model, so incremental rewrapping and block cutting must agree with building from scratch.
 */
#include "text/TextModel.h"

#include <gtest/gtest.h>

#include <random>

#include "support/FakeClipboard.h"
#include "text/CaretHelpers.h"

namespace vell {
namespace {

// Counts each observer callback so tests can check how many notifications an operation sends.
class CountingObserver final : public TextModelObserver {
public:
    void TextChanged() override { ++changes; }
    void SelectionChanged() override { ++selections; }
    void RepaintRequested() override { ++repaints; }
    void ScrollCaretRequested() override { ++scrolls; }
    int changes = 0, selections = 0, repaints = 0, scrolls = 0;
};

TEST(TextModel, IndexModelCountsBreaksAsTwoAndSkipsALastEmptyLine) {
    struct Case {
        const char* name;
        std::string text;
        std::size_t lineCount;
        std::size_t length;
    };
    // Each break counts as two characters, and a text ending in a break has no empty last line:
    // "a\r\n" is one line of length 3. Lone breaks are stored as CR LF, so "a\rb\r" grows from 4
    // characters to 6.
    const Case cases[] = {
        {"empty", "", 0, 0},
        {"one letter", "a", 1, 1},
        {"letter and break", "a\r\n", 1, 3},
        {"letter and two breaks", "a\r\n\r\n", 2, 5},
        {"one break", "\r\n", 1, 2},
        {"lone lf becomes crlf", "a\nb", 2, 4},
        {"lone cr becomes crlf", "a\rb\r", 2, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TextModel model;
        model.SetText(c.text);
        EXPECT_EQ(model.LineCount(), c.lineCount);
        EXPECT_EQ(model.TextLength(), c.length);
    }
}

TEST(TextModel, LinesAndIndexes) {
    TextModel model;
    model.SetText("ab\r\ncde\r\n\r\nf");
    EXPECT_EQ(model.LineCount(), 4u);
    EXPECT_EQ(model.LineText(1), "cde");
    EXPECT_EQ(model.LineText(2), "");
    // A line number past the end reads as empty text.
    EXPECT_EQ(model.LineText(9), "");
    EXPECT_EQ(model.LineStart(0), 0u);
    EXPECT_EQ(model.LineStart(1), 4u);
    EXPECT_EQ(model.LineStart(3), 11u);
    EXPECT_EQ(model.LineOfChar(2), 0u);  // the CR of the first break
    EXPECT_EQ(model.LineOfChar(4), 1u);
    EXPECT_EQ(model.LineOfChar(12), 3u);  // the end
    // The arguments are a start and a length: 4 characters from index 1 take b, the break and c.
    EXPECT_EQ(model.TextRange(1, 4), "b\r\nc");
    model.SetSelStart(5);
    // Here -1 gives the start of the line holding the selection start; index 5 is inside "cde", so
    // the result is 4.
    EXPECT_EQ(model.LineStart(-1), 4u);
}

TEST(TextModel, TextWriteReplacesOnlyWhenDifferent) {
    TextModel model;
    CountingObserver observer;
    model.SetObserver(&observer);
    model.SetText("abc");
    EXPECT_EQ(observer.changes, 1);
    model.SetSelStart(3);
    EXPECT_TRUE(model.TypeText("d"));
    EXPECT_TRUE(model.Modified());
    EXPECT_TRUE(model.CanUndo());

    // The typing made the second change. The equal write adds none and leaves the modified flag,
    // undo and caret as they were.
    model.SetText("abcd");  // equal: nothing happens
    EXPECT_EQ(observer.changes, 2);
    EXPECT_TRUE(model.Modified());
    EXPECT_TRUE(model.CanUndo());
    EXPECT_EQ(model.SelStart(), 4u);

    // A different text replaces everything: the modified flag and undo history are cleared and the
    // caret goes to 0.
    model.SetText("x\ny");
    EXPECT_EQ(model.Text(), "x\r\ny");
    EXPECT_FALSE(model.Modified());
    EXPECT_FALSE(model.CanUndo());
    EXPECT_EQ(model.SelStart(), 0u);
    EXPECT_EQ(observer.changes, 3);
}

TEST(TextModel, DeletingOverABreakRemovesBothCharacters) {
    TextModel model;
    model.SetText("a\r\nb");
    // With the caret after the break, one backward delete removes CR and LF together.
    model.SetSelStart(3);
    model.DeleteBackward();
    EXPECT_EQ(model.Text(), "ab");
    model.SetText("a\r\nb");
    model.SetSelStart(1);
    model.DeleteForward();
    EXPECT_EQ(model.Text(), "ab");
    model.SetText("a\r\nb");
    model.SetSelStart(2);  // between CR and LF: moves before the pair
    EXPECT_EQ(model.SelStart(), 1u);
    model.SetSelStart(1);
    model.SetSelLength(1);  // selecting the CR takes the whole break
    EXPECT_EQ(model.SelText(), "\r\n");
}

TEST(TextModel, TextLimitStopsTyping) {
    TextModel model;
    model.SetText("abc");
    model.SetTextLimit(5);
    model.SetSelStart(3);
    // A limit of 5 lets only "de" of "defg" in, yet still reports success. Once the text is full,
    // typing returns false. A limit of 0 means no limit.
    EXPECT_TRUE(model.TypeText("defg"));
    EXPECT_EQ(model.Text(), "abcde");
    EXPECT_FALSE(model.TypeText("x"));
    model.SetTextLimit(0);
    EXPECT_TRUE(model.TypeText("x"));
    EXPECT_EQ(model.Text(), "abcdex");
}

TEST(TextModel, UpdatesNestAndTheOutermostEndRepaints) {
    TextModel model;
    CountingObserver observer;
    model.SetObserver(&observer);
    // Only the outermost EndUpdate repaints, so begin and end calls must balance.
    model.BeginUpdate();
    model.BeginUpdate();
    model.EndUpdate();
    EXPECT_EQ(observer.repaints, 0);
    EXPECT_TRUE(model.UpdatesSuspended());
    model.EndUpdate();
    EXPECT_EQ(observer.repaints, 1);
    EXPECT_FALSE(model.UpdatesSuspended());
}

TEST(TextModel, ClipboardTransfer) {
    TextModel model;
    test::FakeClipboard clipboard;
    model.SetClipboard(&clipboard);
    model.SetText("abc\r\ndef");
    model.SetSelStart(2);
    model.SetSelLength(4);
    model.CutToClipboard();
    EXPECT_EQ(clipboard.text, "c\r\nd");
    EXPECT_EQ(model.Text(), "abef");
    // Pasted text is normalized to CR LF, and the whole paste is one undo step.
    clipboard.SetText("1\n2");
    model.PasteFromClipboard();
    EXPECT_EQ(model.Text(), "ab1\r\n2ef");
    model.Undo();
    EXPECT_EQ(model.Text(), "abef");
}

// Fixed advances: every character 10 pixels, a wrap width of 50 holds five.
class WrappedModel : public ::testing::Test {
protected:
    // A tab stop of 40 with 10-pixel characters means a tab reaches the next multiple of 40
    // pixels.
    void SetUp() override {
        AdvanceTable adv;
        adv.fill(10);
        model.SetAdvances(adv);
        model.SetTabStopWidth(40);
        model.SetWrapWidth(50);
        model.SetWordWrap(true);
    }
    TextModel model;
};

TEST_F(WrappedModel, VisualLinesBreakAfterBlanksOrCutWords) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> lines;
    };
    // In "ab\tcdef", the tab runs from x 20 to 40, and "cdef" would need 40 more past the width of
    // 50, so the segment ends after the tab. A blank may hang past the edge, as in "abcde ", but a
    // sixth letter starts a new segment.
    const Case cases[] = {
        {"breaks after the blank", "aaa bbb ccc", {"aaa ", "bbb ", "ccc"}},
        {"long word cut by characters", "abcdefghijkl", {"abcde", "fghij", "kl"}},
        {"blank hangs at the edge", "abcde fg", {"abcde ", "fg"}},
        {"tab reaches the stop", "ab\tcdef", {"ab\t", "cdef"}},
        {"hard breaks stay", "ab\r\ncdefgh", {"ab", "cdefg", "h"}},
        {"empty line", "\r\nab", {"", "ab"}},
        {"exactly the width", "abcde", {"abcde"}},
        {"one more than the width", "abcdef", {"abcde", "f"}},
        {"a short line with a tab is still measured", "a\tbc", {"a\t", "bc"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        model.SetText(c.text);
        ASSERT_EQ(model.LineCount(), c.lines.size());
        std::size_t index = 0;
        for (std::size_t i = 0; i < c.lines.size(); ++i) {
            EXPECT_EQ(model.LineText(i), c.lines[i]) << "line " << i;
            EXPECT_EQ(model.LineStart(static_cast<long>(i)), index);
            EXPECT_EQ(model.LineOfChar(index), i);
            index += c.lines[i].size();
            // A hard break follows this line in the text, so its two characters are skipped to
            // reach the next line's start; a wrap point adds nothing.
            if (model.CharAt(index) == '\r')
                index += 2;
        }
    }
}

TEST_F(WrappedModel, CaretAtASegmentEndBelongsToTheSegmentItIsShownOn) {
    model.SetText("aaa bbb ccc");
    model.SetSelection(4, 4, /*atSegmentEnd=*/true);
    LineCol pos = GetCaretLineCol(model);
    EXPECT_EQ(pos.line, 1);
    EXPECT_EQ(pos.column, 5);
    model.SetSelection(4, 4);
    pos = GetCaretLineCol(model);
    EXPECT_EQ(pos.line, 2);
    EXPECT_EQ(pos.column, 1);
}

TEST_F(WrappedModel, EditsRewrapAndUnwrappingRestoresHardLines) {
    model.SetText("aaa bbb");
    EXPECT_EQ(model.LineCount(), 2u);
    // Typing five a's into "aaa" makes an eight-letter word, which is cut after five, so "aaaaaaaa
    // bbb" needs three segments.
    model.SetSelStart(3);
    model.TypeText("aaaaa");
    EXPECT_EQ(model.LineText(0), "aaaaa");
    EXPECT_EQ(model.LineCount(), 3u);
    model.SetWordWrap(false);
    EXPECT_EQ(model.LineCount(), 1u);
    EXPECT_EQ(model.LineText(0), "aaaaaaaa bbb");
    // Unwrapped, x follows the advances: index 3 sits at 30. An x of 34 maps to index 3 and 36 to
    // index 4, the nearer edge of the 10-pixel character.
    EXPECT_EQ(model.XOfIndex(0, 3), 30);
    EXPECT_EQ(model.IndexAtX(0, 34), 3u);
    EXPECT_EQ(model.IndexAtX(0, 36), 4u);
}

TEST(GetCaretLineCol, FollowsTheSelectionStartOnTheCaretLine) {
    TextModel model;
    EXPECT_EQ(GetCaretLineCol(model).line, 1);
    EXPECT_EQ(GetCaretLineCol(model).column, 1);
    model.SetText("abc\r\ndefg\r\nhij");
    model.SetSelStart(3);  // after the last character of the first line
    EXPECT_EQ(GetCaretLineCol(model).column, 4);
    EXPECT_EQ(GetCaretLineCol(model).line, 1);
    model.SetSelection(12, 6);  // made backwards from line 3 to line 2
    EXPECT_EQ(GetCaretLineCol(model).line, 2);
    EXPECT_EQ(GetCaretLineCol(model).column, 2);
    model.SetSelection(1, 12);  // forward across breaks: the caret's end
    EXPECT_EQ(GetCaretLineCol(model).line, 3);
    EXPECT_EQ(GetCaretLineCol(model).column, 2);
    // With a selection, TextAtCursor returns the selected text as it stands, breaks included.
    EXPECT_EQ(TextAtCursor(model, WordKind::NonBlank), "bc\r\ndefg\r\nh");
}

// Random edits against a plain string, on texts long enough to span many blocks, with
// and without wrapping, and with tiny blocks so that most edits cross block boundaries;
// every look-up is checked after every edit.
TEST(TextModel, RandomEditsAgreeWithAPlainString) {
    // Blocks of one to four lines make most edits cross block boundaries; the default size checks
    // the usual layout.
    for (const std::size_t blockLines : {std::size_t{1}, std::size_t{2}, std::size_t{3},
                                         std::size_t{4}, TextModel::kDefaultBlockLines})
        for (const bool wrap : {false, true}) {
            SCOPED_TRACE(wrap ? "wrapped" : "unwrapped");
            SCOPED_TRACE(blockLines);
            // A fixed seed gives every run the same edits, so a failure repeats.
            std::mt19937 rng(7);
            TextModel model(blockLines);
            AdvanceTable adv;
            adv.fill(10);
            model.SetAdvances(adv);
            model.SetWrapWidth(wrap ? 60 : 0);
            model.SetWordWrap(wrap);
            std::string reference;
            for (int i = 0; i < 500; ++i)
                reference += "line " + std::to_string(i) + "\r\n";
            model.SetText(reference);
            std::string manyLines;
            for (int i = 0; i < 150; ++i)
                manyLines += "many " + std::to_string(i) + "\r\n";
            const std::string pieces[] = {"",
                                          "x",
                                          "\r\n",
                                          "ab\r\ncd",
                                          "\r\n\r\n\r\n",
                                          "long words here",
                                          manyLines,
                                          manyLines + "tail"};
            for (int step = 0; step < 400; ++step) {
                std::size_t start = rng() % (reference.size() + 1);
                // One edit in three removes up to 699 characters, so large deletions across many
                // blocks are covered.
                std::size_t len = rng() % 3 == 0 ? rng() % 700 : rng() % 4;
                // Both ends are snapped to character places, so neither falls between CR and LF
                // and the model and the string stay comparable.
                start = model.SnapIndex(start, false);
                std::size_t end = model.SnapIndex(std::min(reference.size(), start + len), true);
                const std::string& piece = pieces[rng() % std::size(pieces)];
                model.SetSelection(start, end);
                model.TypeText(piece);
                reference.replace(start, end - start, piece);
                ASSERT_EQ(model.TextLength(), reference.size());
                // The whole text is compared every twentieth step; the length is compared every
                // step.
                if (step % 20 == 0) {
                    ASSERT_EQ(model.Text(), reference);
                }
                const std::size_t probe = model.SnapIndex(rng() % (reference.size() + 1), false);
                const std::size_t line = model.LineOfChar(probe);
                const std::size_t lineStart = model.LineStart(static_cast<long>(line));
                ASSERT_LE(lineStart, probe);
                const std::string text = model.LineText(line);
                // The line found for the probe must start at or before it, hold the same
                // characters as the string at that place, and end at or after it.
                ASSERT_EQ(reference.substr(lineStart, text.size()), text);
                ASSERT_LE(probe, lineStart + text.size());
                if (!wrap) {
                    std::size_t breaks = 0;
                    for (std::size_t at = reference.find('\n'); at != std::string::npos;
                         at = reference.find('\n', at + 1)) {
                        ++breaks;
                    }
                    const bool lastEmpty = reference.empty() || reference.back() == '\n';
                    // Unwrapped, lines are hard lines: the count is the number of LFs plus one,
                    // minus one when the text is empty or ends in a break. "a\r\nb" has one LF and
                    // two lines; "a\r\n" has one LF and one line.
                    ASSERT_EQ(model.LineCount(), breaks + 1 - (lastEmpty ? 1 : 0));
                    ASSERT_EQ(model.LineOfChar(reference.size()), breaks);
                    // The expected start is one past the last LF before the probe, or 0 when there
                    // is none.
                    const std::size_t hardStart = reference.rfind('\n', probe == 0 ? 0 : probe - 1);
                    const std::size_t expected =
                        (probe == 0 || hardStart == std::string::npos) ? 0 : hardStart + 1;
                    ASSERT_EQ(lineStart, expected);
                }
            }
            ASSERT_EQ(model.Text(), reference);
        }
}

// Typing inside one long wrapped line rewraps only from where the breaks can change;
// the result must equal wrapping the new text from scratch.
TEST(TextModel, EditsInALongWrappedLineWrapAsAFreshModelDoes) {
    AdvanceTable adv;
    adv.fill(10);
    // A narrower 'i' makes segments hold different numbers of characters, so break positions
    // depend on the exact text.
    adv[static_cast<unsigned char>('i')] = 4;
    const auto configure = [&adv](TextModel& model) {
        model.SetAdvances(adv);
        model.SetTabStopWidth(40);
        model.SetWrapWidth(120);
        model.SetWordWrap(true);
    };
    std::mt19937 rng(11);
    std::string text;
    const char* words[] = {"iii", "wide", "x", "averyveryverylongword", "\t", "a b"};
    for (int i = 0; i < 300; ++i)
        text += std::string(words[rng() % 6]) + " ";
    TextModel model;
    configure(model);
    model.SetText(text);
    const char* typed[] = {"i", " ", "wwwww", "", "\t", "longerwordhere "};
    for (int step = 0; step < 300; ++step) {
        const std::size_t at = rng() % (text.size() + 1);
        const std::size_t len = std::min<std::size_t>(rng() % 3, text.size() - at);
        const std::string piece = typed[rng() % 6];
        model.LineOfChar(rng() % (text.size() + 1));  // fills the segment cache
        model.SetSelection(at, at + len);
        model.TypeText(piece);
        text.replace(at, len, piece);
        TextModel fresh;
        configure(fresh);
        fresh.SetText(text);
        // Every line start must equal the one a fresh model computes from the same text.
        ASSERT_EQ(model.LineCount(), fresh.LineCount()) << "step " << step;
        for (std::size_t line = 0; line < fresh.LineCount(); ++line) {
            ASSERT_EQ(model.LineStart(static_cast<long>(line)),
                      fresh.LineStart(static_cast<long>(line)))
                << "step " << step << " line " << line;
        }
    }
}

// A break kept from before an edit must still have text after it: deleting the word after
// a tab that had wrapped on its own left a last segment that started at the line's end.
TEST(TextModel, DeletingTheTextAfterAKeptBreakDropsTheBreak) {
    // Value-initialized, every advance is zero except 'a' at 2 and 'x' at 1, against a wrap width
    // of 12.
    AdvanceTable adv{};
    adv[static_cast<unsigned char>('a')] = 2;
    adv[static_cast<unsigned char>('x')] = 1;
    const auto configure = [&adv](TextModel& model) {
        model.SetAdvances(adv);
        model.SetWrapWidth(12);
        model.SetWordWrap(true);
    };
    TextModel model;
    configure(model);
    model.SetText("\r\na\txxxxxx");
    ASSERT_EQ(model.LineCount(), 3u);
    model.SetSelStart(10);
    model.LineOfChar(10);  // the segment cache holds the edited line
    model.DeleteBackward(/*word=*/true);
    TextModel fresh;
    configure(fresh);
    fresh.SetText(model.Text());
    EXPECT_EQ(model.Text(), "\r\na\t");
    ASSERT_EQ(fresh.LineCount(), 2u);
    EXPECT_EQ(model.LineCount(), 2u);
    EXPECT_EQ(model.VisualLineCount(), fresh.VisualLineCount());
    EXPECT_EQ(model.LineText(1), "a\t");
    EXPECT_EQ(model.LineOfChar(4), 1u);
}

// Large replacements across blocks, as tools write back whole texts.
TEST(TextModel, ReplacingManyLinesAcrossBlocks) {
    std::string lines;
    for (int i = 0; i < 200; ++i)
        lines += "line " + std::to_string(i) + "\r\n";
    struct Case {
        const char* name;
        std::size_t from, to;  // lines
        std::string endsWith;
    };
    const Case cases[] = {
        {"middle", 10, 150, ""},
        {"up to the end", 10, 200, "\r\n"},
        {"all", 0, 200, "\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TextModel model;
        model.SetText(lines);
        const std::size_t start = model.LineStart(static_cast<long>(c.from));
        const std::size_t end = model.LineStart(static_cast<long>(c.to));
        model.SetSelection(start, end);
        model.ReplaceSelection(lines);
        std::string expected = lines;
        expected.replace(start, end - start, lines);
        EXPECT_EQ(model.Text(), expected);
        EXPECT_EQ(model.LineCount(), 200 - (c.to - c.from) + 200);
        EXPECT_EQ(model.LineOfChar(expected.size()), model.LineCount());
        EXPECT_EQ(model.LineStart(static_cast<long>(c.from + 199)), start + lines.size() - 10);
    }
}

// A write of the same length is copied into the blocks in place when the breaks still
// fall on the block boundaries; lines inside blocks may move.
TEST(TextModel, SameLengthTextWritesKeepLinesRight) {
    std::string lines;
    for (int i = 0; i < 200; ++i)
        lines += "line " + std::to_string(i % 10) + "\r\n";
    TextModel model;
    model.SetText(lines);
    std::string upper = lines;
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    model.SetText(upper);
    EXPECT_EQ(model.Text(), upper);
    std::string moved = upper;
    moved.replace(4, 4, "\r\n\r\n");  // lines inside the first block change
    model.SetText(moved);
    EXPECT_EQ(model.Text(), moved);
    EXPECT_EQ(model.LineText(0), "LINE");
    EXPECT_EQ(model.LineText(1), "");
    EXPECT_EQ(model.LineText(2), "LINE 1");
    EXPECT_EQ(model.LineCount(), 201u);
    std::string shifted = moved;
    const std::size_t boundary = 64 * 8;  // the first block's end
    // The break at the first block's end becomes letters, and a new break is written 12 bytes
    // earlier, so lines no longer end on the boundary. The empty line at boundary - 10 must still
    // be found where it begins, and the line count stays 201.
    shifted.replace(boundary - 2, 2, "xy");
    shifted.replace(boundary - 12, 2, "\r\n");
    model.SetText(shifted);
    EXPECT_EQ(model.Text(), shifted);
    EXPECT_EQ(model.LineStart(static_cast<long>(model.LineOfChar(boundary - 10))), boundary - 10);
    EXPECT_EQ(model.LineCount(), 201u);
}

// A same-length write that puts many more breaks into a block cuts it again (debug
// builds check that no block holds more than twice its lines).
TEST(TextModel, SameLengthWriteWithManyMoreBreaksCutsTheBlock) {
    TextModel model(2);
    const std::string lines = "aaaaaaaaaa\r\nbbbbbbbbbb\r\ncccccccccc\r\ndddddddddd";
    model.SetText(lines);
    std::string broken = lines;
    broken.replace(2, 6, "\r\n\r\n\r\n");  // the first block goes from 2 lines to 5
    model.SetText(broken);
    EXPECT_EQ(model.Text(), broken);
    EXPECT_EQ(model.LineCount(), 7u);
    // The lines now read "aa", two empty lines, "aa", then the b, c and d lines: 7 in all, the
    // fourth starting at 2 + 6 = 8.
    EXPECT_EQ(model.LineStart(3), 8u);
    EXPECT_EQ(model.LineText(4), "bbbbbbbbbb");
    EXPECT_EQ(model.LineOfChar(broken.size()), 6u);
}

TEST(TextModel, ChunkedLoadEqualsTextWrite) {
    const std::string source =
        "a\rb\r\nc\n\r\n" + std::string(300, 'x') + "\r" + std::string(200, '\n') + "end\r";
    // Chunks of 1 and 2 bytes split CR LF pairs across reads, so a CR at the end of one read may
    // be followed by an LF at the start of the next.
    for (const std::size_t chunk : {1u, 2u, 7u, 4096u}) {
        SCOPED_TRACE(chunk);
        TextModel loaded;
        std::size_t pos = 0;
        // The reader copies at most capacity bytes, returns how many it wrote, and returns 0 once
        // the source is used up.
        loaded.LoadText([&](char* buffer, std::size_t capacity) {
            const std::size_t n = std::min({chunk, capacity, source.size() - pos});
            source.copy(buffer, n, pos);
            pos += n;
            return n;
        });
        TextModel written;
        written.SetText(source);
        EXPECT_EQ(loaded.Text(), written.Text());
        EXPECT_EQ(loaded.LineCount(), written.LineCount());
        EXPECT_EQ(loaded.LineStart(150), written.LineStart(150));
        // Loading gives a fresh text, not an edit, so the model is not marked modified.
        EXPECT_FALSE(loaded.Modified());
    }
}

}  // namespace
}  // namespace vell
