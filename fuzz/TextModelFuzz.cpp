// Edit sequences on a TextModel with tiny blocks, checked after every step against a
// plain string (text, selection, a history of whole states, hard lines) and against a model built
// from scratch from that string with the same wrap settings (every visual line and index).

#include <algorithm>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "text/TextModel.h"

namespace vell {
namespace {

// CR and LF are separate characters here, so lone breaks and pairs both reach the edit calls,
// along with blanks and tabs for word moves.
constexpr std::string_view kAlphabet = "axb \t\r\n";

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// Mirrors the model's layout settings so a fresh model can be set up alike. blockLines goes only
// to the edited model's constructor, since ApplyTo leaves it out.
struct Settings {
    std::size_t blockLines = 1;
    bool wrap = false;
    int wrapWidth = 0;
    int tabWidth = 0;
    AdvanceTable advances{};

    void ApplyTo(TextModel& model) const {
        model.SetAdvances(advances);
        model.SetTabStopWidth(tabWidth);
        model.SetWrapWidth(wrapWidth);
        model.SetWordWrap(wrap);
    }
};

/// What the model should hold, computed on a plain string.
struct Reference {
    std::string text;
    std::size_t anchor = 0, caret = 0;
    /// The history as whole states: each step keeps the text and selection before and
    /// after it; a typed run grows its step's "after".
    struct State {
        std::string text;
        std::size_t anchor = 0, caret = 0;
    };
    struct Step {
        State before, after;
    };
    // steps before position are applied and steps from position on can be redone. The state at
    // position saved is the unmodified one.
    std::vector<Step> steps;
    std::size_t position = 0;
    std::size_t saved = 0;  // SIZE_MAX: no state is the saved one
    bool typingRun = false;
    // The offset just after the text the current typed run last inserted. The next typed edit may
    // join the run only if it starts here.
    std::size_t runEnd = 0;

    State Now() const { return {text, anchor, caret}; }
    void Restore(const State& state) {
        text = state.text;
        anchor = state.anchor;
        caret = state.caret;
    }
    bool Modified() const { return saved != position; }
    // Leaves saved equal to position, so the state right after SetText counts as unmodified.
    void ClearHistory() {
        steps.clear();
        position = saved = 0;
        typingRun = false;
    }
    /// Records a change made by `change`, joined to the typed run when it continues it.
    template <typename Change>
    void Record(bool typing, std::size_t start, const std::string& with, Change&& change) {
        // Typing starts a word when its first character is neither blank nor CR and the character
        // before start is a blank or LF.
        const char before = start > 0 ? text[start - 1] : '\0';
        const bool wordStart = !with.empty() && !IsBlank(with.front()) && with.front() != '\r' &&
                               (IsBlank(before) || before == '\n');
        // An edit joins only while a run is open at the end of history, away from the text start,
        // contiguous with the run and not starting a word. For example, typing "x" after "ab" at 2
        // joins, while typing "c" after "ab " opens a new step.
        const bool join = typing && typingRun && position == steps.size() && position > 0 &&
                          start == runEnd && start != 0 && !wordStart;
        if (!join) {
            // A new step drops the redo steps. If the saved state was among them it can no longer
            // be reached, and SIZE_MAX keeps Modified true until the next Save.
            steps.resize(position);
            if (saved != SIZE_MAX && saved > position)
                saved = SIZE_MAX;
            steps.push_back({Now(), {}});
            ++position;
        }
        change();
        // Set after every change, so a joined step's after grows with each typed piece while its
        // before stays fixed.
        steps.back().after = Now();
        typingRun = typing;
        runEnd = start + with.size();
    }
    // The run survives a selection change only if the selection starts where the run ended and
    // covers at most two characters.
    void SelectionMoved() {
        if (typingRun && (SelStart() != runEnd || SelEnd() - SelStart() > 2))
            typingRun = false;
    }
    void Undo() {
        if (position == 0)
            return;
        typingRun = false;
        Restore(steps[--position].before);
    }
    void Redo() {
        if (position == steps.size())
            return;
        typingRun = false;
        Restore(steps[position++].after);
    }
    void Save() {
        saved = position;
        typingRun = false;
    }

    std::size_t SelStart() const { return std::min(anchor, caret); }
    std::size_t SelEnd() const { return std::max(anchor, caret); }
    // True at the LF of a CR LF pair, the one kind of offset where the caret may not stand.
    bool InBreak(std::size_t i) const {
        return i > 0 && i < text.size() && text[i] == '\n' && text[i - 1] == '\r';
    }
    std::size_t SnapBack(std::size_t i) const {
        i = std::min(i, text.size());
        return InBreak(i) ? i - 1 : i;
    }
    std::size_t SnapForward(std::size_t i) const {
        i = std::min(i, text.size());
        return InBreak(i) ? i + 1 : i;
    }
    // The start of the hard line holding i: just after the last LF before i, or 0.
    std::size_t HardLineStart(std::size_t i) const {
        const std::size_t lf = i == 0 ? std::string::npos : text.rfind('\n', i - 1);
        return lf == std::string::npos ? 0 : lf + 1;
    }
    std::size_t HardLineEnd(std::size_t i) const {
        // The first CR at or after the line start is taken as the end, which is the CR LF layout
        // that CheckModel's end + 2 step also assumes.
        const std::size_t cr = text.find('\r', HardLineStart(i));
        return cr == std::string::npos ? text.size() : cr;
    }
    // After an LF, the whole break counts as the word. Otherwise blanks and then non-blanks are
    // skipped within the hard line: in "ab  cd", from 6 the result is 4, and from 4 it is 0.
    std::size_t PreviousWordStart(std::size_t i) const {
        if (i == 0)
            return 0;
        if (text[i - 1] == '\n')
            return SnapBack(i - 1);
        const std::size_t start = HardLineStart(i);
        while (i > start && IsBlank(text[i - 1]))
            --i;
        while (i > start && !IsBlank(text[i - 1]))
            --i;
        return i;
    }

    void UserEdit(std::size_t start, std::size_t end, const std::string& with, bool typing) {
        Record(typing, start, with, [&] {
            text.replace(start, end - start, with);
            anchor = caret = start + with.size();
        });
    }
    void Type(const std::string& typed) {
        const std::string n = fuzz::NormalizeBreaks(typed);
        if (n.empty() && anchor == caret)
            return;
        // Only an edit replacing at most two selected characters counts as typing. Empty text with
        // no selection changes nothing.
        UserEdit(SelStart(), SelEnd(), n, SelEnd() - SelStart() <= 2);
    }
    void DeleteBackward(bool word) {
        if (anchor != caret)
            return UserEdit(SelStart(), SelEnd(), {}, false);
        if (caret == 0)
            return;
        // SnapBack keeps a CR LF pair together. In "a\r\nb" from caret 3, offset 2 is inside the
        // break and snaps to 1, so both characters are deleted.
        UserEdit(SnapBack(word ? PreviousWordStart(caret) : caret - 1), caret, {}, false);
    }
    void DeleteForward() {
        if (anchor != caret)
            return UserEdit(SelStart(), SelEnd(), {}, false);
        if (caret >= text.size())
            return;
        // SnapForward takes the LF along when the character deleted is the CR of a pair.
        UserEdit(caret, SnapForward(caret + 1), {}, false);
    }
    void ReplaceSelection(const std::string& with) {
        const std::string n = fuzz::NormalizeBreaks(with);
        if (n.empty() && anchor == caret)
            return;
        UserEdit(SelStart(), SelEnd(), n, false);
    }
    void ReplaceRange(std::size_t start, std::size_t length, const std::string& with) {
        const std::string n = fuzz::NormalizeBreaks(with);
        // Offsets before the range stay put, offsets after it move by the size change, and offsets
        // inside it go to the end of the new text. For example, with start 2, length 3 and one new
        // character, 7 moves to 5 and 3 moves to 3.
        const auto shift = [&](std::size_t pos) {
            if (pos <= start)
                return pos;
            if (pos >= start + length)
                return pos - length + n.size();
            return start + n.size();
        };
        // Replacing a range with equal text records no step.
        if (text.compare(start, length, n) == 0)
            return;
        Record(false, start, n, [&] {
            text.replace(start, length, n);
            anchor = shift(anchor);
            caret = shift(caret);
        });
    }
    void ChangeText(const std::string& written) {
        const std::string n = fuzz::NormalizeBreaks(written);
        if (n == text)
            return;
        // Unlike SetText, this records an undoable step and keeps the history.
        Record(false, 0, n, [&] {
            text = n;
            anchor = caret = 0;
        });
    }
    void SetText(const std::string& written) {
        const std::string n = fuzz::NormalizeBreaks(written);
        if (n == text)
            return;
        text = n;
        anchor = caret = 0;
        ClearHistory();
    }
};

void CheckModel(const TextModel& model, const Reference& ref, const Settings& settings) {
    const std::string& text = ref.text;
    const std::size_t n = text.size();
    FUZZ_CHECK(model.Text() == text);
    FUZZ_CHECK(model.TextLength() == n);
    FUZZ_CHECK(model.Anchor() == ref.anchor);
    FUZZ_CHECK(model.CaretPos() == ref.caret);
    // Undo and redo availability and the modified flag must follow the reference history alone.
    FUZZ_CHECK(model.CanUndo() == (ref.position > 0));
    FUZZ_CHECK(model.CanRedo() == (ref.position < ref.steps.size()));
    FUZZ_CHECK(model.Modified() == ref.Modified());

    // Hard lines, from the string alone.
    std::size_t breaks = 0;
    for (char c : text)
        breaks += c == '\n';
    // Every offset is checked, including the end, so hard-line queries at the end of the text are
    // covered.
    for (std::size_t i = 0; i <= n; ++i) {
        FUZZ_CHECK(model.HardLineStartOf(i) == ref.HardLineStart(i));
        FUZZ_CHECK(model.HardLineEnd(i) == ref.HardLineEnd(i));
    }
    const std::size_t visual = model.VisualLineCount();
    const bool wrapping = settings.wrap && settings.wrapWidth > 0;
    // Without wrapping, each hard line is one visual line, and LineCount leaves out a final empty
    // line, so "a\r\n" has two visual lines and a LineCount of 1.
    if (!wrapping) {
        FUZZ_CHECK(visual == breaks + 1);
        const bool lastEmpty = n == 0 || text.back() == '\n';
        FUZZ_CHECK(model.LineCount() == breaks + 1 - (lastEmpty ? 1 : 0));
        for (std::size_t v = 0, start = 0; v < visual; ++v) {
            const std::size_t end = ref.HardLineEnd(start);
            FUZZ_CHECK(model.LineStart(static_cast<long>(v)) == start);
            FUZZ_CHECK(model.LineText(v) == text.substr(start, end - start));
            // Skips the CR LF that ends the line.
            start = end + 2;
        }
    }
    // Visual lines tile the text: each starts where the previous one ends, or after
    // the hard break that ends it; the last one ends the text.
    FUZZ_CHECK(model.LineStart(0) == 0);
    for (std::size_t v = 0; v < visual; ++v) {
        const std::size_t start = model.LineStart(static_cast<long>(v));
        const std::string line = model.LineText(v);
        FUZZ_CHECK(text.compare(start, line.size(), line) == 0);
        const std::size_t end = start + line.size();
        if (v + 1 == visual) {
            FUZZ_CHECK(end == n);
        } else {
            const std::size_t next = model.LineStart(static_cast<long>(v + 1));
            // A visual line is followed either directly, at a soft wrap, or after a CR LF.
            FUZZ_CHECK(next == end || (next == end + 2 && text.compare(end, 2, "\r\n") == 0));
            FUZZ_CHECK(next > start);  // no empty soft segment
        }
    }

    // Everything against a model that never saw an edit.
    TextModel fresh;
    settings.ApplyTo(fresh);
    fresh.SetText(text);
    FUZZ_CHECK(model.LineCount() == fresh.LineCount());
    FUZZ_CHECK(visual == fresh.VisualLineCount());
    // Runs to visual inclusive, so the index one past the last line is compared too.
    for (std::size_t v = 0; v <= visual; ++v) {
        FUZZ_CHECK(model.LineStart(static_cast<long>(v)) == fresh.LineStart(static_cast<long>(v)));
        FUZZ_CHECK(model.LineText(v) == fresh.LineText(v));
        FUZZ_CHECK(model.LineWidth(v) == fresh.LineWidth(v));
    }
    // Each offset must map to the same line as in the fresh model.
    for (std::size_t i = 0; i <= n; ++i)
        FUZZ_CHECK(model.LineOfChar(i) == fresh.LineOfChar(i));
}

}  // namespace
}  // namespace vell

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vell;
    fuzz::Input in(data, size);
    Settings settings;
    // Adding 1 keeps the block size above zero.
    settings.blockLines = 1 + in.Below(4);
    // Every character gets the same advance first, then a, x, b and the blank get their own
    // advances, possibly zero.
    settings.advances.fill(static_cast<int>(in.Below(4)) + 1);
    for (const char c : {'a', 'x', 'b', ' '})
        settings.advances[static_cast<unsigned char>(c)] = static_cast<int>(in.Below(5));
    settings.tabWidth = static_cast<int>(in.Below(17));
    settings.wrapWidth = static_cast<int>(in.Below(17));
    settings.wrap = in.Bool();

    TextModel model(settings.blockLines);
    settings.ApplyTo(model);
    Reference ref;
    const std::string initial = in.From(kAlphabet, 48);
    model.SetText(initial);
    ref.SetText(initial);
    CheckModel(model, ref, settings);

    // Runs at most 64 steps, ending early once the input is used up, and checks the model after
    // each one.
    for (int step = 0; step < 64 && !in.Empty(); ++step) {
        const std::size_t length = ref.text.size();
        // Many steps first ask a look-up, so that the segment cache holds some line.
        if (in.Bool())
            model.LineOfChar(in.Below(length + 1));
        switch (in.Byte() % 16) {
            case 0: {
                const std::string typed = in.From(kAlphabet, 6);
                model.TypeText(typed);
                ref.Type(typed);
                break;
            }
            case 1:
                model.DeleteBackward(false);
                ref.DeleteBackward(false);
                break;
            case 2:
                model.DeleteBackward(true);
                ref.DeleteBackward(true);
                break;
            case 3:
                model.DeleteForward();
                ref.DeleteForward();
                break;
            case 4: {
                const std::string with = in.From(kAlphabet, 12);
                model.ReplaceSelection(with);
                ref.ReplaceSelection(with);
                break;
            }
            case 5:
                model.Undo();
                ref.Undo();
                break;
            case 6: {
                // One index past the last visual line is also passed to the model, and the
                // reference then expects no change.
                const std::size_t line = in.Below(model.VisualLineCount() + 1);
                const std::string with = in.From(kAlphabet, 8);
                if (line < model.VisualLineCount()) {
                    // SetLineText addresses visual lines, so the range is read from a fresh model
                    // with the same settings and text.
                    TextModel fresh;
                    settings.ApplyTo(fresh);
                    fresh.SetText(ref.text);
                    ref.ReplaceRange(fresh.LineStart(static_cast<long>(line)),
                                     fresh.LineText(line).size(), with);
                }
                model.SetLineText(line, with);
                break;
            }
            case 7:
                // settings follows every layout change so that CheckModel's fresh model matches
                // the edited one.
                settings.wrap = !settings.wrap;
                model.SetWordWrap(settings.wrap);
                break;
            case 8:
                settings.wrapWidth = static_cast<int>(in.Below(17));
                model.SetWrapWidth(settings.wrapWidth);
                break;
            case 9: {
                // Offsets reach one past the end. The reference clamps them and moves them off the
                // inside of a CR LF.
                const std::size_t anchor = in.Below(length + 2);
                const std::size_t caret = in.Below(length + 2);
                model.SetSelection(anchor, caret, in.Bool());
                ref.anchor = ref.SnapBack(anchor);
                ref.caret = ref.SnapBack(caret);
                ref.SelectionMoved();
                break;
            }
            case 10: {
                // An index below 4 picks one of 'a', 'x', 'b' and the blank.
                const char c = kAlphabet[in.Below(4)];
                settings.advances[static_cast<unsigned char>(c)] = static_cast<int>(in.Below(5));
                settings.tabWidth = static_cast<int>(in.Below(17));
                model.SetAdvances(settings.advances);
                model.SetTabStopWidth(settings.tabWidth);
                break;
            }
            case 11: {
                const std::string written = in.From(kAlphabet, 24);
                model.SetText(written);
                ref.SetText(written);
                break;
            }
            case 12:
                model.Redo();
                ref.Redo();
                break;
            case 13:
                // Clearing the modified flag corresponds to the reference's Save.
                model.SetModified(false);
                ref.Save();
                break;
            case 14: {
                const std::string written = in.From(kAlphabet, 24);
                model.ChangeText(written);
                ref.ChangeText(written);
                break;
            }
            case 15:
                // A pause in typing ends the run.
                model.EndTypingRun();
                ref.typingRun = false;
                break;
        }
        CheckModel(model, ref, settings);
    }
    return 0;
}
