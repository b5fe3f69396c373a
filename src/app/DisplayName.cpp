#include "app/DisplayName.h"

namespace vell {

std::string DisplayName(std::string_view fileName) {
    if (fileName.empty())
        return "Untitled";
    const auto slash = fileName.find_last_of('/');
    return std::string(slash == std::string_view::npos ? fileName : fileName.substr(slash + 1));
}

}  // namespace vell
