#pragma once

#include <string>
#include <string_view>

namespace vell {

/// Plain-text clipboard as the logic sees it: code-page bytes with CR LF breaks.
/// The desktop implementation converts to the system's form (Unicode, LF breaks).
class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual bool HasText() const = 0;
    virtual std::string GetText() const = 0;
    /// Takes the text over: it may be a whole huge selection.
    virtual void SetText(std::string text) = 0;
};

}  // namespace vell
