#include "app/PageWriting.h"

#include "app/FormatConversion.h"
#include "text/TextControl.h"

namespace vell {

namespace {
// Pieces small enough not to copy a huge text twice.
constexpr std::size_t kChunk = 1 << 20;
}  // namespace

void WriteTextAsHeld(const TextControl& control, const std::string& fileName, BackupPolicy backup,
                     const FileFormat& format) {
    SafeFileWriter writer(fileName, backup);
    FileEncoder encoder(format);
    writer.Write(encoder.Preamble());
    const std::size_t length = control.TextLength();
    std::string converted;
    for (std::size_t start = 0; start < length; start += kChunk) {
        const std::string piece = control.TextRange(start, kChunk);
        if (encoder.Transparent()) {
            writer.Write(piece);
            continue;
        }
        converted.clear();
        encoder.Encode(piece, converted);
        writer.Write(converted);
    }
    converted.clear();
    encoder.Finish(converted);
    writer.Write(converted);
    writer.Commit();
}

void WriteLinesWithBreaks(const TextControl& control, const std::string& fileName,
                          BackupPolicy backup, const FileFormat& format) {
    SafeFileWriter writer(fileName, backup);
    FileEncoder encoder(format);
    writer.Write(encoder.Preamble());
    const std::size_t count = control.LineCount();
    std::string converted;
    for (std::size_t line = 0; line < count; ++line) {
        converted.clear();
        encoder.Encode(control.LineText(line), converted);
        encoder.Finish(converted);
        converted += encoder.Break();
        writer.Write(converted);
    }
    writer.Commit();
}

}  // namespace vell
