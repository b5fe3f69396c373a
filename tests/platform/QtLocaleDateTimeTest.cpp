/*
 * Checks that QtLocaleServices formats the time and the date of a time point in long and short
 * forms for a given locale, without a zone name. Moment sets TZ to UTC and calls tzset before
 * returning a fixed instant, so the local wall-clock time is the same on every machine.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QTimeZone>
#include <cstdlib>
#include <ctime>

#include "platform/qt/QtLocaleServices.h"

namespace vell {
namespace {

using Length = LocaleServices::FormatLength;

// 2026-03-07 17:04:05 in the local zone, which the tests set to UTC.
std::chrono::system_clock::time_point Moment() {
    // The overwrite flag 1 replaces any TZ already set. tzset makes the C library reread it before
    // local time is computed.
    setenv("TZ", "UTC", 1);
    tzset();
    return std::chrono::system_clock::time_point{std::chrono::seconds(1772903045)};
}

TEST(QtLocaleServices, FormatsTimeAndDateWithoutTheZone) {
    const auto moment = Moment();
    const QtLocaleServices english(QLocale(QStringLiteral("en_US")));
    EXPECT_EQ(english.FormatTime(moment, Length::Long), "5:04:05 PM");
    EXPECT_EQ(english.FormatTime(moment, Length::Short), "5:04 PM");
    EXPECT_EQ(english.FormatDate(moment, Length::Long), "Saturday, March 7, 2026");
    EXPECT_EQ(english.FormatDate(moment, Length::Short), "3/7/26");

    const QtLocaleServices german(QLocale(QStringLiteral("de_DE")));
    EXPECT_EQ(german.FormatTime(moment, Length::Long), "17:04:05");
    EXPECT_EQ(german.FormatDate(moment, Length::Long), "Samstag, 7. M\xe4rz 2026")
        << "code-page text";
}

}  // namespace
}  // namespace vell
