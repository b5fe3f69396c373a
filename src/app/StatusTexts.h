#pragma once

#include <string>

#include "text/TextControl.h"

namespace vell {

/// The captions of the status panels for one page.
struct StatusTexts {
    std::string position;  ///< "line : column", plus " : selection length" when selected
    std::string size;      ///< text length + " b"
    std::string modified;  ///< "Modified" or empty
    std::string mode;      ///< "Insert" or "Overwrite"
};

/// Asks the control only for the selection, line starts and the length, never the text.
StatusTexts MakeStatusTexts(const TextControl& memo, bool insertMode);

}  // namespace vell
