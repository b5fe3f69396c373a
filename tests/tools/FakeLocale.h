#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "base/CodePage.h"
#include "platform/LocaleServices.h"

namespace vell::test {

/// Byte order after lower-casing: enough to tell a case-blind sort from a plain one.
class FakeLocale final : public LocaleServices {
public:
    int CompareTextIgnoreCase(std::string_view a, std::string_view b) const override {
        const std::size_t n = a.size() < b.size() ? a.size() : b.size();
        for (std::size_t i = 0; i < n; ++i) {
            const int ca = LowerCaseChar(static_cast<unsigned char>(a[i]));
            const int cb = LowerCaseChar(static_cast<unsigned char>(b[i]));
            if (ca != cb)
                return ca - cb;
        }
        return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
    }
    char DecimalSeparator() const override { return '.'; }
    /// "time:" or "TIME:" then the seconds since the epoch, to tell the calls apart.
    std::string FormatTime(std::chrono::system_clock::time_point moment,
                           FormatLength length) const override {
        return (length == FormatLength::Long ? "TIME:" : "time:") + Seconds(moment);
    }
    std::string FormatDate(std::chrono::system_clock::time_point moment,
                           FormatLength length) const override {
        return (length == FormatLength::Long ? "DATE:" : "date:") + Seconds(moment);
    }
    static std::string Seconds(std::chrono::system_clock::time_point moment) {
        const auto s = std::chrono::duration_cast<std::chrono::seconds>(moment.time_since_epoch());
        return std::to_string(s.count());
    }
};

}  // namespace vell::test
