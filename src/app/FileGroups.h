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

/// Opens every member that is not open yet, in order. A group that lists itself, or
/// two groups that list each other, are thus opened once each, since each group page is
/// open before its members are.
void OpenGroupMembers(const TextControl& groupPage,
                      const std::function<bool(const std::string&)>& isOpen,
                      const std::function<void(const std::string&)>& openFile);

}  // namespace vell
