/*
 * Fills the About tab's data from version numbers the build passes in, and formats any AboutData
 * as a one-line version text.
 */
#include "app/ProgramVersion.h"

// The build passes the project version in; see CMakeLists.txt.
#ifndef VELL_VERSION_MAJOR
#error "VELL_VERSION_MAJOR and its siblings come from the build"
#endif

namespace vell {

AboutData ProgramAbout() {
    AboutData about;
    about.ProductName = "Vell Text Editor";
    about.Copyright = "Copyright (C) Korvan";
    about.EMail = "vell@korvan.example";
    about.Comments = "A tabbed plain-text editor.";
    about.Major = VELL_VERSION_MAJOR;
    about.Minor = VELL_VERSION_MINOR;
    about.Release = VELL_VERSION_PATCH;
    about.Build = VELL_VERSION_TWEAK;
    return about;
}

std::string VersionText(const AboutData& about) {
    std::string text = std::to_string(about.Major) + "." + std::to_string(about.Minor) +
                       " Release " + std::to_string(about.Release) + ", Build " +
                       std::to_string(about.Build);
    // ProgramAbout never sets FileDate, so for its data this branch is skipped and the text ends
    // at the build number.
    if (!about.FileDate.empty())
        text += " - " + about.FileDate;
    return text;
}

}  // namespace vell
