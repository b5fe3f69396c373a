#pragma once

#include <string>

#include "app/FileFormat.h"
#include "base/SafeFileWriter.h"

namespace vell {

class TextControl;

/// Writes the control's text exactly as held: hard breaks as CR LF, soft breaks
/// absent, nothing added at the end; then in the file's format: breaks in its style,
/// UTF-8 (with its byte-order mark) when it is UTF-8. Throws EFileError; see
/// SafeFileWriter.
void WriteTextAsHeld(const TextControl& control, const std::string& fileName, BackupPolicy backup,
                     const FileFormat& format = {});

/// Writes every line the control shows followed by a break, so that under word wrap each
/// soft break becomes a hard one; in the file's format as above. Throws EFileError; see
/// SafeFileWriter.
void WriteLinesWithBreaks(const TextControl& control, const std::string& fileName,
                          BackupPolicy backup, const FileFormat& format = {});

}  // namespace vell
