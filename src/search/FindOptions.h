#pragma once

#include <string>

namespace vell {

/// The find and replace choices the main window keeps between searches. Every field is
/// persisted under its own name; texts are code-page bytes exactly as typed (a list of
/// decimal codes when FindAsciiCodes is on).
struct FindOptions {
    bool FindMatchCase = false;
    /// Start a search from the dialog at the caret instead of at the beginning.
    bool FindFromCursor = false;
    bool FindAsciiCodes = false;
    /// Replace handles every occurrence, not only the next one.
    bool FindReplaceAll = true;
    /// Find continues into the other pages.
    bool FindInAllFiles = false;
    std::string FindEditText;
    std::string ReplaceEditText;
    bool PromptOnReplace = true;
    /// Preset the find box with the identifier at the cursor when the dialog opens.
    bool FindTextAtCursor = true;

    bool operator==(const FindOptions&) const = default;
};

/// Whether a search finds or replaces; the dialog's mode that was last confirmed.
enum class SearchMode { Find, Replace };

}  // namespace vell
