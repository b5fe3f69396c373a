#pragma once

#include <string>
#include <string_view>

namespace vell {

// Inside the editor every text is code-page bytes with CR LF breaks. A page remembers
// what its file was, so that writing it gives back the same kind of file.

enum class LineEndStyle { CrLf, Lf, Cr };
enum class TextEncoding { Windows1252, Utf8 };

struct FileFormat {
    LineEndStyle lineEnds = LineEndStyle::CrLf;
    TextEncoding encoding = TextEncoding::Windows1252;
    /// A UTF-8 byte-order mark starts the file (only with UTF-8).
    bool byteOrderMark = false;

    bool operator==(const FileFormat&) const = default;
};

/// "CR LF", "LF" or "CR".
std::string LineEndCaption(LineEndStyle style);
/// "Windows-1252" or "UTF-8".
std::string EncodingCaption(TextEncoding encoding);

/// The encoding as a recovery journal keeps it: its caption, with " BOM" after "UTF-8"
/// when the file starts with a byte-order mark.
std::string EncodingRecord(const FileFormat& format);
/// The format from the captions a journal kept; a caption it does not know reads as the
/// default, so a damaged journal still restores its text.
FileFormat FormatFromRecord(std::string_view lineEnds, std::string_view encoding);
/// The bytes of one line break in the style.
std::string_view LineBreakBytes(LineEndStyle style);

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

/// Said once when a valid UTF-8 file is opened as bytes.
constexpr const char* kUtf8ShownAsBytesNotice =
    "UTF-8 characters outside Windows-1252 are shown as bytes and kept as they are";

/// The user's choice of line ends or encoding for a page; true when it changed anything
/// (the page then has changes to save). A byte-order mark goes with a change of
/// encoding.
bool ChangeLineEnds(FileFormat& format, LineEndStyle style);
bool ChangeEncoding(FileFormat& format, TextEncoding encoding);

}  // namespace vell
