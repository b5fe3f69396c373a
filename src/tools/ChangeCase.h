#pragma once

#include <string>

#include "text/TextControl.h"

namespace vell {

enum class CaseChange { Upper, Lower, Title, Toggle };

/// Upper and lower case follow the code page (accented letters too); Title and Toggle
/// touch only the ASCII letters a-z and A-Z.
void ChangeCaseInPlace(std::string& text, CaseChange change);

/// Changes the case of the selection, or of the whole text (then marked modified) when
/// nothing is selected.
void ChangeCase(TextControl& memo, CaseChange change);

}  // namespace vell
