#pragma once

#include <functional>
#include <string>
#include <vector>

namespace vell {

class TextControl;

/// True when group files are in use and the name's extension is the group extension,
/// without regard to letter case.
bool IsGroupFile(const std::string& fileName, bool useFileGroups, const std::string& groupExt);

/// The document names a group page lists: one per hard line, trimmed of spaces and
/// control characters, empty lines skipped, converted from the code page to file-name
/// form. Hard lines, so that word wrap never splits a long name.
std::vector<std::string> GroupMemberNames(const TextControl& groupPage);

/// The full path a member's name stands for. An absolute name stands for itself; a
/// relative one is taken against the current folder, and, when nothing of that name is
/// there, against the group file's own folder where it exists (a group opened from a
/// launcher, started elsewhere, still finds its members); a member found in neither
/// becomes a new page in the current folder.
std::string ResolveGroupMember(const std::string& member, const std::string& groupFileName,
                               const std::string& currentFolder,
                               const std::function<bool(const std::string&)>& exists);

/// Opens every member that is not open yet, in order, by the full path `resolve` gives
/// it, so that a page's name stays right when the current folder changes and a group
/// naming an open document by another relative name finds its page. A group that lists
/// itself, or two groups that list each other, are thus opened once each, since each
/// group page is open before its members are.
void OpenGroupMembers(const TextControl& groupPage,
                      const std::function<std::string(const std::string&)>& resolve,
                      const std::function<bool(const std::string&)>& isOpen,
                      const std::function<void(const std::string&)>& openFile);

}  // namespace vell
