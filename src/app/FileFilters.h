#pragma once

#include <string>
#include <string_view>

namespace vell {

/// The filter list both file dialogs use when the setting FileTypes is empty:
/// description and pattern pairs separated by '|'.
extern const char* const kBuiltInFileTypes;

/// The filter list the file dialogs use for the stored setting FileTypes.
std::string_view FileTypesInUse(std::string_view fileTypes);

/// A '|'-separated filter list in the dialog's form ("Label (p1 p2);;..."). Patterns
/// separated by ';' become separate patterns, and "*.*" means every file, as it does
/// in the stored list; an empty list gives the built-in one.
std::string DialogFilters(std::string_view fileTypes);

}  // namespace vell
