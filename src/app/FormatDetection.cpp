#include "app/FormatDetection.h"

#include <bit>

#include "base/CodePage.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vell {

void FormatScanner::FeedByte(unsigned char byte, bool atStart) {
    if (need_ == 0) {
        if (byte < 0x80)
            return;
        low_ = 0x80;
        high_ = 0xBF;
        sequenceAtStart_ = atStart;
        if (byte >= 0xC2 && byte <= 0xDF) {
            need_ = 1;
            codePoint_ = byte & 0x1FU;
        } else if (byte >= 0xE0 && byte <= 0xEF) {
            need_ = 2;
            codePoint_ = byte & 0x0FU;
            if (byte == 0xE0)
                low_ = 0xA0;  // shorter forms are overlong
            else if (byte == 0xED)
                high_ = 0x9F;  // D800..DFFF are surrogate halves
        } else if (byte >= 0xF0 && byte <= 0xF4) {
            need_ = 3;
            codePoint_ = byte & 0x07U;
            if (byte == 0xF0)
                low_ = 0x90;
            else if (byte == 0xF4)
                high_ = 0x8F;  // nothing past U+10FFFF
        } else {
            scan_.validUtf8 = false;
        }
        return;
    }
    if (byte < low_ || byte > high_) {
        scan_.validUtf8 = false;
        return;
    }
    codePoint_ = (codePoint_ << 6) | (byte & 0x3FU);
    low_ = 0x80;
    high_ = 0xBF;
    if (--need_ > 0)
        return;
    if (sequenceAtStart_ && codePoint_ == 0xFEFF) {
        scan_.byteOrderMark = true;
        return;
    }
    scan_.multiByte = true;
    if ((codePoint_ < 0xA0 || codePoint_ > 0xFF) && !IsInCodePage(codePoint_))
        scan_.outsideCodePage = true;
}

void FormatScanner::Feed(std::string_view bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t size = bytes.size();
    std::size_t i = 0;
#if defined(__SSE2__)
    // Breaks are found from bit masks: a CR LF is an LF bit one place above a CR bit (the
    // last CR carried into the next block), a lone CR a CR bit without one.
    const __m128i crs = _mm_set1_epi8('\r');
    const __m128i lfs = _mm_set1_epi8('\n');
    for (; i + 16 <= size; i += 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
        const auto cr = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(block, crs)));
        const auto lf = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(block, lfs)));
        const auto high = static_cast<unsigned>(_mm_movemask_epi8(block));
        if ((cr | lf) != 0 || lastWasCr_) {
            const unsigned crBefore = (cr << 1) | (lastWasCr_ ? 1U : 0U);
            crLfBits_ |= lf & crBefore;
            loneLfBits_ |= lf & ~crBefore;
            // A CR without an LF right after it; the block's last CR waits for the next.
            loneCrBits_ |= crBefore & ~lf & 0xFFFFU;
        }
        lastWasCr_ = (cr & 0x8000U) != 0;
        if ((high != 0 || need_ != 0) && scan_.validUtf8) {
            // Only the bytes above 0x7F matter, unless one of ASCII cuts a sequence short.
            unsigned next = 0;  // where a continuation byte has to be
            for (unsigned bits = high; bits != 0; bits &= bits - 1) {
                const auto k = static_cast<unsigned>(std::countr_zero(bits));
                if (need_ != 0 && k != next)
                    scan_.validUtf8 = false;
                FeedByte(p[i + k], offset_ + i + k == 0);
                next = k + 1;
            }
            if (need_ != 0 && next != 16)
                scan_.validUtf8 = false;  // an ASCII byte follows an unfinished sequence
        }
    }
#endif
    for (; i < size; ++i) {
        const unsigned char byte = p[i];
        if (byte == '\n')
            (lastWasCr_ ? crLfBits_ : loneLfBits_) |= 1U;
        else if (lastWasCr_)
            loneCrBits_ |= 1U;
        lastWasCr_ = byte == '\r';
        if (scan_.validUtf8)
            FeedByte(byte, offset_ + i == 0);
    }
    offset_ += size;
}

FormatScan FormatScanner::Finish() {
    if (need_ != 0)
        scan_.validUtf8 = false;  // cut off at the end
    if (lastWasCr_)
        loneCrBits_ |= 1U;  // the file ends in a CR
    scan_.crLfBreaks = crLfBits_ != 0;
    scan_.lfBreaks = loneLfBits_ != 0;
    scan_.crBreaks = loneCrBits_ != 0;
    return scan_;
}

FormatScan ScanFormat(std::string_view bytes) {
    FormatScanner scanner;
    scanner.Feed(bytes);
    return scanner.Finish();
}

FileFormat ChooseFileFormat(const FormatScan& scan, const FormatChoice& choice) {
    FileFormat format;
    if (choice.keepLineEnds) {
        const int kinds = int{scan.crLfBreaks} + int{scan.lfBreaks} + int{scan.crBreaks};
        if (kinds == 0)
            format.lineEnds = choice.newDocumentLineEnds;
        else if (kinds == 1)
            format.lineEnds = scan.lfBreaks   ? LineEndStyle::Lf
                              : scan.crBreaks ? LineEndStyle::Cr
                                              : LineEndStyle::CrLf;
    }
    if (choice.readUtf8 && scan.validUtf8 && (scan.multiByte || scan.byteOrderMark) &&
        !scan.outsideCodePage) {
        format.encoding = TextEncoding::Utf8;
        format.byteOrderMark = scan.byteOrderMark;
    }
    return format;
}

bool Utf8ShownAsBytes(const FormatScan& scan, const FormatChoice& choice) {
    return choice.readUtf8 && scan.validUtf8 && scan.outsideCodePage;
}

}  // namespace vell
