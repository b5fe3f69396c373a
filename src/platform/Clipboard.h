#pragma once

#include <cstddef>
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
    /// How many characters of the text the code page cannot hold: a paste holding any
    /// is refused whole rather than turning them into '?'.
    virtual std::size_t UnheldCharacters() const = 0;
};

}  // namespace vell
