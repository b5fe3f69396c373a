/*
 * Decides whether an existing file that is not a directory must be treated as read only, warning
 * through Prompts when it is.
 */
#include "app/ReadOnlyFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "base/FileNames.h"
#include "platform/Prompts.h"

namespace vell {

bool IsReadOnlyFile(const std::string& fileName, Prompts& prompts) {
    struct stat st {};
    if (fileName.empty() || ::stat(fileName.c_str(), &st) != 0 || S_ISDIR(st.st_mode))
        return false;
    const bool noWriteBits = (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
    // Only EACCES counts as a refusal; access failing for any other reason leaves the answer to
    // the permission bits.
    const bool refused = ::access(fileName.c_str(), W_OK) != 0 && errno == EACCES;
    if (!noWriteBits && !refused)
        return false;
    prompts.Warn("'" + ExtractFileName(fileName) + "' is read only.");
    return true;
}

}  // namespace vell
