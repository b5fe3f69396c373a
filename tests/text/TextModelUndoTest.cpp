#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "support/FakeClipboard.h"
#include "text/TextModel.h"
#include "text/UndoStepScope.h"

namespace vell {
namespace {

struct Sel {
    std::size_t anchor, caret;
    bool operator==(const Sel&) const = default;
};

Sel SelectionOf(const TextModel& model) {
    return {model.Anchor(), model.CaretPos()};
}

void Type(TextModel& model, std::string_view text) {
    for (char c : text)
        model.TypeText(std::string(1, c));
}

// Every kind of user action is one step: undo brings back the text and selection before
// it, redo the text and selection after it, and Modified follows the saved state.
TEST(TextModelUndo, EachActionIsOneStepThatUndoAndRedoRestoreExactly) {
    test::FakeClipboard clipboard;
    struct Case {
        const char* name;
        std::string text;
        Sel sel;
        std::function<void(TextModel&)> action;
        std::string want;
    };
    const Case cases[] = {
        {"typed run", "ab", {2, 2}, [](TextModel& m) { Type(m, "cd"); }, "abcd"},
        {"backspace over a break",
         "a\r\nb",
         {3, 3},
         [](TextModel& m) { m.DeleteBackward(); },
         "ab"},
        {"ctrl+backspace", "one two", {7, 7}, [](TextModel& m) { m.DeleteBackward(true); }, "one "},
        {"delete a selection", "abcdef", {4, 1}, [](TextModel& m) { m.DeleteForward(); }, "aef"},
        {"cut", "abcdef", {1, 3}, [](TextModel& m) { m.CutToClipboard(); }, "adef"},
        {"paste over a selection",
         "abcdef",
         {1, 3},
         [](TextModel& m) { m.PasteFromClipboard(); },
         "aP\r\nQdef"},
        {"replace selection",
         "abc",
         {0, 3},
         [](TextModel& m) { m.ReplaceSelection("x\ny"); },
         "x\r\ny"},
        {"set line text",
         "one\r\ntwo",
         {1, 1},
         [](TextModel& m) { m.SetLineText(1, "2"); },
         "one\r\n2"},
        {"whole text change",
         "b\r\na\r\n",
         {3, 4},
         [](TextModel& m) { m.ChangeText("a\r\nb\r\n"); },
         "a\r\nb\r\n"},
        {"many edits in one step",
         "a\r\nb\r\nc",
         {0, 7},
         [](TextModel& m) {
             UndoStepScope step(m);
             for (std::size_t line = 0; line < 3; ++line)
                 m.SetLineText(line, "  " + m.LineText(line));
             m.SetSelection(2, 9);
         },
         "  a\r\n  b\r\n  c"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clipboard.SetText("P\nQ");
        TextModel model(/*blockLines=*/1);
        model.SetClipboard(&clipboard);
        model.SetText(c.text);
        model.SetSelection(c.sel.anchor, c.sel.caret);
        c.action(model);
        ASSERT_EQ(model.Text(), c.want);
        const Sel after = SelectionOf(model);
        EXPECT_TRUE(model.Modified());

        model.Undo();
        EXPECT_EQ(model.Text(), c.text);
        EXPECT_EQ(SelectionOf(model), c.sel);
        EXPECT_FALSE(model.Modified());
        EXPECT_FALSE(model.CanUndo());
        EXPECT_TRUE(model.CanRedo());

        model.Redo();
        EXPECT_EQ(model.Text(), c.want);
        EXPECT_EQ(SelectionOf(model), after);
        EXPECT_TRUE(model.Modified());
        EXPECT_FALSE(model.CanRedo());
    }
}

// What one Undo takes back of a typed run: the texts after each successive undo.
TEST(TextModelUndo, TypedRunsBreakAtWordsCaretMovesAndPauses) {
    struct Case {
        const char* name;
        std::function<void(TextModel&)> typing;
        std::vector<std::string> afterEachUndo;
    };
    const Case cases[] = {
        {"a word and its blank are one step", [](TextModel& m) { Type(m, "ab cd"); }, {"ab ", ""}},
        {"a typed break stays with its word",
         [](TextModel& m) { Type(m, "ab\rcd"); },
         {"ab\r\n", ""}},
        {"a caret move ends the run",
         [](TextModel& m) {
             Type(m, "ab");
             m.SetSelStart(0);
             m.SetSelStart(2);
             Type(m, "c");
         },
         {"ab", ""}},
        {"a pause ends the run",
         [](TextModel& m) {
             Type(m, "ab");
             m.EndTypingRun();
             Type(m, "c");
         },
         {"ab", ""}},
        {"overwriting typing is one run",
         [](TextModel& m) {
             m.SetText("wxyz");
             for (char c : std::string("ab")) {
                 m.SetSelLength(1);  // what overwrite mode does before each key
                 m.TypeText(std::string(1, c));
             }
         },
         {"wxyz"}},
        {"a paste is a step of its own",
         [](TextModel& m) {
             Type(m, "ab");
             m.PasteFromClipboard();
             Type(m, "c");
         },
         {"abP", "ab", ""}},
        {"a delete ends the run",
         [](TextModel& m) {
             Type(m, "abc");
             m.DeleteBackward();
             Type(m, "d");
         },
         {"ab", "abc", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::FakeClipboard clipboard;
        clipboard.SetText("P");
        TextModel model;
        model.SetClipboard(&clipboard);
        c.typing(model);
        for (const std::string& want : c.afterEachUndo) {
            ASSERT_TRUE(model.CanUndo());
            model.Undo();
            EXPECT_EQ(model.Text(), want);
        }
        EXPECT_FALSE(model.CanUndo());
    }
}

TEST(TextModelUndo, ModifiedFollowsTheSavedStateAndANewChangeDropsRedo) {
    TextModel model;
    model.SetText("a");
    model.SetSelStart(1);
    model.TypeText("b");
    model.SetModified(false);  // saved as "ab"
    model.DeleteBackward();
    EXPECT_TRUE(model.Modified());
    model.Undo();
    EXPECT_FALSE(model.Modified());
    model.Undo();
    EXPECT_TRUE(model.Modified());  // "a" was never saved
    model.Redo();
    EXPECT_FALSE(model.Modified());

    model.Undo();            // back at "a"
    model.DeleteBackward();  // a new change: the saved "ab" cannot come back
    EXPECT_FALSE(model.CanRedo());
    model.Undo();
    EXPECT_EQ(model.Text(), "a");
    EXPECT_TRUE(model.Modified());

    model.SetText("fresh");  // a whole-text write forgets everything
    EXPECT_FALSE(model.CanUndo());
    EXPECT_FALSE(model.Modified());
}

TEST(TextModelUndo, UndoAndRedoWaitWhileAStepIsOpen) {
    TextModel model;
    model.SetText("ab");
    model.SetSelStart(2);
    model.TypeText("c");
    model.BeginUndoStep();
    model.ReplaceSelection("d");
    model.Undo();
    EXPECT_EQ(model.Text(), "abcd");
    model.EndUndoStep();
    model.Undo();
    EXPECT_EQ(model.Text(), "abc");
}

TEST(TextModelUndo, TheCapDropsTheOldestStepsFirst) {
    TextModel model;
    model.SetHistoryFloor(4096);
    model.SetText("");
    model.SetModified(false);
    const std::string chunk(1000, 'x');
    for (int i = 0; i < 10; ++i) {
        model.ReplaceSelection(chunk);  // each step keeps little...
        model.SelectAll();
        model.ReplaceSelection("y");  // ...this one keeps all it replaced
        model.SetSelStart(model.TextLength());
    }
    const EditHistory& history = model.History();
    EXPECT_GT(history.DroppedSteps(), 0u);
    EXPECT_LE(history.Bytes(), 4096u);
    EXPECT_EQ(history.UndoCount() + history.DroppedSteps(), 20u);
    // The steps kept still undo in order; the oldest state is gone, and with it the saved one.
    while (model.CanUndo())
        model.Undo();
    EXPECT_NE(model.Text(), "");
    EXPECT_TRUE(model.Modified());
}

/// Lines of varied lengths, in a text past the size where edits move whole blocks.
std::string BigText(std::size_t lines) {
    std::string text;
    for (std::size_t i = 0; i < lines; ++i)
        text += std::to_string((i * 7919) % 100003) + std::string(i % 13, '-') + "\r\n";
    return text;
}

/// The model's lines agree with a model built from the same text from scratch.
void ExpectSameLines(const TextModel& model, const std::string& text) {
    TextModel fresh;
    fresh.SetText(text);
    ASSERT_EQ(model.Text(), text);
    ASSERT_EQ(model.LineCount(), fresh.LineCount());
    for (std::size_t line = 0; line < fresh.LineCount(); line += 997) {
        EXPECT_EQ(model.LineStart(static_cast<long>(line)),
                  fresh.LineStart(static_cast<long>(line)));
        EXPECT_EQ(model.LineText(line), fresh.LineText(line));
    }
    EXPECT_EQ(model.LineOfChar(text.size()), fresh.LineOfChar(text.size()));
}

// Large changes take blocks out of the text and put them back rather than copying: the
// history costs about what changed, and the lines stay right.
TEST(TextModelUndo, LargeChangesShareBlocksWithTheHistory) {
    for (std::size_t blockLines : {std::size_t{3}, TextModel::kDefaultBlockLines}) {
        SCOPED_TRACE(blockLines);
        const std::string original = BigText(40000);
        std::vector<std::string> lines;
        for (std::size_t pos = 0; pos < original.size();) {
            const std::size_t end = original.find("\r\n", pos) + 2;
            lines.push_back(original.substr(pos, end - pos));
            pos = end;
        }
        std::sort(lines.begin(), lines.end());
        std::string sorted;
        for (const std::string& line : lines)
            sorted += line;

        TextModel model(blockLines);
        model.SetText(original);
        model.ChangeText(sorted);
        ExpectSameLines(model, sorted);
        // Each kept piece costs a little beside its text; with tiny blocks that shows.
        const std::size_t perPiece = blockLines == TextModel::kDefaultBlockLines ? 10 : 1;
        EXPECT_LT(model.History().Bytes(), original.size() + original.size() / perPiece);

        model.Undo();
        ExpectSameLines(model, original);
        model.Redo();
        ExpectSameLines(model, sorted);
        model.Undo();

        // A change in the middle of the text, keeping its ends, as Replace All does.
        const std::size_t from = original.size() / 3 + 1;
        const std::size_t length = original.size() / 3;
        std::string replaced = original;
        replaced.replace(from, length, std::string(length / 2, 'r'));
        model.SetSelection(from, from + length);
        model.ReplaceSelection(std::string(length / 2, 'r'));
        ExpectSameLines(model, replaced);
        EXPECT_LT(model.History().Bytes(), length + length / perPiece);
        model.Undo();
        ExpectSameLines(model, original);
        EXPECT_EQ(SelectionOf(model), (Sel{from, from + length}));
        model.Redo();
        ExpectSameLines(model, replaced);
    }
}

TEST(TextModelUndo, TypingInABigTextKeepsOnlyWhatWasTyped) {
    TextModel model;
    model.SetText(BigText(20000));
    model.SetSelStart(model.TextLength() / 2);
    Type(model, "hello world, again and again");
    EXPECT_LT(model.History().Bytes(), 4096u);
}

}  // namespace
}  // namespace vell
