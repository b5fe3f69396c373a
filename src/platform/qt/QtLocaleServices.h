#pragma once

#include <QCollator>
#include <QLocale>

#include "platform/LocaleServices.h"

namespace vell {

/// The user's locale through Qt: collation ignoring case by QCollator, the decimal
/// separator and the date and time formats from QLocale. In the C locale QCollator falls back to
/// code-point order.
class QtLocaleServices final : public LocaleServices {
public:
    explicit QtLocaleServices(const QLocale& locale = QLocale());

    int CompareTextIgnoreCase(std::string_view a, std::string_view b) const override;
    /// Builds each item's collation key once, so that a large sort compares bytes only.
    void SortTextIgnoreCase(std::vector<std::string_view>& items) const override;
    char DecimalSeparator() const override;
    std::string FormatTime(std::chrono::system_clock::time_point moment,
                           FormatLength length) const override;
    std::string FormatDate(std::chrono::system_clock::time_point moment,
                           FormatLength length) const override;

private:
    QLocale locale_;
    QCollator collator_;
};

}  // namespace vell
