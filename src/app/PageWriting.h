#pragma once

#include <string>

#include "base/SafeFileWriter.h"

namespace vell {

class TextControl;

/// Writes the control's text exactly as held: hard breaks as CR LF, soft breaks
/// absent, nothing added at the end. Throws EFileError; see SafeFileWriter.
void WriteTextAsHeld(const TextControl& control, const std::string& fileName, BackupPolicy backup);

/// Writes every line the control shows followed by CR LF, so that under word wrap each
/// soft break becomes a hard one. Throws EFileError; see SafeFileWriter.
void WriteLinesWithBreaks(const TextControl& control, const std::string& fileName,
                          BackupPolicy backup);

}  // namespace vell
