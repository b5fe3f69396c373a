// Column cut, copy, delete and paste against the plain rule (lines split at CR LF, lone
// CR or LF; every line written back with CR LF), a cut followed by a paste of the same
// block giving the text back, and the commands on a text model agreeing with the cores.

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "FuzzSupport.h"
#include "text/TextModel.h"
#include "tools/ColumnOps.h"

namespace vell {
namespace {

// CR and LF are in the alphabet so that CR LF, lone CR and lone LF breaks all turn up, with spaces
// and tabs as plain characters.
constexpr std::string_view kAlphabet = "abc \t\r\n";

// A final break adds no empty line, and text after the last break is a line of its own: "a\r\nb\n"
// and "a\rb" both give {"a", "b"}, and "\n\n" gives two empty lines.
std::vector<std::string> Lines(std::string_view text) {
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            lines.push_back(line);
            line.clear();
        } else {
            line += text[i];
        }
    }
    if (!line.empty())
        lines.push_back(line);
    return lines;
}

// Gives an empty string when from is past the end, where std::string::substr would throw.
std::string Substr(const std::string& s, std::size_t from, std::size_t n = std::string::npos) {
    return from >= s.size() ? std::string() : s.substr(from, n);
}

// Reference for SplitColumnBlock with a 1-based column c: for "abcdef" with c 3 and w 2, the text
// keeps "ab" + "ef" and the clipboard takes "cd". A line shorter than c stays whole on the left
// with an empty middle, but it still adds a CR LF to each output the mode writes.
ColumnSplit Split(std::string_view text, std::size_t c, std::size_t w, ColumnMode mode) {
    ColumnSplit out;
    for (const std::string& line : Lines(text)) {
        std::string left = line, middle, right;
        if (line.size() >= c) {
            left = line.substr(0, c - 1);
            middle = Substr(line, c - 1, w);
            right = Substr(line, c - 1 + w);
        }
        if (mode != ColumnMode::Delete)
            out.clipboard += middle + "\r\n";
        if (mode != ColumnMode::Copy)
            out.text += left + right + "\r\n";
    }
    return out;
}

// Reference for PasteColumnBlock: the old w columns from c are replaced by the clip's lines, each
// padded to the widest one, so w 0 inserts. With "abcdef", c 3, w 2 and clip "X\nYY", the result
// is "abX ef" then "  YY".
std::optional<std::string> Paste(std::string_view text, std::string_view clip, std::size_t c,
                                 std::size_t w) {
    const std::vector<std::string> lines = Lines(text);
    const std::vector<std::string> pieces = Lines(clip);
    std::size_t p = 0;
    for (const auto& piece : pieces)
        p = std::max(p, piece.size());
    // A clip with no non-empty line, such as "" or "\r\n", pastes nothing.
    if (p == 0)
        return std::nullopt;
    std::string out;
    // Runs to the longer of the two lists, so extra clip lines add new lines and extra text lines
    // get a blank piece.
    for (std::size_t i = 0; i < std::max(lines.size(), pieces.size()); ++i) {
        const std::string old = i < lines.size() ? lines[i] : std::string();
        std::string left = old.substr(0, std::min(old.size(), c - 1));
        // Pads short lines with spaces so that the piece always starts at column c.
        left.resize(c - 1, ' ');
        std::string piece = i < pieces.size() ? pieces[i] : std::string();
        piece.resize(p, ' ');
        // A line that does not reach past the replaced columns keeps nothing on the right.
        const std::string right = old.size() >= c + w ? old.substr(c - 1 + w) : std::string();
        out += left + piece + right + "\r\n";
    }
    return out;
}

class TestClipboard final : public Clipboard {
public:
    std::string text;
    bool HasText() const override { return !text.empty(); }
    std::string GetText() const override { return text; }
    void SetText(std::string t) override { text = std::move(t); }
    // Holds code-page bytes only: every character fits.
    std::size_t UnheldCharacters() const override { return 0; }
};

}  // namespace
}  // namespace vell

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vell;
    fuzz::Input in(data, size);
    // Column 1 to 8 and width 0 to 5; Below(3) gives 0 to 2, which is cast to ColumnMode.
    const std::size_t column = 1 + in.Below(8);
    const std::size_t width = in.Below(6);
    const ColumnMode mode = static_cast<ColumnMode>(in.Below(3));
    const std::string clip = in.From(kAlphabet, 16);
    const std::string text = in.From(kAlphabet, 64);

    const ColumnSplit split = SplitColumnBlock(text, column, width, mode);
    const ColumnSplit expected = Split(text, column, width, mode);
    FUZZ_CHECK(split.clipboard == expected.clipboard);
    FUZZ_CHECK(split.text == expected.text);
    FUZZ_CHECK(PasteColumnBlock(text, clip, column, width) == Paste(text, clip, column, width));

    // Cutting a block every line fills and pasting it back at the same column restores
    // the lines.
    const std::vector<std::string> lines = Lines(text);
    // Every line must reach column - 1 + width characters so that each middle is exactly width
    // long; a width of 0 or a text with no lines leaves nothing to restore.
    const bool full = width > 0 && !lines.empty() &&
                      std::all_of(lines.begin(), lines.end(),
                                  [&](const auto& l) { return l.size() >= column - 1 + width; });
    if (full) {
        const ColumnSplit cut = SplitColumnBlock(text, column, width, ColumnMode::Cut);
        std::string joined;
        for (const auto& line : lines)
            joined += line + "\r\n";
        // Width 0 inserts, so the cut block goes back between left and right unchanged.
        FUZZ_CHECK(PasteColumnBlock(cut.text, cut.clipboard, column, 0) == joined);
    }

    // The commands on a control: the same text, the caret back at its line and column.
    TextModel model(1 + in.Below(3));
    model.SetText(text);
    const std::size_t caret = model.SnapIndex(in.Below(model.TextLength() + 1), false);
    model.SetSelection(caret, caret);
    TestClipboard clipboard;
    // A marker that Delete must leave in place, since Delete writes no clipboard.
    clipboard.text = "unchanged";
    // Taken before the command so the caret can be checked against the same line and column after
    // it.
    const std::size_t caretLine = model.LineOfChar(caret);
    const std::size_t caretColumn = caret - model.LineStart(static_cast<long>(caretLine));
    if (in.Bool()) {
        ExtractColumns(model, clipboard, static_cast<int>(column), mode, width);
        FUZZ_CHECK(model.Text() ==
                   (mode == ColumnMode::Copy ? fuzz::NormalizeBreaks(text) : split.text));
        FUZZ_CHECK(clipboard.text == (mode == ColumnMode::Delete ? "unchanged" : split.clipboard));
        FUZZ_CHECK(model.Modified() == (mode != ColumnMode::Copy));
    } else {
        clipboard.text = clip;
        PasteColumns(model, clipboard, static_cast<int>(column), width);
        const std::optional<std::string> pasted = Paste(text, clip, column, width);
        // A paste the reference refuses must leave the loaded text, with its breaks normalised,
        // and the model unmodified.
        FUZZ_CHECK(model.Text() == pasted.value_or(fuzz::NormalizeBreaks(text)));
        FUZZ_CHECK(model.Modified() == pasted.has_value());
    }
    FUZZ_CHECK(model.SelLength() == 0);
    // The old column is clamped to the line's new length, so column 5 on a line cut to 4
    // characters ends at 4.
    if (caretLine < model.LineCount()) {
        const std::size_t start = model.LineStart(static_cast<long>(caretLine));
        FUZZ_CHECK(model.CaretPos() ==
                   start + std::min(caretColumn, model.LineText(caretLine).size()));
    }
    return 0;
}
