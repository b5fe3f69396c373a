#pragma once

#include <string>
#include <string_view>

#include "platform/LocaleServices.h"
#include "text/CodePage.h"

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
};

}  // namespace vell::test
