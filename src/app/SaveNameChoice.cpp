#include "app/SaveNameChoice.h"

#include "app/ReadOnlyFile.h"
#include "base/CurrentFolder.h"
#include "base/FileNames.h"
#include "platform/Prompts.h"

namespace vell {

std::optional<std::string> ChooseSaveName(const std::string& fileName, const std::string& filters,
                                          Prompts& prompts) {
    std::string preset = fileName;
    for (;;) {
        FileDialogRequest request;
        request.title = "Save File";
        request.fileName = preset;
        request.folder = ExtractFileDir(preset);
        request.filters = filters;
        const auto chosen = prompts.SaveFileName(request);
        if (!chosen)
            return std::nullopt;
        // The rename of a save needs only the folder's permission, so the dialog's own
        // "Replace?" would let a read-only file be replaced.
        std::string name = WithDefaultExtension(*chosen);
        if (!IsReadOnlyFile(name, prompts)) {
            ChangeCurrentFolder(ExtractFileDir(name));  // as the platform's dialogs do
            return name;
        }
        preset = *chosen;
    }
}

}  // namespace vell
