#include "app/AboutData.h"

#include <chrono>
#include <cmath>
#include <ctime>

#include "controls/VersionInfo.h"
#include "platform/LocaleServices.h"

namespace vell {
namespace {

// The predefined strings the About tab shows.
constexpr int LegalCopyright = 5;
constexpr int ProductName = 7;

/// Local noon of the calendar day of a date-time value (days since 30 December 1899):
/// the locale's date of that moment is the day itself in every time zone.
std::chrono::system_clock::time_point LocalNoonOf(double dateTime) {
    using namespace std::chrono;
    const sys_days epoch = year_month_day{year{1899}, December, day{30}};
    const year_month_day date{epoch + days{static_cast<long>(std::floor(dateTime))}};
    std::tm local{};
    local.tm_year = static_cast<int>(date.year()) - 1900;
    local.tm_mon = static_cast<int>(static_cast<unsigned>(date.month())) - 1;
    local.tm_mday = static_cast<int>(static_cast<unsigned>(date.day()));
    local.tm_hour = 12;
    local.tm_isdst = -1;
    return system_clock::from_time_t(std::mktime(&local));
}

}  // namespace

AboutData ReadAboutData(const TVersionInfo& info, const LocaleServices& locale) {
    AboutData about;
    about.ProductName = info.GetPredefinedString(ProductName);
    about.Copyright = info.GetPredefinedString(LegalCopyright);
    about.EMail = info.GetString("E-Mail");
    about.Comments = info.GetString("Comments");
    about.Major = info.GetWordValue(1);
    about.Minor = info.GetWordValue(2);
    about.Release = info.GetWordValue(3);
    about.Build = info.GetWordValue(4);
    try {
        about.FileDate =
            locale.FormatDate(LocalNoonOf(info.GetFileDate()), LocaleServices::FormatLength::Short);
    } catch (const EConvertError&) {
        // No date, or one past the calendar: the version text goes without it.
    }
    return about;
}

std::string VersionText(const AboutData& about) {
    std::string text = std::to_string(about.Major) + "." + std::to_string(about.Minor) +
                       " Release " + std::to_string(about.Release) + ", Build " +
                       std::to_string(about.Build);
    if (!about.FileDate.empty())
        text += " - " + about.FileDate;
    return text;
}

}  // namespace vell
