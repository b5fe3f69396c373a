/*
 * Holds the built-in filter list and converts a '|'-separated list of label and pattern pairs into
 * the file dialog's "Label (p1 p2);;…" form. An empty stored list stands for the built-in one.
 */
#include "app/FileFilters.h"

#include <vector>

namespace vell {

const char* const kBuiltInFileTypes =
    "All Files (*.*)|*.*|Text Files (*.txt)|*.txt|Ini Files (*.ini)|*.ini|"
    "HTML Files (*.htm;*.html)|*.htm;*.html|Doc Files (*.doc)|*.doc|"
    "Pascal Files (*.pas;*.dpr)|*.pas;*.dpr|C/C++ Files (*.c;*.cpp;*.h)|*.c;*.cpp;*.h|"
    "Interface Files (*.idl;*.odl)|*.idl;*.odl|Vell Group Files (*.gru)|*.gru";

namespace {

// Always yields at least one part: "" gives one empty part, and "a|" gives "a" followed by an
// empty part.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (;;) {
        const auto at = text.find(separator);
        parts.push_back(text.substr(0, at));
        if (at == std::string_view::npos)
            return parts;
        text.remove_prefix(at + 1);
    }
}

}  // namespace

std::string_view FileTypesInUse(std::string_view fileTypes) {
    return fileTypes.empty() ? std::string_view(kBuiltInFileTypes) : fileTypes;
}

std::string DialogFilters(std::string_view fileTypes) {
    const auto items = Split(FileTypesInUse(fileTypes), '|');
    std::string result;
    // Steps through label and pattern pairs. A trailing label that has no pattern is dropped.
    for (std::size_t i = 0; i + 1 < items.size(); i += 2) {
        std::string patterns;
        for (const auto pattern : Split(items[i + 1], ';')) {
            if (pattern.empty())
                continue;
            if (!patterns.empty())
                patterns += ' ';
            // "*.*" becomes "*" so that files without an extension are matched too.
            patterns += pattern == "*.*" ? std::string_view("*") : pattern;
        }
        // The dialog reads the patterns from the label's last parenthesised group, so
        // the label's own "(*.htm;*.html)" gives way to the real ones.
        std::string_view label = items[i];
        // For example, "HTML Files (*.htm;*.html)" loses its last parenthesised group and the
        // trailing space, then gets " (*.htm *.html)" added back.
        if (!label.empty() && label.back() == ')') {
            const auto open = label.rfind('(');
            if (open != std::string_view::npos)
                label = label.substr(0, open);
        }
        while (!label.empty() && label.back() == ' ')
            label.remove_suffix(1);
        // ";;" goes only between entries, so a list with no complete pair gives "".
        if (!result.empty())
            result += ";;";
        result += std::string(label) + " (" + patterns + ")";
    }
    return result;
}

}  // namespace vell
