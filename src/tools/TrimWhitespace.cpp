/*
 * Strips blank bytes from the left end, the right end or both ends of every line, and writes the
 * result back through the shared whole-line pass. TrimLines chooses between two paths: it rebuilds
 * every line, or, for text whose breaks are all CR LF, it copies runs of unchanged lines as they
 * are. Both paths end each line with CR LF.
 */
#include "tools/TrimWhitespace.h"

#include "text/LineBreaks.h"
#include "tools/LineScan.h"
#include "tools/WholeLinePass.h"

namespace vell {
namespace {

// The byte is compared as unsigned, so bytes above 127 never count as blank.
bool IsBlank(char c) {
    return static_cast<unsigned char>(c) <= 32;
}

std::string_view Trimmed(std::string_view line, TrimSides sides) {
    std::size_t begin = 0;
    std::size_t end = line.size();
    if (sides.left) {
        while (begin < end && IsBlank(line[begin]))
            ++begin;
    }
    if (sides.right) {
        while (end > begin && IsBlank(line[end - 1]))
            --end;
    }
    return line.substr(begin, end - begin);
}
std::string TrimLineByLine(std::string_view text, TrimSides sides) {
    std::string out;
    // Leaves headroom for lone CR or LF breaks, each of which grows to two bytes in the output.
    out.reserve(text.size() + text.size() / 16 + 2);
    ForEachLine(text, [&](std::string_view line) {
        out.append(Trimmed(line, sides));
        out.append("\r\n");
    });
    return out;
}

}  // namespace

std::string TrimLines(std::string_view text, TrimSides sides) {
    if (!HasOnlyCrLfBreaks(text))
        return TrimLineByLine(text, sides);
    // The control's text has CR LF breaks only: copy runs of untouched lines whole and
    // rebuild only the lines that lose something.
    std::string out;
    out.reserve(text.size() + 2);
    std::size_t copied = 0;
    std::size_t lineStart = 0;
    while (lineStart < text.size()) {
        const std::size_t lf = text.find('\n', lineStart);
        // With only CR LF breaks, the byte before each LF is its CR, so lf - 1 ends the line just
        // before that CR.
        const std::size_t lineEnd = lf == std::string_view::npos ? text.size() : lf - 1;
        const std::string_view line = text.substr(lineStart, lineEnd - lineStart);
        const std::string_view kept = Trimmed(line, sides);
        if (kept.size() != line.size()) {
            out.append(text.substr(copied, lineStart - copied));
            out.append(kept);
            // Example, right trimming "a \r\nb\r\n": the first line keeps "a" and copied becomes
            // 2, and the final append then adds "\r\nb\r\n" unchanged.
            copied = lineEnd;
        }
        if (lf == std::string_view::npos)
            break;
        lineStart = lf + 1;
    }
    out.append(text.substr(copied));
    // A last line without a break gets one here, which matches the line-by-line path.
    if (!text.empty() && !text.ends_with("\r\n"))
        out.append("\r\n");
    return out;
}

void TrimWhitespace(TextControl& control, TrimSides sides) {
    if (!sides.left && !sides.right)
        return;
    WholeLinePass(control, [sides](std::string_view source) { return TrimLines(source, sides); });
}

}  // namespace vell
