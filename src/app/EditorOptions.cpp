/*
 * Copies the Options dialog's edited fields into the main window's settings records and resets
 * colours. It also works out which dialog controls are enabled. ApplyOptions starts each record
 * from the current values, so fields the dialog does not edit (such as the font) pass through
 * unchanged. It then hands the target a growing record after each group of changes, in a fixed
 * order.
 */
#include "app/EditorOptions.h"

namespace vell {

void ApplyOptions(const EditorOptions& current, const EditorOptions& chosen,
                  OptionsTarget& target) {
    // Starting from current keeps the font and any other field the dialog does not edit.
    ViewSettings view = current.View;
    view.ForegroundColor = chosen.View.ForegroundColor;
    view.BackgroundColor = chosen.View.BackgroundColor;
    target.SetView(view);
    // The same view record is reused, so this second SetView still carries the colours set just
    // before it.
    view.ShowStatusBar = chosen.View.ShowStatusBar;
    target.SetView(view);
    view.MultiLinePages = chosen.View.MultiLinePages;
    target.SetView(view);

    DocumentSettings documents = current.Documents;
    documents.BackupFiles = chosen.Documents.BackupFiles;
    documents.SaveWithLineBreaks = chosen.Documents.SaveWithLineBreaks;
    documents.TabsAsSpaces = chosen.Documents.TabsAsSpaces;
    documents.KeepLineEnds = chosen.Documents.KeepLineEnds;
    documents.ReadUtf8 = chosen.Documents.ReadUtf8;
    documents.NewLineEnds = chosen.Documents.NewLineEnds;
    documents.NewEncoding = chosen.Documents.NewEncoding;
    // The target sees the save and format flags here, but OpenInPagesDir still holds its current
    // value until the find flag has been applied.
    target.SetDocuments(documents);
    FindOptions find = current.Find;
    find.FindTextAtCursor = chosen.Find.FindTextAtCursor;
    target.SetFindSettings(find);
    documents.OpenInPagesDir = chosen.Documents.OpenInPagesDir;
    target.SetDocuments(documents);

    // A smaller MaxRecentDocs leaves the list as long as it is until its next change.
    documents.MaxRecentDocs = chosen.Documents.MaxRecentDocs;
    documents.AddToShellMenu = chosen.Documents.AddToShellMenu;
    documents.PurgeNonExistentFiles = chosen.Documents.PurgeNonExistentFiles;
    documents.UseFileGroups = chosen.Documents.UseFileGroups;
    documents.FileGroupExt = chosen.Documents.FileGroupExt;
    // This record also carries every earlier document change, so each SetDocuments passes the full
    // set made so far.
    target.SetDocuments(documents);
    ToolSettings tools = current.Tools;
    tools.IndentLength = chosen.Tools.IndentLength;
    target.SetTools(tools);

    documents.FileTypes = chosen.Documents.FileTypes;
    target.SetDocuments(documents);

    // The hidden-picture flag comes last, after the filter list.
    view.ShowEasterEgg = chosen.View.ShowEasterEgg;
    target.SetView(view);
}

void ResetColors(ViewSettings& view) {
    // A default-constructed ViewSettings holds the system text and window colours, so the colours
    // are reset without naming them again.
    const ViewSettings defaults;
    view.ForegroundColor = defaults.ForegroundColor;
    view.BackgroundColor = defaults.BackgroundColor;
}

OptionsControlStates OptionsStates(bool recentListEmpty, bool useFileGroups) {
    return {.clearEnabled = !recentListEmpty, .fileGroupExtEnabled = useFileGroups};
}

}  // namespace vell
