#include "app/FileGroups.h"

#include "base/CodePage.h"
#include "base/FileNames.h"
#include "text/LineBreaks.h"
#include "text/TextControl.h"

namespace vell {

bool IsGroupFile(const std::string& fileName, bool useFileGroups, const std::string& groupExt) {
    return useFileGroups && !groupExt.empty() && SameExtension(FileExtension(fileName), groupExt);
}

std::vector<std::string> GroupMemberNames(const TextControl& groupPage) {
    std::vector<std::string> names;
    const std::string text = groupPage.Text();
    for (const auto line : SplitLines(text)) {
        std::string name = TrimName(line);
        if (!name.empty())
            names.push_back(CodePageToUtf8(name));
    }
    return names;
}

void OpenGroupMembers(const TextControl& groupPage,
                      const std::function<bool(const std::string&)>& isOpen,
                      const std::function<void(const std::string&)>& openFile) {
    for (const auto& name : GroupMemberNames(groupPage)) {
        if (!isOpen(name))
            openFile(name);
    }
}

}  // namespace vell
