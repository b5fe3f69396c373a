#pragma once

#include <stdexcept>
#include <string>

namespace vell {

/// A file could not be read or written; the message is the reason in words.
class EFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Throws EFileError with the system's words for `error` (an errno value).
[[noreturn]] void ThrowFileError(int error);

}  // namespace vell
