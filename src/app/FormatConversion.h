#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "app/FileFormat.h"

namespace vell {

/// Turns the whole UTF-8 sequences at the start of `in` into code-page bytes at `out`,
/// which may be `in` itself (nothing is written past what was read); stops before a
/// sequence cut off at the end. Returns the bytes written; `used` is the bytes read.
std::size_t DecodeUtf8Sequences(const char* in, std::size_t size, char* out, std::size_t& used);

/// Turns UTF-8 pieces into code-page bytes, a sequence split between pieces carried
/// over. Meant for text that was checked to be UTF-8 within the code page; a byte that
/// is not (the file changed in between) is kept as it is rather than lost.
class Utf8Decoder {
public:
    /// Writes the bytes for `in` to `out`, which has room for in.size() + 3; returns how
    /// many were written.
    std::size_t Decode(std::string_view in, char* out);
    /// Whatever was left of an unfinished sequence, as raw bytes.
    std::size_t Finish(char* out);

private:
    unsigned char carry_[4] = {};
    std::size_t carried_ = 0;
};

/// Turns the held text (code-page bytes, CR LF breaks) into the file's bytes while it
/// streams out: breaks into the style's break, bytes into UTF-8 when the file is UTF-8.
/// A lone CR or LF, which the held text never has, is written unchanged.
class FileEncoder {
public:
    explicit FileEncoder(const FileFormat& format);

    /// What goes before the text: the byte-order mark or nothing.
    std::string_view Preamble() const;
    /// Nothing to convert: the held text is the file.
    bool Transparent() const { return transparent_; }
    /// Appends the file's bytes for the next piece of text to `out`.
    void Encode(std::string_view text, std::string& out);
    /// Writes the file's bytes for the next piece to `out`, which has Room (text.size())
    /// bytes; returns how many were written.
    std::size_t Encode(std::string_view text, char* out);
    /// Room enough for what `size` bytes of text become.
    static constexpr std::size_t Room(std::size_t size) { return 3 * size + 1; }
    /// Appends what a piece ending in CR left pending.
    void Finish(std::string& out);
    /// One line break in the file's style.
    std::string_view Break() const { return LineBreakBytes(format_.lineEnds); }

private:
    FileFormat format_;
    bool transparent_ = false;
    bool utf8_ = false;
    char breakByte_ = 0;  ///< CR for LF files, LF for CR files, 0 for CR LF files
    bool pendingCr_ = false;
    bool lastWasCr_ = false;
};

/// The whole text converted at once (small texts and tests).
std::string EncodeText(std::string_view text, const FileFormat& format);
/// The whole file's bytes turned back into held text (no line-end change; a leading
/// byte-order mark is dropped when the format has one).
std::string DecodeText(std::string_view bytes, const FileFormat& format);

}  // namespace vell
