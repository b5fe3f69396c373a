/*
 * Turns a page's file name into the name shown for it, with a fallback for unnamed pages.
 */
#include "app/DisplayName.h"

#include "base/FileNames.h"

namespace vell {

std::string DisplayName(std::string_view fileName) {
    return fileName.empty() ? std::string("Untitled") : ExtractFileName(fileName);
}

}  // namespace vell
