#pragma once

#include <algorithm>
#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace vell {

/// The user's locale, as far as the logic needs it. Casing is not here: it belongs to
/// the code page (base/CodePage.h).
class LocaleServices {
public:
    virtual ~LocaleServices() = default;
    /// Locale-aware comparison ignoring case of two code-page strings: <0, 0 or >0.
    virtual int CompareTextIgnoreCase(std::string_view a, std::string_view b) const = 0;
    /// Sorts ascending in the order of CompareTextIgnoreCase (not stable). Overridden
    /// where comparing precomputed sort keys beats comparing each pair afresh.
    virtual void SortTextIgnoreCase(std::vector<std::string_view>& items) const {
        std::sort(items.begin(), items.end(), [this](std::string_view a, std::string_view b) {
            return CompareTextIgnoreCase(a, b) < 0;
        });
    }
    /// The decimal separator as one code-page character.
    virtual char DecimalSeparator() const = 0;

    enum class FormatLength { Short, Long };
    /// The local time of `moment` in the locale's short or long time format (without a
    /// time zone), as code-page text.
    virtual std::string FormatTime(std::chrono::system_clock::time_point moment,
                                   FormatLength length) const = 0;
    /// The local date of `moment` in the locale's short (numeric) or long date format.
    virtual std::string FormatDate(std::chrono::system_clock::time_point moment,
                                   FormatLength length) const = 0;
};

}  // namespace vell
