#include "tools/TrimWhitespace.h"

#include "tools/LineScan.h"
#include "tools/WholeLinePass.h"

namespace vell {
namespace {

bool IsBlank(char c) {
    return static_cast<unsigned char>(c) <= 32;
}

}  // namespace

std::string TrimLines(std::string_view text, TrimSides sides) {
    std::string out;
    out.reserve(text.size() + text.size() / 16 + 2);
    ForEachLine(text, [&](std::string_view line) {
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
        out.append(line.substr(begin, end - begin));
        out.append("\r\n");
    });
    return out;
}

void TrimWhitespace(TextControl& control, TrimSides sides) {
    if (!sides.left && !sides.right)
        return;
    WholeLinePass(control, [sides](std::string_view source) { return TrimLines(source, sides); });
}

}  // namespace vell
