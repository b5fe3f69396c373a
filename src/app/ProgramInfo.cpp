#include "app/ProgramInfo.h"

#include "controls/VersionInfo.h"

// The id comes from the build (CMakeLists.txt), the same value that goes into the
// installed desktop files, so the program and its package never disagree; the version
// is read from the version block built into the program, which the About page shows.
#ifndef VELL_APP_ID
#error "VELL_APP_ID must be defined by the build"
#endif

namespace vell {

std::string ProgramVersion() {
    const FixedFileInfo& fixed = ProgramVersionResource().Fixed;
    return std::to_string(fixed.dwProductVersionMS >> 16) + "." +
           std::to_string(fixed.dwProductVersionMS & 0xFFFF) + "." +
           std::to_string(fixed.dwProductVersionLS >> 16);
}

std::string ApplicationId() {
    return VELL_APP_ID;
}

}  // namespace vell
