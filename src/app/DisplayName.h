#pragma once

#include <string>
#include <string_view>

namespace vell {

/// "Untitled" for an empty name, else the name without its directory part.
std::string DisplayName(std::string_view fileName);

}  // namespace vell
