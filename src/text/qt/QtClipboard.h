#pragma once

#include "platform/Clipboard.h"

namespace vell {

/// The desktop clipboard. Text goes out as Unicode with LF breaks, the Linux
/// convention (a terminal takes CR as Enter), and comes back as code-page bytes with
/// every break form turned into CR LF.
class QtClipboard final : public Clipboard {
public:
    bool HasText() const override;
    std::string GetText() const override;
    void SetText(std::string text) override;
    std::size_t UnheldCharacters() const override;

    /// The X11 primary selection, for middle-click paste. It is offered after every
    /// selecting key, so it takes the bytes over rather than copying them again.
    static bool SupportsSelection();
    static std::string GetSelectionText();
    static void SetSelectionText(std::string text);
    static std::size_t SelectionUnheldCharacters();
};

}  // namespace vell
