#pragma once

#include <cstdint>
#include <string_view>

#include "app/FileFormat.h"

namespace vell {

/// What one pass over a file's bytes found.
struct FormatScan {
    bool crLfBreaks = false;
    bool lfBreaks = false;  ///< a lone LF
    bool crBreaks = false;  ///< a lone CR
    /// Every byte belongs to a well-formed UTF-8 sequence: no overlong forms, no
    /// surrogate halves, nothing past U+10FFFF, no sequence cut off at the end.
    bool validUtf8 = true;
    bool multiByte = false;      ///< at least one sequence of two bytes or more
    bool byteOrderMark = false;  ///< the file starts with EF BB BF
    /// A UTF-8 sequence stands for a character the code page cannot hold.
    bool outsideCodePage = false;

    bool operator==(const FormatScan&) const = default;
};

/// Scans a file piece by piece: line ends and UTF-8 in one pass, sixteen bytes at a
/// time over runs of ASCII. Pieces may split a CR LF or a UTF-8 sequence anywhere.
class FormatScanner {
public:
    void Feed(std::string_view bytes);
    /// The result; the scanner must not be fed afterwards.
    FormatScan Finish();

private:
    void FeedByte(unsigned char byte, bool atStart);

    // Bit masks of the breaks seen, in the sixteen-byte blocks' bit positions; only
    // whether any is set matters.
    unsigned crLfBits_ = 0;
    unsigned loneLfBits_ = 0;
    unsigned loneCrBits_ = 0;
    bool lastWasCr_ = false;
    // The UTF-8 sequence in progress.
    int need_ = 0;
    char32_t codePoint_ = 0;
    unsigned char low_ = 0x80;  ///< the bounds of the next continuation byte
    unsigned char high_ = 0xBF;
    bool sequenceAtStart_ = false;
    std::uint64_t offset_ = 0;  ///< bytes fed so far, for the byte-order mark
    FormatScan scan_;
};

FormatScan ScanFormat(std::string_view bytes);

struct FormatChoice {
    /// Each file keeps its own line ends; off: every file is CR LF, as held.
    bool keepLineEnds = true;
    /// UTF-8 files whose characters all fit the code page are read and written as UTF-8.
    bool readUtf8 = true;
    /// The line ends of a file without any break.
    LineEndStyle newDocumentLineEnds = LineEndStyle::CrLf;
};

/// The format a page takes for a file: one break style only is kept, a mix or a file
/// without breaks does not say; UTF-8 only when the file proves to be UTF-8 (a multi-byte
/// sequence or a byte-order mark) and every character fits the code page.
FileFormat ChooseFileFormat(const FormatScan& scan, const FormatChoice& choice);

/// True when a valid UTF-8 file is shown as bytes because it holds characters the code
/// page cannot hold (the user is told once).
bool Utf8ShownAsBytes(const FormatScan& scan, const FormatChoice& choice);

}  // namespace vell
