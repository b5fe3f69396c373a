#pragma once

#include <string>

#include "search/FindOptions.h"

namespace vell {

class Prompts;
class TextControl;

/// What the search needs of the main window's tab pages, in tab order from 0.
class SearchPages {
public:
    virtual ~SearchPages() = default;
    virtual int PageCount() const = 0;
    /// Pages whose tab is hidden are passed over by Find In All Files.
    virtual bool IsTabVisible(int page) const = 0;
    virtual TextControl& Control(int page) = 0;
    /// Makes the page the active one and runs the page-activation steps.
    virtual void ActivatePage(int page) = 0;
    /// Shows (true) or restores (false) the hourglass cursor of a long operation.
    virtual void SetBusyCursor(bool busy) = 0;
};

/// Searches forward from the end of the selection of `page` for the stored find text.
///
/// Find: selects the next match and activates its page; with FindInAllFiles a miss
/// continues at the start of each following page in tab order until `startPage` comes
/// round again. Replace: one occurrence, every occurrence with a Yes / No / Cancel / All
/// question, or every occurrence from the caret to the end in one pass. A search that
/// finds nothing says so once; a one-pass replace never does.
void SearchPage(SearchPages& pages, Prompts& prompts, const FindOptions& options, SearchMode mode,
                int page, int startPage);

/// The message shown when nothing was found, with the find text as typed.
std::string NotFoundMessage(const FindOptions& options);
/// The question asked before each prompted replacement.
std::string ReplacePrompt(const FindOptions& options);

}  // namespace vell
