#pragma once

#include <cstddef>
#include <string>

namespace vell {

/// Input a text control turned away because the code page cannot hold all of it: a typed
/// character, or a paste or drop (refused whole, the text left as it was).
struct RefusedInput {
    enum class Kind { Typed, Pasted, Dropped };
    Kind kind = Kind::Typed;
    /// Characters the code page cannot hold.
    std::size_t count = 0;
    /// The first of them.
    char32_t first = 0;
};

/// What the user is told: the typed character by name, for a paste or drop how many
/// characters could not be held.
std::string RefusedInputText(const RefusedInput& refused);

}  // namespace vell
