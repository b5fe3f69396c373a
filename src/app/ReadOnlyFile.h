#pragma once

#include <string>

namespace vell {

class Prompts;

/// True, after a warning, when the file exists and may not be written: it has no
/// write permission bit at all (so even root, whom the bits do not stop, is warned) or
/// the system refuses the current user write access.
bool IsReadOnlyFile(const std::string& fileName, Prompts& prompts);

}  // namespace vell
