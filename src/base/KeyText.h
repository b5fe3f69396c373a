#pragma once

namespace vell {

/// Whether a character in a key event's text comes from an editing key rather than from
/// typing: Backspace ("\b"), Tab, Enter, Escape and the other C0 controls, and Delete,
/// which X11 delivers as "\x7f". Filters of typed characters let these through.
constexpr bool IsEditingKeyChar(char32_t ch) {
    return ch < 0x20 || ch == 0x7F;
}

}  // namespace vell
