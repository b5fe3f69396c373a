/*
 * Picks the find box's opening text: the identifier at the caret when FindTextAtCursor is set,
 * otherwise the stored find text.
 */
#include "search/FindPreset.h"

#include "text/CaretHelpers.h"

namespace vell {

std::string PresetFindText(const FindOptions& options, const TextControl& control) {
    if (!options.FindTextAtCursor)
        return options.FindEditText;
    return TextAtCursor(control, WordKind::Identifier);
}

}  // namespace vell
