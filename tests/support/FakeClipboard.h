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

    std::string text;
    bool hasText = false;
};

}  // namespace vell::test
