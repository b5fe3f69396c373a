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
    void SetText(std::string_view text) override;
    std::size_t UnheldCharacters() const override;

    /// The X11 primary selection, for middle-click paste.
    static bool SupportsSelection();
    static std::string GetSelectionText();
    static std::size_t SelectionUnheldCharacters();
    static void SetSelectionText(std::string_view text);
};

}  // namespace vell
