#pragma once

#include <string>

namespace vell {

/// The program's version, "MAJOR.MINOR.PATCH", as the build was made.
std::string ProgramVersion();

/// The reverse-DNS id shared by the desktop entry, the metainfo file, the icon and the
/// running window, so that the desktop matches the window to its launcher.
std::string ApplicationId();

}  // namespace vell
