#pragma once

#include <string>

namespace vell {

class LocaleServices;
class TVersionInfo;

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
    std::string FileDate;  ///< in the locale's short date format; empty when there is none

    bool operator==(const AboutData&) const = default;
};

/// The About data from a version block. A block without a file date, or with one that
/// does not convert, gives no date; every other failure of the reader goes on.
AboutData ReadAboutData(const TVersionInfo& info, const LocaleServices& locale);

/// "1.1 Release 5, Build 51", followed by " - " and the file date when there is one.
std::string VersionText(const AboutData& about);

}  // namespace vell
