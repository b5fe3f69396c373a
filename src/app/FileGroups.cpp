/*
 * Handles group files: pages whose text lists other documents, one name per line. It detects a
 * group by its extension, reads the member names, resolves each to a full path, and opens those
 * not already open. The existence check, the open check and the open step are passed in as
 * callbacks.
 */
#include "app/FileGroups.h"

#include <filesystem>

#include "base/CodePage.h"
#include "base/FileNames.h"
#include "text/LineBreaks.h"
#include "text/TextControl.h"

namespace vell {

bool IsGroupFile(const std::string& fileName, bool useFileGroups, const std::string& groupExt) {
    // An empty group extension never marks a file as a group.
    return useFileGroups && !groupExt.empty() && SameExtension(FileExtension(fileName), groupExt);
}

std::vector<std::string> GroupMemberNames(const TextControl& groupPage) {
    std::vector<std::string> names;
    const std::string text = groupPage.Text();
    // Splits the stored text rather than the lines on screen, so word wrap does not affect the
    // names read.
    for (const auto line : SplitLines(text)) {
        std::string name = TrimName(line);
        if (!name.empty())
            names.push_back(CodePageToUtf8(name));
    }
    return names;
}

std::string ResolveGroupMember(const std::string& member, const std::string& groupFileName,
                               const std::string& currentFolder,
                               const std::function<bool(const std::string&)>& exists) {
    const std::filesystem::path name(member);
    // lexically_normal removes "." and ".." parts, so two spellings of the same path compare equal
    // once resolved.
    if (name.is_absolute())
        return name.lexically_normal().string();
    const std::string inCurrent = (std::filesystem::path(currentFolder) / name).lexically_normal();
    if (exists(inCurrent))
        return inCurrent;
    const std::string groupFolder = ExtractFileDir(groupFileName);
    // The group file's folder is tried only when it is an absolute path; a relative or empty
    // folder would just repeat the current-folder check.
    if (!groupFolder.empty() && groupFolder.front() == '/') {
        const std::string beside = (std::filesystem::path(groupFolder) / name).lexically_normal();
        if (exists(beside))
            return beside;
    }
    // A name found in neither folder resolves to the current folder and opens there as a new page.
    return inCurrent;
}

void OpenGroupMembers(const TextControl& groupPage,
                      const std::function<std::string(const std::string&)>& resolve,
                      const std::function<bool(const std::string&)>& isOpen,
                      const std::function<void(const std::string&)>& openFile) {
    for (const auto& member : GroupMemberNames(groupPage)) {
        const std::string name = resolve(member);
        // Comparing resolved paths lets a group reach an open document by another relative name
        // and skip opening it again.
        if (!isOpen(name))
            openFile(name);
    }
}

}  // namespace vell
