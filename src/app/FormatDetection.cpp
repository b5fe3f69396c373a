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
    if (!IsInCodePage(codePoint_))
        scan_.outsideCodePage = true;
}

void FormatScanner::Feed(std::string_view bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t size = bytes.size();
    std::size_t i = 0;
#if defined(__SSE2__)
    // Breaks are counted from bit masks: a CR LF is an LF bit one place above a CR bit
    // (the last CR carried into the next block); lone CRs and LFs are what the pairs
    // leave. UTF-8 is looked at byte by byte only in blocks with a byte above 0x7F.
    const __m128i crs = _mm_set1_epi8('\r');
    const __m128i lfs = _mm_set1_epi8('\n');
    for (; i + 16 <= size; i += 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
        const auto cr = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(block, crs)));
        const auto lf = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(block, lfs)));
        const auto high = static_cast<unsigned>(_mm_movemask_epi8(block));
        if ((cr | lf) != 0) {
            pairs_ += static_cast<unsigned>(
                std::popcount(lf & ((cr << 1) | (lastWasCr_ ? 1U : 0U)) & 0xFFFFU));
            crs_ += static_cast<unsigned>(std::popcount(cr));
            lfs_ += static_cast<unsigned>(std::popcount(lf));
        }
        lastWasCr_ = (cr & 0x8000U) != 0;
        if ((high != 0 || need_ != 0) && scan_.validUtf8) {
            const std::size_t from =
                need_ != 0 ? 0 : static_cast<std::size_t>(std::countr_zero(high));
            for (std::size_t k = from; k < 16; ++k)
                FeedByte(p[i + k], offset_ + i + k == 0);
        }
    }
#endif
    for (; i < size; ++i) {
        const unsigned char byte = p[i];
        if (byte == '\r') {
            ++crs_;
        } else if (byte == '\n') {
            ++lfs_;
            if (lastWasCr_)
                ++pairs_;
        }
        lastWasCr_ = byte == '\r';
        if (scan_.validUtf8)
            FeedByte(byte, offset_ + i == 0);
    }
    offset_ += size;
}

FormatScan FormatScanner::Finish() {
    if (need_ != 0)
        scan_.validUtf8 = false;  // cut off at the end
    scan_.crLfBreaks = static_cast<std::size_t>(pairs_);
    scan_.crBreaks = static_cast<std::size_t>(crs_ - pairs_);
    scan_.lfBreaks = static_cast<std::size_t>(lfs_ - pairs_);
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
        const int kinds = (scan.crLfBreaks > 0) + (scan.lfBreaks > 0) + (scan.crBreaks > 0);
        if (kinds == 0)
            format.lineEnds = choice.newDocumentLineEnds;
        else if (kinds == 1)
            format.lineEnds = scan.lfBreaks > 0   ? LineEndStyle::Lf
                              : scan.crBreaks > 0 ? LineEndStyle::Cr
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
