#pragma once

#include <functional>
#include <string>

#include "app/FileFormat.h"

namespace vell {

class Prompts;
class TextControl;

enum class SaveResult { Saved, SaveFailed, Cancelled };
enum class QuerySaveResult { PageClosable, PageSaved, Cancelled };
enum class AskName { No, Yes };

struct SaveOptions {
    bool saveWithLineBreaks = false;
    bool backupFiles = false;
    /// The dialog's filter list ("Label (patterns);;...").
    std::string dialogFilters;
    /// The page's line ends and encoding, kept under a new name too.
    FileFormat format;
};

/// Called with the trimmed name after a successful write (the recent-documents list).
using SavedNotifier = std::function<void(const std::string& fileName)>;

/// Saves a page: asks for a name when told to, when the page is untitled or when its
/// file is read-only; writes it safely; reports a failure with its reason. `fileName`
/// is the page's name and takes any name chosen in the dialog, even when the write
/// then fails. `Modified` is cleared only by a successful write.
SaveResult SaveDocument(TextControl& control, std::string& fileName, AskName askName,
                        const SaveOptions& options, Prompts& prompts, const SavedNotifier& onSaved);

/// The question asked before a page with changes is discarded; `save` runs on Yes.
QuerySaveResult QuerySave(const TextControl& control, const std::string& fileName, Prompts& prompts,
                          const std::function<SaveResult()>& save);

}  // namespace vell
