#pragma once

#include <string>

namespace vell {

/// The process's current folder as the file system's bytes; empty when it is gone.
std::string CurrentFolder();

/// Makes `folder` the current folder, as the file dialogs do with the folder they
/// chose, so that relative names (group members, Open File) resolve against it. A
/// folder that cannot be entered leaves the current folder as it was.
void ChangeCurrentFolder(const std::string& folder);

/// `name` as a full path: a relative name taken against `currentFolder`, "." and ".."
/// steps resolved without looking at the disk.
std::string AbsoluteFileName(const std::string& name, const std::string& currentFolder);

}  // namespace vell
