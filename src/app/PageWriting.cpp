#include "app/PageWriting.h"

#include <memory>

#include "app/FormatConversion.h"
#include "text/TextControl.h"
#include "text/TextModel.h"

namespace vell {

namespace {
// Pieces small enough not to copy a huge text twice.
constexpr std::size_t kChunk = 1 << 20;
}  // namespace

namespace {

// Converts the text into a buffer that goes to the writer whenever it is full enough to
// pass the writer's own buffer straight to the file.
class ConvertingSink {
public:
    ConvertingSink(SafeFileWriter& writer, FileEncoder& encoder)
        : writer_(writer), encoder_(encoder), buffer_(new char[kCapacity]) {}

    void Add(std::string_view text) {
        while (!text.empty()) {
            const std::string_view piece = text.substr(0, kChunk);
            text.remove_prefix(piece.size());
            if (size_ + FileEncoder::Room(piece.size()) > kCapacity)
                Flush();
            size_ += encoder_.Encode(piece, buffer_.get() + size_);
        }
    }
    void Flush() {
        writer_.Write(std::string_view(buffer_.get(), size_));
        size_ = 0;
    }

private:
    static constexpr std::size_t kCapacity = FileEncoder::Room(kChunk) + kChunk;
    SafeFileWriter& writer_;
    FileEncoder& encoder_;
    std::unique_ptr<char[]> buffer_;  // never filled with zeros first
    std::size_t size_ = 0;
};

}  // namespace

void WriteTextAsHeld(const TextControl& control, const std::string& fileName, BackupPolicy backup,
                     const FileFormat& format) {
    SafeFileWriter writer(fileName, backup);
    FileEncoder encoder(format);
    writer.Write(encoder.Preamble());
    const auto* model = dynamic_cast<const TextModel*>(&control);
    if (!encoder.Transparent()) {
        // Converted straight from where the text is held, without copying it first.
        ConvertingSink sink(writer, encoder);
        if (model != nullptr) {
            model->ForEachPiece([&sink](std::string_view piece) { sink.Add(piece); });
        } else {
            for (std::size_t start = 0; start < control.TextLength(); start += kChunk)
                sink.Add(control.TextRange(start, kChunk));
        }
        sink.Flush();
    } else {
        const std::size_t length = control.TextLength();
        for (std::size_t start = 0; start < length; start += kChunk)
            writer.Write(control.TextRange(start, kChunk));
    }
    std::string end;
    encoder.Finish(end);
    writer.Write(end);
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
