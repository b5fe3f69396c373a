#pragma once

#include "app/EditorSettings.h"
#include "search/FindOptions.h"

namespace vell {

/// What the Options dialog edits: copies of the main window's records. The dialog
/// changes only its own fields; the rest (the font, the find texts) rides along.
struct EditorOptions {
    ViewSettings View;
    DocumentSettings Documents;
    ToolSettings Tools;
    FindOptions Find;

    bool operator==(const EditorOptions&) const = default;
};

/// The main window as the dialog's OK reaches it; each call takes effect at once.
class OptionsTarget {
public:
    virtual ~OptionsTarget() = default;
    virtual void SetView(const ViewSettings& view) = 0;
    virtual void SetDocuments(const DocumentSettings& documents) = 0;
    virtual void SetTools(const ToolSettings& tools) = 0;
    virtual void SetFindSettings(const FindOptions& find) = 0;
};

/// Takes the dialog's values back in this order: the colours (every page repaints),
/// the status bar, the tab rows, the save flags with the line-end and encoding options,
/// the find flag, the page-directory flag, the recent-list and file-group options with
/// the block indent, the filter list, the hidden picture.
/// Each step hands over the whole record as it stands after that step; only the
/// fields the dialog edits are taken from `chosen`.
void ApplyOptions(const EditorOptions& current, const EditorOptions& chosen, OptionsTarget& target);

/// Both colours back to the desktop's text and window colours.
void ResetColors(ViewSettings& view);

/// Which of the dialog's controls are enabled.
struct OptionsControlStates {
    bool clearEnabled = false;         ///< btnClear: there is a recent list to clear
    bool fileGroupExtEnabled = false;  ///< lblFileGroups and edtFileGroupExt

    bool operator==(const OptionsControlStates&) const = default;
};

OptionsControlStates OptionsStates(bool recentListEmpty, bool useFileGroups);

}  // namespace vell
