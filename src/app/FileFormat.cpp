/*
 * Converts between a page's file format and the captions shown and stored in recovery journals. It
 * also applies the user's line-end and encoding changes and gives the byte form of each line
 * break.
 */
#include "app/FileFormat.h"

namespace vell {

std::string LineEndCaption(LineEndStyle style) {
    switch (style) {
        case LineEndStyle::Lf:
            return "LF";
        case LineEndStyle::Cr:
            return "CR";
        case LineEndStyle::CrLf:
            // CrLf breaks out to the shared return below, which also catches any value outside the
            // enum.
            break;
    }
    return "CR LF";
}

std::string EncodingCaption(TextEncoding encoding) {
    return encoding == TextEncoding::Utf8 ? "UTF-8" : "Windows-1252";
}

std::string EncodingRecord(const FileFormat& format) {
    std::string record = EncodingCaption(format.encoding);
    if (format.encoding == TextEncoding::Utf8 && format.byteOrderMark)
        record += " BOM";
    return record;
}

FileFormat FormatFromRecord(std::string_view lineEnds, std::string_view encoding) {
    FileFormat format;
    // The first style to match its caption wins; a caption that matches nothing leaves the CrLf
    // default in place.
    for (LineEndStyle style : {LineEndStyle::CrLf, LineEndStyle::Lf, LineEndStyle::Cr})
        if (lineEnds == LineEndCaption(style))
            format.lineEnds = style;
    // Any encoding caption other than these two, including "Windows-1252", stays at the
    // Windows1252 default.
    if (encoding == "UTF-8" || encoding == "UTF-8 BOM") {
        format.encoding = TextEncoding::Utf8;
        format.byteOrderMark = encoding == "UTF-8 BOM";
    }
    return format;
}

bool ChangeLineEnds(FileFormat& format, LineEndStyle style) {
    if (format.lineEnds == style)
        return false;
    format.lineEnds = style;
    return true;
}

bool ChangeEncoding(FileFormat& format, TextEncoding encoding) {
    if (format.encoding == encoding)
        return false;
    format.encoding = encoding;
    // A byte-order mark is never carried over to the new encoding, so switching to UTF-8 starts
    // without one.
    format.byteOrderMark = false;
    return true;
}

std::string_view LineBreakBytes(LineEndStyle style) {
    switch (style) {
        case LineEndStyle::Lf:
            return "\n";
        case LineEndStyle::Cr:
            return "\r";
        case LineEndStyle::CrLf:
            break;
    }
    return "\r\n";
}

}  // namespace vell
