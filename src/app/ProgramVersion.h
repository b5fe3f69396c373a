#pragma once

#include <string>

namespace vell {

/// What the About tab shows of the program.
struct AboutData {
    std::string ProductName;
    std::string Copyright;
    std::string EMail;
    std::string Comments;
    // The four words of the file version.
    int Major = 0;
    int Minor = 0;
    int Release = 0;
    int Build = 0;
    std::string FileDate;  ///< in the short date format; empty when there is none

    bool operator==(const AboutData&) const = default;
};

/// The program's own version data. The one place that knows where it comes from: for
/// now the build's project version.
AboutData ProgramAbout();

/// "1.1 Release 5, Build 51", followed by " - " and the file date when there is one.
std::string VersionText(const AboutData& about);

}  // namespace vell
