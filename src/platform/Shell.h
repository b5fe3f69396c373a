#pragma once

#include <string>

namespace vell {

/// The desktop shell, as far as the logic hands work to it.
class Shell {
public:
    virtual ~Shell() = default;
    /// Adds a file to the desktop's list of recently used documents. Never fails
    /// visibly: the list is a convenience.
    virtual void AddToRecentDocuments(const std::string& fileName) = 0;
};

}  // namespace vell
