/*
 * Reads, sets and resolves against the process's current folder, working on raw path bytes.
 */
#include "base/CurrentFolder.h"

#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace vell {

std::string CurrentFolder() {
    std::string folder(4096, '\0');
    // Doubles the buffer only on ERANGE (4096, then 8192, and so on); any other failure means the
    // folder cannot be named.
    while (::getcwd(folder.data(), folder.size()) == nullptr) {
        if (errno != ERANGE)
            return {};
        folder.resize(folder.size() * 2);
    }
    // getcwd leaves a terminator, so cutting there drops the unused buffer tail.
    folder.resize(folder.find('\0'));
    return folder;
}

void ChangeCurrentFolder(const std::string& folder) {
    if (!folder.empty())
        (void)!::chdir(folder.c_str());
}

std::string AbsoluteFileName(const std::string& name, const std::string& currentFolder) {
    if (name.empty())
        return name;
    std::filesystem::path path(name);
    // An absolute name is used as it is, without the current folder.
    if (path.is_relative())
        path = std::filesystem::path(currentFolder) / path;
    return path.lexically_normal().string();
}

}  // namespace vell
