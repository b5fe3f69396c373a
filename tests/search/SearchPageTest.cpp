/*
 * Tests SearchPage, which finds or replaces the text in FindOptions across the pages given by a
 * SearchPages source and reports through the prompts fake. FakePages holds one TextModel per page,
 * each watched by a Recorder. It logs which controls were fetched, which page was activated and
 * the busy cursor state, and it can hand out a failing FakeTextControl instead. Search bundles
 * pages, prompts and options, and Run starts SearchPage on one page. Each test then reads
 * selections, text, the prompts shown and the recorder counts.
 */
#include <gtest/gtest.h>

#include <deque>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "FakeTextControl.h"
#include "search/SearchPage.h"
#include "support/FakePrompts.h"
#include "text/TextModel.h"

namespace vell {
namespace {

/// Counts what a page's text control is told to do.
class Recorder final : public TextModelObserver {
public:
    // Counts only text changes and repaint requests. Selection and scroll notices are ignored.
    void TextChanged() override { ++changes; }
    void SelectionChanged() override {}
    void RepaintRequested() override { ++repaints; }
    void ScrollCaretRequested() override {}
    int changes = 0;
    int repaints = 0;
};

struct Page {
    TextModel model;
    Recorder recorder;
};

class FakePages final : public SearchPages {
public:
    // A deque keeps each Page at a fixed address as more are added, so the observer pointer given
    // to each model stays valid.
    explicit FakePages(const std::vector<std::string>& texts) {
        for (const auto& text : texts) {
            Page& page = pages.emplace_back();
            page.model.SetText(text);
            page.model.SetObserver(&page.recorder);
        }
        hidden.assign(pages.size(), false);
    }
    int PageCount() const override { return static_cast<int>(pages.size()); }
    bool IsTabVisible(int page) const override { return !hidden[page]; }
    // Every fetch is logged. When failing is set, every page returns that one control.
    TextControl& Control(int page) override {
        visited.push_back(page);
        return failing ? static_cast<TextControl&>(*failing) : pages[page].model;
    }
    void ActivatePage(int page) override { active = page; }
    void SetBusyCursor(bool busy) override {
        busyCursor = busy;
        if (busy)
            ++busyShown;
    }

    std::deque<Page> pages;
    std::vector<bool> hidden;
    std::vector<int> visited;
    int active = -1;
    bool busyCursor = false;
    int busyShown = 0;
    test::FakeTextControl* failing = nullptr;
};

struct Search {
    FakePages pages;
    test::FakePrompts prompts;
    FindOptions options;

    explicit Search(std::vector<std::string> texts) : pages(std::move(texts)) {}
    TextModel& page(int i = 0) { return pages.pages[i].model; }
    Recorder& recorder(int i = 0) { return pages.pages[i].recorder; }
    void Run(SearchMode mode, int page = 0) {
        SearchPage(pages, prompts, options, mode, page, page);
    }
    // Counts only messages equal to the not-found text for the current options, so confirmation
    // prompts are left out.
    std::size_t NotFoundCount() const {
        std::size_t n = 0;
        for (const auto& shown : prompts.shown)
            n += shown.text == NotFoundMessage(options);
        return n;
    }
};

using Span = std::pair<std::size_t, std::size_t>;  // start, end

// Spans hold start and end, so Sel(2, 2) is {2, 4}.
Span Sel(std::size_t start, std::size_t length) {
    return {start, start + length};
}

Span SelOf(const TextControl& control) {
    const Selection sel = control.GetSelection();
    return {sel.start, sel.end};
}

// The second search starts after the first match ends. The third finds nothing past 6 and shows
// one information message. In "aaaa" the second "aa" is found at 2, not 1, so matches do not
// overlap.
TEST(SearchPageFind, EachSearchContinuesAfterTheSelection) {
    Search s({"xxabab"});
    s.options.FindEditText = "ab";
    s.Run(SearchMode::Find);
    EXPECT_EQ(SelOf(s.page()), Sel(2, 2));
    EXPECT_EQ(s.pages.active, 0);
    s.Run(SearchMode::Find);
    EXPECT_EQ(SelOf(s.page()), Sel(4, 2));
    s.Run(SearchMode::Find);
    ASSERT_EQ(s.prompts.shown.size(), 1u);
    EXPECT_EQ(s.prompts.shown[0].kind, MessageKind::Information);
    EXPECT_EQ(s.prompts.shown[0].text, "Search string 'ab' not found.");

    Search overlap({"aaaa"});
    overlap.options.FindEditText = "aa";
    overlap.Run(SearchMode::Find);
    EXPECT_EQ(SelOf(overlap.page()), Sel(0, 2));
    overlap.Run(SearchMode::Find);
    EXPECT_EQ(SelOf(overlap.page()), Sel(2, 2));
}

// The search string is 5 bytes, so each match selects 5. Starting at 1 finds the match at 6. With
// match case on and a start of 0, the match is still at 6.
TEST(SearchPageFind, FoldsAccentedLettersThroughTheCodePage) {
    Search s({"na\xEFve NA\xCFVE"});
    s.options.FindEditText = "NA\xCFVE";
    s.page().SetSelStart(1);
    s.Run(SearchMode::Find);
    EXPECT_EQ(SelOf(s.page()), Sel(6, 5));
    s.options.FindMatchCase = true;
    s.page().SetSelStart(0);
    s.Run(SearchMode::Find);
    EXPECT_EQ(SelOf(s.page()), Sel(6, 5));
}

// "72 105" is read as character codes, and once converted it matches at 3. A code too large to
// convert gives the not-found message, which quotes the text as typed.
TEST(SearchPageFind, AsciiCodesSearchTheConvertedTextAndReportTheTyped) {
    Search s({"Oh Hi"});
    s.options.FindAsciiCodes = true;
    s.options.FindEditText = "72 105";
    s.Run(SearchMode::Find);
    EXPECT_EQ(SelOf(s.page()), Sel(3, 2));

    Search overflow({"anything"});
    overflow.options.FindAsciiCodes = true;
    overflow.options.FindEditText = "99999999999";
    overflow.Run(SearchMode::Find);
    ASSERT_EQ(overflow.prompts.shown.size(), 1u);
    EXPECT_EQ(overflow.prompts.shown[0].text, "Search string '99999999999' not found.");
}

// The typed text is converted to UTF-8 for the message, so the one non-ASCII byte becomes two.
TEST(SearchPageFind, MessageShowsCodePageTextAsUtf8) {
    Search s({"x"});
    s.options.FindEditText = "caf\xE9";
    s.Run(SearchMode::Find);
    ASSERT_EQ(s.prompts.shown.size(), 1u);
    EXPECT_EQ(s.prompts.shown[0].text, "Search string 'caf\xC3\xA9' not found.");
}

// Starting on page 1, the search moves on to page 2 from its start, then wraps to page 0 and
// activates the match there. Page 1 keeps its caret at 3, while page 2's caret is reset from 4 to
// 0.
TEST(SearchPageFindInAllFiles, VisitsFollowingPagesFromTheirStarts) {
    // Pages A, B, C; the only match is in A.
    Search s({"one match", "b text", "c text"});
    s.options.FindEditText = "match";
    s.options.FindInAllFiles = true;
    s.page(1).SetSelStart(3);
    s.page(2).SetSelStart(4);
    s.Run(SearchMode::Find, 1);
    EXPECT_EQ(s.pages.active, 0);
    EXPECT_EQ(SelOf(s.page(0)), Sel(4, 5));
    EXPECT_EQ(SelOf(s.page(1)), Sel(3, 0));
    EXPECT_EQ(SelOf(s.page(2)), Sel(0, 0));
    EXPECT_EQ(s.NotFoundCount(), 0u);

    // Started on A after its match: B and C are searched, A is not searched again.
    s.pages.active = -1;
    s.Run(SearchMode::Find, 0);
    EXPECT_EQ(s.pages.active, -1);
    // Page 0's caret ends at 9, the end of its text, and no page is activated.
    EXPECT_EQ(SelOf(s.page(0)), Sel(9, 0));
    EXPECT_EQ(s.NotFoundCount(), 1u);
    EXPECT_EQ(s.prompts.shown.size(), 1u);
}

// Each row puts the one "zz" on a different page relative to the start. The search wraps from the
// last page back to page 0. In the last row it finds the match on the start page itself.
TEST(SearchPageFindInAllFiles, StartsFromEachPageInTurn) {
    struct Row {
        int start;
        std::vector<std::string> texts;
        int expectedPage;
    };
    const Row rows[] = {
        {0, {"x", "y", "zz"}, 2},
        {1, {"zz", "y", "x"}, 0},
        {2, {"x", "zz", "y"}, 1},
        {2, {"x", "y", "zz"}, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.start);
        Search s(row.texts);
        s.options.FindEditText = "zz";
        s.options.FindInAllFiles = true;
        s.Run(SearchMode::Find, row.start);
        EXPECT_EQ(s.pages.active, row.expectedPage);
        EXPECT_EQ(SelOf(s.page(row.expectedPage)), Sel(0, 2));
        EXPECT_TRUE(s.prompts.shown.empty());
    }
}

// A one-page run without a match shows exactly one message. A match on a hidden tab is skipped:
// still one message, and no page activated.
TEST(SearchPageFindInAllFiles, OneMessagePerRunAndHiddenTabsSkipped) {
    Search single({"abc"});
    single.options.FindEditText = "zz";
    single.options.FindInAllFiles = true;
    single.Run(SearchMode::Find);
    EXPECT_EQ(single.prompts.shown.size(), 1u);

    Search s({"a", "zz hidden", "b"});
    s.options.FindEditText = "zz";
    s.options.FindInAllFiles = true;
    s.pages.hidden[1] = true;
    s.Run(SearchMode::Find, 0);
    EXPECT_EQ(s.prompts.shown.size(), 1u);
    EXPECT_EQ(s.pages.active, -1);

    // A hidden start page is never come round to; the run still ends once.
    s.pages.hidden = {true, false, false};
    s.pages.visited.clear();
    s.options.FindEditText = "nowhere";
    s.Run(SearchMode::Find, 0);
    EXPECT_EQ(s.prompts.shown.size(), 2u);
    EXPECT_LE(s.pages.visited.size(), 6u);
}

// Without prompting, replacement runs from the caret at 5 to the end and leaves the first two "ab"
// alone. The whole pass makes one text change and one repaint. The busy cursor is shown once and
// then cleared. One Undo restores both the text and the caret at 5.
TEST(SearchPageReplace, OnePassReplacesFromTheCaretSilently) {
    Search s({"ab ab ab ab"});
    s.options.FindEditText = "ab";
    s.options.ReplaceEditText = "X";
    s.options.PromptOnReplace = false;
    s.page().SetSelStart(5);
    s.recorder() = {};
    s.Run(SearchMode::Replace);
    EXPECT_EQ(s.page().Text(), "ab ab X X");
    EXPECT_EQ(SelOf(s.page()), Sel(5, 0));
    EXPECT_EQ(s.recorder().changes, 1);
    EXPECT_EQ(s.recorder().repaints, 1);  // once, when redrawing resumes
    EXPECT_FALSE(s.page().UpdatesSuspended());
    EXPECT_TRUE(s.page().Modified());
    EXPECT_FALSE(s.pages.busyCursor);
    EXPECT_EQ(s.pages.busyShown, 1);
    EXPECT_TRUE(s.prompts.shown.empty());

    s.page().Undo();  // the whole pass is one step
    EXPECT_EQ(s.page().Text(), "ab ab ab ab");
    EXPECT_EQ(SelOf(s.page()), Sel(5, 0));
    EXPECT_FALSE(s.page().CanUndo());
    s.page().Redo();
    EXPECT_EQ(s.page().Text(), "ab ab X X");
}

TEST(SearchPageReplace, OnePassWithoutMatchesLeavesThePageAlone) {
    // An empty search string acts as a miss. The user's earlier edit stays undoable and no message
    // appears.
    for (const std::string findText : {"zz", ""}) {
        Search s({"ab ab"});
        s.options.FindEditText = findText;
        s.options.PromptOnReplace = false;
        s.page().SetSelStart(1);
        ASSERT_TRUE(s.page().TypeText("-"));  // a user edit: Modified, and undoable
        s.recorder() = {};
        s.Run(SearchMode::Replace);
        EXPECT_EQ(s.recorder().changes, 0);
        EXPECT_EQ(s.page().Text(), "a-b ab");
        EXPECT_TRUE(s.page().CanUndo());
        EXPECT_FALSE(s.page().UpdatesSuspended());
        EXPECT_TRUE(s.prompts.shown.empty());
    }
}

// "CAF" differs from "caf" only in ASCII letters, so that word is replaced. The first word differs
// in its non-ASCII byte and is kept.
TEST(SearchPageReplace, OnePassFoldsOnlyAsciiLetters) {
    Search s({"caf\xC9 caf\xE9 CAF\xE9"});
    s.options.FindEditText = "caf\xE9";
    s.options.ReplaceEditText = "X";
    s.options.PromptOnReplace = false;
    s.Run(SearchMode::Replace);
    EXPECT_EQ(s.page().Text(), "caf\xC9 X X");
}

// Each of the three original "a" is offered once. Inserted text is not searched again, so the
// result has six "a" after three prompts.
TEST(SearchPageReplace, PromptedReplaceOffersEachOldOccurrenceOnce) {
    Search s({"aaa"});
    s.options.FindEditText = "a";
    s.options.ReplaceEditText = "aa";
    s.prompts.answers = {Answer::Yes, Answer::Yes, Answer::Yes};
    s.Run(SearchMode::Replace);
    EXPECT_EQ(s.page().Text(), "aaaaaa");
    ASSERT_EQ(s.prompts.shown.size(), 3u);
    EXPECT_EQ(s.prompts.shown[0].kind, MessageKind::Confirmation);
    EXPECT_EQ(s.prompts.shown[0].text, "Replace this instance of 'a'?");
    EXPECT_EQ(s.prompts.shown[0].buttons,
              (std::vector<Answer>{Answer::Yes, Answer::No, Answer::Cancel, Answer::All}));
}

// "A" matches "a" regardless of case. Answering No to every match leaves the caret at the end and
// shows no not-found message. Cancel stops with the second match selected. All, after a No,
// replaces the rest. In each row a single Undo removes every replacement.
TEST(SearchPageReplace, PromptAnswers) {
    struct Row {
        const char* name;
        std::deque<Answer> answers;
        std::string text;
        Span selection;
        std::size_t messages;  // questions plus a not-found message
    };
    const Row rows[] = {
        {"No to every one: no not-found message", {Answer::No, Answer::No}, "a-a", Sel(3, 0), 2},
        {"Cancel leaves the match selected", {Answer::No, Answer::Cancel}, "a-a", Sel(2, 1), 2},
        {"Yes then No", {Answer::Yes, Answer::No}, "XY-a", Sel(4, 0), 2},
        {"All replaces the rest in one pass", {Answer::No, Answer::All}, "a-XY", Sel(4, 0), 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Search s({"a-a"});
        s.options.FindEditText = "A";
        s.options.ReplaceEditText = "XY";
        s.prompts.answers = row.answers;
        s.Run(SearchMode::Replace);
        EXPECT_EQ(s.page().Text(), row.text);
        EXPECT_EQ(SelOf(s.page()), row.selection);
        EXPECT_EQ(s.prompts.shown.size(), row.messages);
        EXPECT_EQ(s.NotFoundCount(), 0u);
        EXPECT_FALSE(s.page().UpdatesSuspended());
        // Every replacement of the run goes in one step.
        s.page().Undo();
        EXPECT_EQ(s.page().Text(), "a-a");
        EXPECT_FALSE(s.page().CanUndo());
    }
}

// Each No moves the caret past the whole CR LF pair. Two prompts therefore cover the two line
// breaks, and the caret ends at 6, the end of the text.
TEST(SearchPageReplace, NoMovesPastALineBreakTheMatchFallsInside) {
    // A lone CR matches the first half of a CR LF, which the control selects whole.
    Search s({"a\r\nb\r\n"});
    s.options.FindAsciiCodes = true;
    s.options.FindEditText = "13";
    s.prompts.answers = {Answer::No, Answer::No};
    s.Run(SearchMode::Replace);
    EXPECT_EQ(s.prompts.shown.size(), 2u);
    EXPECT_EQ(SelOf(s.page()), Sel(6, 0));
}

// The prompted match is replaced first and the rest in one edit, two changes in all. The caret is
// left after the first replacement, at 1.
TEST(SearchPageReplace, AllAnswerReplacesTheRestInOneEdit) {
    Search s({"a a a a a"});
    s.options.FindEditText = "a";
    s.options.ReplaceEditText = "b";
    s.options.FindReplaceAll = false;  // All switches even a single replace to a whole pass
    s.prompts.answers = {Answer::All};
    s.recorder() = {};
    s.Run(SearchMode::Replace);
    EXPECT_EQ(s.page().Text(), "b b b b b");
    EXPECT_EQ(s.recorder().changes, 2);  // the prompted match, then the rest at once
    EXPECT_EQ(SelOf(s.page()), Sel(1, 0));
    EXPECT_FALSE(s.page().UpdatesSuspended());
}

// Each run replaces only the next match and leaves the caret after it. The third run finds
// nothing.
TEST(SearchPageReplace, SingleShotReplacesOneOccurrencePerSearch) {
    Search s({"ab ab"});
    s.options.FindEditText = "ab";
    s.options.ReplaceEditText = "c";
    s.options.FindReplaceAll = false;
    s.options.PromptOnReplace = false;
    s.Run(SearchMode::Replace);
    EXPECT_EQ(s.page().Text(), "c ab");
    EXPECT_EQ(SelOf(s.page()), Sel(1, 0));
    s.Run(SearchMode::Replace);
    EXPECT_EQ(s.page().Text(), "c c");
    s.Run(SearchMode::Replace);
    EXPECT_EQ(s.NotFoundCount(), 1u);
}

// Replace stays on the start page even with FindInAllFiles set, so page 1 is untouched. 4294967296
// is one more than the largest 32-bit unsigned value and gives the not-found message.
TEST(SearchPageReplace, NotFoundWhenNothingMatchedAndFindInAllFilesIgnored) {
    Search s({"abc", "zz"});
    s.options.FindEditText = "zz";
    s.options.FindInAllFiles = true;
    s.Run(SearchMode::Replace);
    EXPECT_EQ(s.NotFoundCount(), 1u);
    EXPECT_EQ(s.page(1).Text(), "zz");

    Search overflow({"abc"});
    overflow.options.FindAsciiCodes = true;
    overflow.options.FindEditText = "4294967296";
    overflow.Run(SearchMode::Replace);
    EXPECT_EQ(overflow.NotFoundCount(), 1u);
}

// The replacement text is converted from codes in the same way as the search text.
TEST(SearchPageReplace, AsciiCodesConvertTheReplacementToo) {
    Search s({"Hi there"});
    s.options.FindAsciiCodes = true;
    s.options.FindEditText = "72 105";
    s.options.ReplaceEditText = "89 111";
    s.options.PromptOnReplace = false;
    s.Run(SearchMode::Replace);
    EXPECT_EQ(s.page().Text(), "Yo there");
}

// The failing control throws from TextRange during the pass, and the exception reaches the caller.
// Even so, BeginUpdate and EndUpdate balance, the busy cursor is off and the text is unchanged.
TEST(SearchPageReplace, RedrawAndCursorComeBackWhenTheOnePassFails) {
    Search s({""});
    test::FakeTextControl failing("ab ab");
    failing.failTextRange = true;
    s.pages.failing = &failing;
    s.options.FindEditText = "ab";
    s.options.PromptOnReplace = false;
    EXPECT_THROW(s.Run(SearchMode::Replace), std::runtime_error);
    EXPECT_EQ(failing.updateCount, 0);
    EXPECT_FALSE(s.pages.busyCursor);
    EXPECT_EQ(failing.Text(), "ab ab");
}

}  // namespace
}  // namespace vell
