#pragma once

#include <string>
#include <utility>

#include "platform/Clipboard.h"

namespace vell::test {

class FakeClipboard final : public Clipboard {
public:
    bool HasText() const override { return hasText; }
    std::string GetText() const override { return text; }
    void SetText(std::string value) override {
        text = std::move(value);
        hasText = true;
    }

    std::size_t UnheldCharacters() const override { return unheld; }

    std::string text;
    bool hasText = false;
    /// Stands for characters of the desktop's text that the code page has no byte for.
    std::size_t unheld = 0;
};

}  // namespace vell::test
