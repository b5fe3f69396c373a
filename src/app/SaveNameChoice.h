#pragma once

#include <optional>
#include <string>

namespace vell {

class Prompts;

/// The Save dialog, preset to `fileName`, until the user picks a name that may be
/// written or cancels. ".txt" is added to a name without an extension; a read-only
/// choice is refused with the read-only warning and the dialog comes back with it. The
/// folder of the name taken becomes the current folder.
std::optional<std::string> ChooseSaveName(const std::string& fileName, const std::string& filters,
                                          Prompts& prompts);

}  // namespace vell
