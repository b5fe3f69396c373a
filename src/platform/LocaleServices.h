#pragma once

#include <string_view>

namespace vell {

/// The user's locale, as far as the logic needs it. Casing is not here: it belongs to
/// the code page (text/CodePage.h).
class LocaleServices {
public:
    virtual ~LocaleServices() = default;
    /// Locale-aware comparison ignoring case of two code-page strings: <0, 0 or >0.
    virtual int CompareTextIgnoreCase(std::string_view a, std::string_view b) const = 0;
    /// The decimal separator as one code-page character.
    virtual char DecimalSeparator() const = 0;
};

}  // namespace vell
