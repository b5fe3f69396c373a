/*
 * Checks the messages for input that Windows-1252 cannot hold. A typed character appears quoted as
 * UTF-8 next to its code point. Pasted and dropped text report how many characters were refused,
 * in singular or plural wording.
 */
#include "text/RefusedInput.h"

#include <gtest/gtest.h>

namespace vell {
namespace {

TEST(RefusedInput, SaysWhatWasRefused) {
    using Kind = RefusedInput::Kind;
    // The U+001B case expects no quoted copy, only the code point, unlike the characters before
    // it.
    struct Case {
        RefusedInput refused;
        const char* text;
    } cases[] = {
        {{Kind::Typed, 1, U'\x65E5'},
         "\"\xE6\x97\xA5\" (U+65E5) is not in Windows-1252 and was not typed"},
        {{Kind::Typed, 1, U'\x1F600'},
         "\"\xF0\x9F\x98\x80\" (U+1F600) is not in Windows-1252 and was not typed"},
        {{Kind::Typed, 1, U'\x0080'},
         "\"\xC2\x80\" (U+0080) is not in Windows-1252 and was not typed"},
        {{Kind::Typed, 1, U'\x001B'}, "U+001B is not in Windows-1252 and was not typed"},
        {{Kind::Pasted, 1, 0},
         "Nothing was pasted: 1 character of the clipboard text cannot be held in "
         "Windows-1252."},
        {{Kind::Dropped, 12, 0},
         "Nothing was dropped: 12 characters of the dropped text cannot be held in "
         "Windows-1252."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RefusedInputText(c.refused), c.text);
}

}  // namespace
}  // namespace vell
