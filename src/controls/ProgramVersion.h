#pragma once

#include <chrono>
#include <cstdint>

namespace vell {

/// Midnight of a calendar day as a 64-bit file time (100 ns units since 1 January 1601).
constexpr std::uint64_t DayToFileTime(int year, unsigned month, unsigned day) {
    using namespace std::chrono;
    constexpr sys_days epoch = year_month_day{std::chrono::year{1601}, January, 1d};
    const sys_days date =
        year_month_day{std::chrono::year{year}, std::chrono::month{month}, std::chrono::day{day}};
    return static_cast<std::uint64_t>((date - epoch).count()) * 86400ULL * 10000000ULL;
}

}  // namespace vell
