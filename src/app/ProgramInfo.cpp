#include "app/ProgramInfo.h"

// Both come from the build (CMakeLists.txt), the same values that go into the installed
// desktop files, so the program and its package never disagree.
#ifndef VELL_VERSION
#error "VELL_VERSION must be defined by the build"
#endif
#ifndef VELL_APP_ID
#error "VELL_APP_ID must be defined by the build"
#endif

namespace vell {

std::string ProgramVersion() {
    return VELL_VERSION;
}

std::string ApplicationId() {
    return VELL_APP_ID;
}

}  // namespace vell
