/*
 * Converts between the held text (code-page bytes, CR LF breaks) and a file's bytes. For reading,
 * DecodeUtf8Sequences turns whole UTF-8 sequences into code-page bytes, and Utf8Decoder wraps it
 * so that a sequence split between pieces is carried over to the next call. For writing,
 * FileEncoder turns each piece into the file's break style and, for UTF-8 files, into UTF-8
 * through a per-byte table built once. Both converters keep state between pieces, so Finish must
 * follow the last piece; EncodeText and DecodeText run a whole text through them in one call.
 */
#include "app/FormatConversion.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "base/CodePage.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vell {
namespace {

// One code-page byte in UTF-8: only the first `length` entries of `bytes` are used, and the rest
// stay zero.
struct Utf8Sequence {
    unsigned char length = 0;
    std::array<char, 3> bytes{};
};

// The UTF-8 form of every code-page byte.
const std::array<Utf8Sequence, 256>& Utf8Table() {
    // Built on the first call only, from CodePageToUtf8 of each single byte; every later call
    // returns the same table.
    static const std::array<Utf8Sequence, 256> table = [] {
        std::array<Utf8Sequence, 256> t{};
        for (int b = 0; b < 256; ++b) {
            const std::string utf8 = CodePageToUtf8(std::string(1, static_cast<char>(b)));
            t[static_cast<std::size_t>(b)].length = static_cast<unsigned char>(utf8.size());
            for (std::size_t k = 0; k < utf8.size(); ++k)
                t[static_cast<std::size_t>(b)].bytes[k] = utf8[k];
        }
        return t;
    }();
    return table;
}

// For example, 0xC3 gives 2, 0xE2 gives 3 and 0xF0 gives 4. Continuation bytes 0x80–0xBF, the
// overlong leads 0xC0–0xC1 and 0xF5 upward give 1, so callers copy them unchanged.
std::size_t SequenceLength(unsigned char lead) {
    return lead < 0xC2 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF5 ? 4 : 1;
}

}  // namespace

// --- reading -----------------------------------------------------------------------------

static std::size_t DecodeOne(const unsigned char* p, std::size_t length, char* out) {
    // Takes the payload bits of the lead byte. For C3 A9 this is 0x03, and the loop makes (0x03 <<
    // 6) | 0x29 = 0xE9.
    char32_t ch = length == 2 ? p[0] & 0x1FU : length == 3 ? p[0] & 0x0FU : p[0] & 0x07U;
    for (std::size_t k = 1; k < length; ++k) {
        if ((p[k] & 0xC0U) != 0x80U) {
            *out = static_cast<char>(p[0]);
            // On a missing continuation byte, or a character outside the code page, only the lead
            // byte is copied and 1 is returned, so the caller resumes at the next byte and reads
            // the rest again.
            return 1;
        }
        ch = (ch << 6) | (p[k] & 0x3FU);
    }
    if (!IsInCodePage(ch)) {
        *out = static_cast<char>(p[0]);
        return 1;
    }
    *out = static_cast<char>(UnicodeToCodePage(ch));
    // Exactly one byte is written for `length` bytes read.
    return length;
}

std::size_t DecodeUtf8Sequences(const char* in, std::size_t size, char* out, std::size_t& used) {
    const auto* p = reinterpret_cast<const unsigned char*>(in);
    char* o = out;
    std::size_t i = 0;
    // Every step writes no more than it has read, so `out` may be `in`.
    while (i < size) {
#if defined(__SSE2__)
        // Copies blocks of sixteen ASCII bytes whole. At the first byte above 0x7F, only the ASCII
        // run before it counts, and the scalar path below takes over.
        while (i + 16 <= size) {
            const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
            const auto high = static_cast<unsigned>(_mm_movemask_epi8(block));
            if (high != 0) {
                const auto run = static_cast<std::size_t>(std::countr_zero(high));
                // The whole block may be stored once the output is sixteen bytes behind
                // the input: it then covers nothing still to be read.
                if (reinterpret_cast<std::uintptr_t>(p + i) - reinterpret_cast<std::uintptr_t>(o) >=
                        16 &&
                    reinterpret_cast<std::uintptr_t>(p + i) > reinterpret_cast<std::uintptr_t>(o))
                    _mm_storeu_si128(reinterpret_cast<__m128i*>(o), block);
                else
                    std::memmove(o, p + i, run);
                o += run;
                i += run;
                break;
            }
            _mm_storeu_si128(reinterpret_cast<__m128i*>(o), block);
            o += 16;
            i += 16;
        }
        if (i >= size)
            break;
#endif
        const unsigned char byte = p[i];
        if (byte < 0x80) {
            *o++ = static_cast<char>(byte);
            ++i;
            continue;
        }
        // Latin-1 letters, the usual case, without the general path.
        if (byte == 0xC3 && i + 1 < size && (p[i + 1] & 0xC0U) == 0x80U) {
            *o++ = static_cast<char>(0xC0U | (p[i + 1] & 0x3FU));
            // The pair stands for U+00C0..U+00FF and is written as the byte of the same value,
            // without IsInCodePage: C3 A9 becomes E9.
            i += 2;
            continue;
        }
        const std::size_t length = SequenceLength(byte);
        if (length == 1) {
            *o++ = static_cast<char>(byte);
            ++i;
        } else if (i + length > size) {
            // A sequence cut off at the end is left unread, so `used` stays below `size` and the
            // caller keeps the tail.
            break;
        } else {
            i += DecodeOne(p + i, length, o++);
        }
    }
    used = i;
    return static_cast<std::size_t>(o - out);
}

std::size_t Utf8Decoder::Decode(std::string_view in, char* out) {
    const auto* p = reinterpret_cast<const unsigned char*>(in.data());
    const std::size_t size = in.size();
    char* o = out;
    std::size_t i = 0;
    // Finish the sequence the last piece cut off.
    while (carried_ > 0 && i < size) {
        // Bytes are added one at a time until the lead's length is reached. carry_ never holds
        // more than four, because at most three were left over.
        carry_[carried_++] = p[i++];
        const std::size_t length = SequenceLength(carry_[0]);
        if (carried_ < length)
            continue;
        // On success DecodeOne wrote one byte. Otherwise every carried byte is copied raw, those
        // after a bad continuation included, without decoding them again.
        if (DecodeOne(carry_, length, o) == length) {
            ++o;
        } else {
            for (std::size_t k = 0; k < carried_; ++k)
                *o++ = static_cast<char>(carry_[k]);
        }
        carried_ = 0;
    }
    std::size_t used = 0;
    o += DecodeUtf8Sequences(reinterpret_cast<const char*>(p + i), size - i, o, used);
    // The at most three bytes of a sequence cut off at the end wait in carry_ for the next call or
    // for Finish.
    for (i += used; i < size; ++i)
        carry_[carried_++] = p[i];
    return static_cast<std::size_t>(o - out);
}

std::size_t Utf8Decoder::Finish(char* out) {
    for (std::size_t k = 0; k < carried_; ++k)
        out[k] = static_cast<char>(carry_[k]);
    const std::size_t count = carried_;
    carried_ = 0;
    return count;
}

// --- writing -----------------------------------------------------------------------------

FileEncoder::FileEncoder(const FileFormat& format)
    : format_(format),
      transparent_(format.lineEnds == LineEndStyle::CrLf &&
                   format.encoding == TextEncoding::Windows1252),
      utf8_(format.encoding == TextEncoding::Utf8),
      breakByte_(format.lineEnds == LineEndStyle::Lf   ? '\r'
                 : format.lineEnds == LineEndStyle::Cr ? '\n'
                                                       : '\0') {}

std::string_view FileEncoder::Preamble() const {
    // The mark is written only for UTF-8 files whose format asks for one.
    return utf8_ && format_.byteOrderMark ? kUtf8ByteOrderMark : std::string_view();
}

std::size_t FileEncoder::Encode(std::string_view text, char* out) {
    // An empty piece returns before text.back() is read and leaves pendingCr_ and lastWasCr_ as
    // they were.
    if (text.empty())
        return 0;
    char* o = out;
    if (transparent_) {
        // A Windows1252 file with CR LF breaks is the held text itself, so pendingCr_ is never set
        // on this path.
        std::memcpy(o, text.data(), text.size());
        return text.size();
    }
    // A CR held back at the end of the previous piece is dropped when this piece starts with LF,
    // so the pair becomes LF; otherwise it is written as a lone CR.
    if (pendingCr_) {
        pendingCr_ = false;
        if (text[0] != '\n')
            *o++ = '\r';
    }
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t size = text.size();
    const auto& utf8 = Utf8Table();
    std::size_t i = 0;
#if defined(__SSE2__)
    const __m128i breaks = _mm_set1_epi8(breakByte_);
    // In CR LF files breakByte_ is 0, so no byte is searched for as a break.
    const bool findBreaks = breakByte_ != '\0';
#endif
    while (i < size) {
#if defined(__SSE2__)
        // Copy sixteen bytes at a time up to the next byte that needs converting. The
        // room for three output bytes per input byte covers the whole-block stores.
        while (i + 16 <= size) {
            const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
            // Bytes above 0x7F stop the block only when they must become UTF-8.
            unsigned mask = utf8_ ? static_cast<unsigned>(_mm_movemask_epi8(block)) : 0U;
            if (findBreaks)
                mask |= static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(block, breaks)));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(o), block);
            if (mask != 0) {
                const auto run = static_cast<std::size_t>(std::countr_zero(mask));
                o += run;
                i += run;
                break;
            }
            o += 16;
            i += 16;
        }
        if (i >= size)
            break;
#endif
        const unsigned char byte = p[i];
        if (byte == '\r' && breakByte_ == '\r') {
            // LF file: the CR of a CR LF goes; a CR at the piece's end waits for the next.
            if (i + 1 == size)
                pendingCr_ = true;
            else if (p[i + 1] != '\n')
                *o++ = '\r';
        } else if (byte == '\n' && breakByte_ == '\n') {
            // CR file: the LF of a CR LF goes.
            const bool afterCr = i > 0 ? p[i - 1] == '\r' : lastWasCr_;
            if (!afterCr)
                *o++ = '\n';
        } else if (byte >= 0x80 && utf8_) {
            const Utf8Sequence& seq = utf8[byte];
            // All three table bytes are copied but only `length` are kept; the extra ones are
            // overwritten next, within Room.
            std::memcpy(o, seq.bytes.data(), seq.bytes.size());
            o += seq.length;
        } else {
            *o++ = static_cast<char>(byte);
        }
        ++i;
    }
    // Kept for the CR-file check on the next piece's first byte.
    lastWasCr_ = text.back() == '\r';
    return static_cast<std::size_t>(o - out);
}

void FileEncoder::Encode(std::string_view text, std::string& out) {
    const std::size_t old = out.size();
    // Room(n) = 3n + 1 covers the worst case; the second resize trims to what was written.
    out.resize(old + Room(text.size()));
    out.resize(old + Encode(text, out.data() + old));
}

void FileEncoder::Finish(std::string& out) {
    // Only an LF file whose last piece ended in CR has one pending.
    if (pendingCr_)
        out += '\r';
    pendingCr_ = false;
}

std::string EncodeText(std::string_view text, const FileFormat& format) {
    FileEncoder encoder(format);
    std::string out(encoder.Preamble());
    encoder.Encode(text, out);
    encoder.Finish(out);
    return out;
}

std::string DecodeText(std::string_view bytes, const FileFormat& format) {
    if (format.encoding != TextEncoding::Utf8)
        return std::string(bytes);
    if (format.byteOrderMark && bytes.starts_with(kUtf8ByteOrderMark))
        bytes.remove_prefix(kUtf8ByteOrderMark.size());
    // A fresh decoder writes no more bytes than it reads, so this exceeds the in.size() + 3 that
    // Decode asks for; the resize trims it.
    std::string out(bytes.size() + 4, '\0');
    Utf8Decoder decoder;
    std::size_t n = decoder.Decode(bytes, out.data());
    n += decoder.Finish(out.data() + n);
    out.resize(n);
    return out;
}

}  // namespace vell
