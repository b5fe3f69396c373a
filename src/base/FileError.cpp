/*
 * Turns an errno value into an EFileError with strerror's words.
 */
#include "base/FileError.h"

#include <cstring>

namespace vell {

void ThrowFileError(int error) {
    throw EFileError(std::strerror(error));
}

}  // namespace vell
