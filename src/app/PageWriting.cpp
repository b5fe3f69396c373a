#include "app/PageWriting.h"

#include "text/TextControl.h"

namespace vell {

namespace {
// Pieces small enough not to copy a huge text twice.
constexpr std::size_t kChunk = 1 << 20;
}  // namespace

void WriteTextAsHeld(const TextControl& control, const std::string& fileName, BackupPolicy backup) {
    SafeFileWriter writer(fileName, backup);
    const std::size_t length = control.TextLength();
    for (std::size_t start = 0; start < length; start += kChunk)
        writer.Write(control.TextRange(start, kChunk));
    writer.Commit();
}

void WriteLinesWithBreaks(const TextControl& control, const std::string& fileName,
                          BackupPolicy backup) {
    SafeFileWriter writer(fileName, backup);
    const std::size_t count = control.LineCount();
    for (std::size_t line = 0; line < count; ++line) {
        writer.Write(control.LineText(line));
        writer.Write("\r\n");
    }
    writer.Commit();
}

}  // namespace vell
