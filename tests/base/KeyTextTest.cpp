/*
 * Checks that IsEditingKeyChar accepts the control characters, delete among them, and rejects
 * printable ones, non-ASCII characters included.
 */
#include "base/KeyText.h"

#include <gtest/gtest.h>

namespace vell {
namespace {

TEST(KeyText, EditingKeysAreTheControlCharacters) {
    struct Case {
        const char* name;
        char32_t ch;
        bool editing;
    };
    // The texts real key events carry on X11.
    const Case cases[] = {
        {"Delete", U'\x7f', true},     {"Backspace", U'\b', true},
        {"Tab", U'\t', true},          {"Return", U'\r', true},
        {"Escape", U'\x1b', true},     {"Ctrl+A", U'\x01', true},
        {"NUL", U'\0', true},          {"space", U' ', false},
        {"tilde", U'~', false},        {"digit", U'7', false},
        {"e acute", U'\u00e9', false}, {"no-break space", U'\u00a0', false},
    };
    // Each case is traced by its name so a failure shows which key was wrong.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IsEditingKeyChar(c.ch), c.editing);
    }
}

}  // namespace
}  // namespace vell
