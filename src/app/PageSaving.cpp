/*
 * Saves a page and asks whether to save before discarding it. SaveDocument picks a name when
 * needed, writes the text in one of two layouts, notifies the caller and clears Modified.
 * QuerySave runs the given save callback on Yes and tells the caller whether the page may close.
 */
#include "app/PageSaving.h"

#include <exception>

#include "app/DisplayName.h"
#include "app/PageWriting.h"
#include "app/ReadOnlyFile.h"
#include "app/SaveNameChoice.h"
#include "base/FileNames.h"
#include "platform/Prompts.h"
#include "text/TextControl.h"

namespace vell {

SaveResult SaveDocument(TextControl& control, std::string& fileName, AskName askName,
                        const SaveOptions& options, Prompts& prompts,
                        const SavedNotifier& onSaved) {
    if (askName == AskName::Yes || fileName.empty() || IsReadOnlyFile(fileName, prompts)) {
        const auto chosen = ChooseSaveName(fileName, options.dialogFilters, prompts);
        if (!chosen)
            return SaveResult::Cancelled;
        fileName = *chosen;
    }

    try {
        const BackupPolicy backup =
            options.backupFiles ? BackupPolicy::KeepPrevious : BackupPolicy::None;
        if (options.saveWithLineBreaks)
            WriteLinesWithBreaks(control, fileName, backup);
        else
            WriteTextAsHeld(control, fileName, backup);
        // The notifier runs only after the write returns. A std::exception it throws is reported
        // like a failed write, and Modified is left set.
        if (onSaved)
            onSaved(TrimName(fileName));
        control.SetModified(false);
        return SaveResult::Saved;
    } catch (const std::exception& error) {
        prompts.Fail("Unable to save '" + DisplayName(fileName) + "':\n\n" + error.what());
        return SaveResult::SaveFailed;
    }
}

QuerySaveResult QuerySave(const TextControl& control, const std::string& fileName, Prompts& prompts,
                          const std::function<SaveResult()>& save) {
    if (!control.Modified())
        return QuerySaveResult::PageClosable;
    const Answer answer = prompts.Message(MessageKind::Confirmation,
                                          "Save changes to '" + DisplayName(fileName) + "'?",
                                          {Answer::Yes, Answer::No, Answer::Cancel});
    switch (answer) {
        case Answer::Yes:
            // Only a cancelled save stops the close; Saved and SaveFailed both give PageSaved.
            return save() == SaveResult::Cancelled ? QuerySaveResult::Cancelled
                                                   : QuerySaveResult::PageSaved;
        case Answer::No:
            return QuerySaveResult::PageClosable;
        // Cancel, and any other answer, keeps the page open.
        default:
            return QuerySaveResult::Cancelled;
    }
}

}  // namespace vell
