#pragma once

#include <string>

namespace vell {

enum class TDateTimeText { ShortDate, LongDate, ShortTime, LongTime };

/// The user's regional settings as the header and footer texts need them.
class PrintLocale {
public:
    virtual ~PrintLocale() = default;
    /// The current date or time in the user's format, as code-page bytes.
    virtual std::string DateTimeText(TDateTimeText kind) const = 0;
    virtual char DecimalSeparator() const = 0;
};

}  // namespace vell
