#include "text/TextModel.h"

#include <algorithm>
#include <cassert>
#include <cstring>

#include "platform/Clipboard.h"
#include "text/LineBreaks.h"
#include "text/PrefixSumTree.h"

namespace vell {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

/// Greedy wrapping of one hard line from the segment that starts at `from`: a segment
/// ends after the last blank that fits; a word wider than the line is cut by characters.
/// A blank may hang past the edge, so that no segment starts with the blank it broke at.
/// For every break, `onBreak(next, scanEnd)` gets the next segment's start and the last
/// index read to decide it, and returns false to stop. Returns the number of segments
/// from `from` on when not stopped.
template <typename OnBreak>
std::size_t WrapFrom(std::string_view line, std::size_t from, const AdvanceTable& adv, int tabWidth,
                     int width, OnBreak&& onBreak) {
    if (width <= 0 || line.empty())
        return 1;
    std::size_t segments = 1;
    std::size_t segStart = from;
    std::size_t afterBlank = SIZE_MAX;  // index after the last blank of this segment
    long x = 0;
    std::size_t i = from;
    const std::size_t n = line.size();
    while (i < n) {
        const auto c = static_cast<unsigned char>(line[i]);
        long w = adv[c];
        if (c == '\t')
            w = tabWidth > 0 ? tabWidth - x % tabWidth : adv[' '];
        if (x + w > width && i > segStart) {
            std::size_t next = i;
            if (IsBlank(static_cast<char>(c))) {
                next = i + 1;  // the blank hangs at the segment's end
            } else if (afterBlank != SIZE_MAX) {
                next = afterBlank;
            }
            if (next >= n)
                break;
            ++segments;
            if (!onBreak(next, i))
                return segments;
            segStart = next;
            afterBlank = SIZE_MAX;
            x = 0;
            i = next;
            continue;
        }
        x += w;
        if (IsBlank(static_cast<char>(c)))
            afterBlank = i + 1;
        ++i;
    }
    return segments;
}

}  // namespace

/// Whole hard lines. Every block but the last ends with CR LF; the last block's last
/// line has no break (it is empty when the text ends with one).
struct TextModel::Block {
    std::string text;
    std::vector<std::uint32_t> starts{0};  ///< offset of each hard line in `text`
    std::vector<std::uint32_t> visual;     ///< visual lines per hard line, under wrap

    std::size_t LineCount() const { return starts.size(); }
    std::size_t LineEnd(std::size_t k, bool lastBlock) const {
        if (k + 1 < starts.size())
            return starts[k + 1] - 2;
        return lastBlock ? text.size() : text.size() - 2;
    }
    void ScanStarts(bool lastBlock) {
        starts.assign(1, 0);
        const char* base = text.data();
        const char* p = base;
        const char* end = base + text.size();
        while (p < end) {
            const void* lf = std::memchr(p, '\n', static_cast<std::size_t>(end - p));
            if (!lf)
                break;
            p = static_cast<const char*>(lf) + 1;
            if (p < end || lastBlock)
                starts.push_back(static_cast<std::uint32_t>(p - base));
        }
    }
};

struct TextModel::Impl {
    Impl(const TextModel& model, std::size_t blockLines)
        : m(model), blockLines(std::max<std::size_t>(blockLines, 1)) {
        blocks.emplace_back();
    }

    const TextModel& m;
    const std::size_t blockLines;
    std::vector<Block> blocks;
    PrefixSumTree chars;   // characters per block
    PrefixSumTree lines;   // hard lines per block
    PrefixSumTree visual;  // visual lines per block (hard lines when not wrapping)

    // Segment starts of the hard line last asked for: wrapping a long line is the costly
    // part of a look-up, and a view asks about the same line many times in a row.
    mutable std::size_t cachedLine = SIZE_MAX;
    mutable std::vector<std::size_t> cachedSegments;
    mutable std::vector<std::size_t> cachedScanEnds;  // last index read per segment

    struct HardPos {
        std::size_t block, k, line;
    };

    bool Wrapping() const { return m.wordWrap_ && m.wrapWidth_ > 0; }

    /// Characters that fit in the wrap width whatever they are (tabs included, or
    /// with no tab among them): a line no longer than this is one segment.
    std::size_t fitsUnmeasured = 0;
    std::size_t fitsUnmeasuredWithoutTabs = 0;
    void UpdateFitsUnmeasured() {
        int widest = 0;
        for (int c = 0; c < 256; ++c) {
            if (c != '\t')
                widest = std::max(widest, m.advances_[c]);
        }
        const auto fits = [this](int w) {
            return w > 0 && m.wrapWidth_ > 0 ? static_cast<std::size_t>(m.wrapWidth_ / w) : 0;
        };
        fitsUnmeasuredWithoutTabs = fits(widest);
        fitsUnmeasured = fits(std::max(widest, m.tabWidth_));
    }
    bool IsLast(std::size_t b) const { return b + 1 == blocks.size(); }
    void InvalidateCache() const { cachedLine = SIZE_MAX; }

    std::uint32_t CountSegments(std::string_view line) const {
        // Most lines are far narrower than the window: no need to measure them.
        if (line.size() <= fitsUnmeasured || (line.size() <= fitsUnmeasuredWithoutTabs &&
                                              !std::memchr(line.data(), '\t', line.size()))) {
            return 1;
        }
        return static_cast<std::uint32_t>(WrapFrom(line, 0, m.advances_, m.tabWidth_, m.wrapWidth_,
                                                   [](std::size_t, std::size_t) { return true; }));
    }

    void ComputeVisual(std::size_t b) {
        Block& block = blocks[b];
        if (!Wrapping()) {
            block.visual.clear();
            return;
        }
        block.visual.resize(block.LineCount());
        for (std::size_t k = 0; k < block.LineCount(); ++k) {
            block.visual[k] = CountSegments(LineView(b, k));
        }
    }

    std::uint64_t VisualSum(std::size_t b) const {
        const Block& block = blocks[b];
        if (!Wrapping())
            return block.LineCount();
        std::uint64_t sum = 0;
        for (auto n : block.visual)
            sum += n;
        return sum;
    }

    void RebuildTrees() {
        std::vector<std::uint64_t> c(blocks.size()), l(blocks.size()), v(blocks.size());
        for (std::size_t b = 0; b < blocks.size(); ++b) {
            c[b] = blocks[b].text.size();
            l[b] = blocks[b].LineCount();
            v[b] = VisualSum(b);
        }
        chars.Assign(c);
        lines.Assign(l);
        visual.Assign(v);
        InvalidateCache();
    }

    void RecomputeAllVisual() {
        UpdateFitsUnmeasured();
        for (std::size_t b = 0; b < blocks.size(); ++b)
            ComputeVisual(b);
        RebuildTrees();
        CheckInvariants(0, blocks.size());
    }

    /// In debug builds: every block is well formed and the trees and counts agree with
    /// the text; blocks [from, to) (the ones an edit touched) are checked in full, the
    /// others only against the trees, so that an edit stays cheap on a huge text.
    void CheckInvariants([[maybe_unused]] std::size_t from, [[maybe_unused]] std::size_t to) const {
#ifndef NDEBUG
        assert(!blocks.empty());
        assert(chars.Size() == blocks.size() && lines.Size() == blocks.size() &&
               visual.Size() == blocks.size());
        assert(chars.Total() == m.length_);
        for (std::size_t b = 0; b < blocks.size(); ++b) {
            const Block& block = blocks[b];
            assert(IsLast(b) || (block.text.size() >= 2 &&
                                 block.text.compare(block.text.size() - 2, 2, "\r\n") == 0));
            assert(block.LineCount() <= 2 * blockLines);
            assert(chars.PrefixSum(b + 1) - chars.PrefixSum(b) == block.text.size());
            assert(lines.PrefixSum(b + 1) - lines.PrefixSum(b) == block.LineCount());
            assert(visual.PrefixSum(b + 1) - visual.PrefixSum(b) == VisualSum(b));
            assert(Wrapping() ? block.visual.size() == block.LineCount() : block.visual.empty());
            if (b < from || b >= to)
                continue;
            assert(HasOnlyCrLfBreaks(block.text));
            Block fresh;
            fresh.text = block.text;
            fresh.ScanStarts(IsLast(b));
            assert(fresh.starts == block.starts);
            if (Wrapping()) {
                for (std::size_t k = 0; k < block.LineCount(); ++k)
                    assert(block.visual[k] == CountSegments(LineView(b, k)));
            }
        }
        // A cached line's segments are those a fresh wrap gives.
        if (cachedLine != SIZE_MAX) {
            assert(cachedLine < HardLineCount());
            const std::size_t line = cachedLine;
            const std::vector<std::size_t> segments = cachedSegments;
            const std::vector<std::size_t> scanEnds = cachedScanEnds;
            InvalidateCache();
            assert(Segments(HardLine(line)) == segments);
            // Unwrapped, the scan ends are never read (a wrap change drops the cache).
            assert(!Wrapping() || cachedScanEnds == scanEnds);
        }
#endif
    }

    std::string_view LineView(std::size_t b, std::size_t k) const {
        const Block& block = blocks[b];
        const std::size_t start = block.starts[k];
        return std::string_view(block.text).substr(start, block.LineEnd(k, IsLast(b)) - start);
    }

    std::size_t HardLineCount() const {
        return lines.Total();
    }

    /// Block holding `index` and the offset in it; the text's end maps to the last block.
    std::pair<std::size_t, std::size_t> LocateChar(std::size_t index) const {
        std::size_t b = chars.Find(index);
        if (b >= blocks.size())
            b = blocks.size() - 1;
        return {b, index - chars.PrefixSum(b)};
    }

    HardPos HardLineOfChar(std::size_t index) const {
        const auto [b, off] = LocateChar(index);
        const auto& starts = blocks[b].starts;
        const auto k = static_cast<std::size_t>(
            std::upper_bound(starts.begin(), starts.end(), off) - starts.begin() - 1);
        return {b, k, lines.PrefixSum(b) + k};
    }
    HardPos HardLine(std::size_t line) const {
        const std::size_t b = std::min(lines.Find(line), blocks.size() - 1);
        return {b, line - lines.PrefixSum(b), line};
    }
    std::size_t StartOf(const HardPos& p) const {
        return chars.PrefixSum(p.block) + blocks[p.block].starts[p.k];
    }
    std::string_view View(const HardPos& p) const {
        return LineView(p.block, p.k);
    }

    /// Offsets of the segments of a hard line in it; {0} when not wrapping.
    const std::vector<std::size_t>& Segments(const HardPos& p) const {
        if (cachedLine != p.line) {
            cachedSegments.assign(1, 0);
            cachedScanEnds.clear();
            const std::string_view line = View(p);
            if (Wrapping()) {
                WrapFrom(line, 0, m.advances_, m.tabWidth_, m.wrapWidth_,
                         [this](std::size_t next, std::size_t scanEnd) {
                             cachedSegments.push_back(next);
                             cachedScanEnds.push_back(scanEnd);
                             return true;
                         });
            }
            cachedScanEnds.push_back(line.size());
            cachedLine = p.line;
        }
        return cachedSegments;
    }

    /// First visual line of a hard line.
    std::size_t FirstVisualOf(const HardPos& p) const {
        std::size_t v = visual.PrefixSum(p.block);
        if (!Wrapping())
            return v + p.k;
        const Block& block = blocks[p.block];
        for (std::size_t k = 0; k < p.k; ++k)
            v += block.visual[k];
        return v;
    }

    /// Hard line and segment number of a visual line (clamped to the last line).
    std::pair<HardPos, std::size_t> VisualToHard(std::size_t vline) const {
        if (!Wrapping()) {
            const std::size_t n = HardLineCount();
            return {HardLine(std::min(vline, n - 1)), 0};
        }
        const std::size_t total = visual.Total();
        if (vline >= total)
            vline = total - 1;
        const std::size_t b = std::min(visual.Find(vline), blocks.size() - 1);
        std::size_t rest = vline - visual.PrefixSum(b);
        const Block& block = blocks[b];
        std::size_t k = 0;
        while (k + 1 < block.LineCount() && rest >= block.visual[k])
            rest -= block.visual[k++];
        return {{b, k, lines.PrefixSum(b) + k}, rest};
    }

    /// Segment [start, end) offsets within its hard line.
    std::pair<std::size_t, std::size_t> SegmentRange(const HardPos& p, std::size_t seg) const {
        const auto& segs = Segments(p);
        seg = std::min(seg, segs.size() - 1);
        const std::size_t end = seg + 1 < segs.size() ? segs[seg + 1] : View(p).size();
        return {segs[seg], end};
    }

    std::size_t SegmentOfOffset(const HardPos& p, std::size_t off) const {
        const auto& segs = Segments(p);
        return static_cast<std::size_t>(std::upper_bound(segs.begin(), segs.end(), off) -
                                        segs.begin() - 1);
    }

    /// Rewraps hard line `p` after an edit inside it that replaced `removed` characters
    /// at offset `at` by `inserted` ones, starting at the first segment the edit can
    /// change and stopping as soon as the breaks fall back in step with the old ones.
    /// Needs the line's old segments in the cache; returns false when they are not.
    bool RewrapEditedLine(const HardPos& p, std::size_t at, std::size_t removed,
                          std::size_t inserted) {
        if (cachedLine != p.line || !Wrapping())
            return false;
        const std::vector<std::size_t> oldStarts = cachedSegments;
        const std::vector<std::size_t> oldEnds = cachedScanEnds;
        // Segments whose breaks were decided before the edit keep them.
        const auto firstChanged = static_cast<std::size_t>(
            std::lower_bound(oldEnds.begin(), oldEnds.end(), at) - oldEnds.begin());
        const std::size_t keep = std::min(firstChanged + 1, oldStarts.size());
        cachedSegments.assign(oldStarts.begin(), oldStarts.begin() + static_cast<long>(keep));
        cachedScanEnds.assign(oldEnds.begin(), oldEnds.begin() + static_cast<long>(keep - 1));
        const std::string_view line = View(p);
        // A break is made only with text after it: one kept at the edit's start goes when
        // the edit removed everything after it.
        while (cachedSegments.size() > 1 && cachedSegments.back() >= line.size()) {
            cachedSegments.pop_back();
            cachedScanEnds.pop_back();
        }
        const auto shift = [&](std::size_t old) { return old - removed + inserted; };
        bool synced = false;
        WrapFrom(line, cachedSegments.back(), m.advances_, m.tabWidth_, m.wrapWidth_,
                 [&](std::size_t next, std::size_t scanEnd) {
                     cachedScanEnds.push_back(scanEnd);
                     cachedSegments.push_back(next);
                     if (next < at + inserted)
                         return true;
                     const std::size_t old = next - inserted + removed;
                     const auto it = std::lower_bound(oldStarts.begin(), oldStarts.end(), old);
                     if (it == oldStarts.end() || *it != old)
                         return true;
                     // From here on the old breaks hold, moved by the edit.
                     const auto j = static_cast<std::size_t>(it - oldStarts.begin());
                     for (std::size_t t = j + 1; t < oldStarts.size(); ++t) {
                         cachedSegments.push_back(shift(oldStarts[t]));
                     }
                     for (std::size_t t = j; t < oldEnds.size(); ++t) {
                         cachedScanEnds.push_back(shift(oldEnds[t]));
                     }
                     synced = true;
                     return false;
                 });
        if (!synced)
            cachedScanEnds.push_back(line.size());
        blocks[p.block].visual[p.k] = static_cast<std::uint32_t>(cachedSegments.size());
        return true;
    }

    /// A new text of the same length whose breaks still fall on every block boundary
    /// (a case change, say) is copied into the existing blocks: no allocation, and each
    /// block's lines are found again in memory that is already warm.
    bool OverwriteInPlace(std::string_view text) {
        std::size_t pos = 0;
        for (std::size_t b = 0; b + 1 < blocks.size(); ++b) {
            pos += blocks[b].text.size();
            if (pos > text.size() || text[pos - 1] != '\n')
                return false;
        }
        if (pos + blocks.back().text.size() != text.size())
            return false;
        pos = 0;
        for (std::size_t b = 0; b < blocks.size(); ++b) {
            Block& block = blocks[b];
            std::memcpy(block.text.data(), text.data() + pos, block.text.size());
            pos += block.text.size();
            block.ScanStarts(IsLast(b));
        }
        // Lines may have moved between blocks: a block that now holds too many is cut.
        for (std::size_t b = 0; b < blocks.size(); ++b) {
            if (blocks[b].LineCount() <= 2 * blockLines)
                continue;
            std::vector<Block> pieces;
            AppendBlocks(pieces, blocks[b].text, IsLast(b));
            blocks.erase(blocks.begin() + static_cast<long>(b));
            blocks.insert(blocks.begin() + static_cast<long>(b),
                          std::make_move_iterator(pieces.begin()),
                          std::make_move_iterator(pieces.end()));
            b += pieces.size() - 1;
        }
        return true;
    }

    // --- building ---

    /// Makes blocks of a text that arrives in pieces. A piece that is a fit block by
    /// itself (whole lines, not too many) is taken over as it is, so text moving between
    /// the history and the blocks is not copied; other text is cut every `blockLines`.
    class BlockBuilder {
    public:
        explicit BlockBuilder(std::size_t blockLines) : blockLines_(blockLines) {}

        void Take(std::string&& piece) {
            if (piece.empty())
                return;
            EmitIfWhole();
            if (current_.empty() && EndsWithBreak(piece)) {
                Block block;
                block.text = std::move(piece);
                block.ScanStarts(/*lastBlock=*/false);
                if (block.LineCount() <= 2 * blockLines_) {
                    out_.push_back(std::move(block));
                    return;
                }
                piece = std::move(block.text);
            }
            Copy(piece);
            std::string().swap(piece);
        }

        void Copy(std::string_view text) {
            std::size_t pos = 0;
            while (pos < text.size()) {
                // Up to the line end that completes the current block.
                std::size_t end = pos;
                while (currentLines_ < blockLines_) {
                    const void* lf = std::memchr(text.data() + end, '\n', text.size() - end);
                    if (!lf) {
                        end = text.size();
                        break;
                    }
                    end = static_cast<std::size_t>(static_cast<const char*>(lf) - text.data()) + 1;
                    ++currentLines_;
                    if (end == text.size())
                        break;
                }
                current_.append(text.substr(pos, end - pos));
                pos = end;
                if (currentLines_ >= blockLines_)
                    Emit();
            }
        }

        /// The blocks, their lines found as for blocks inside a text; a text's end gets
        /// the last block it needs.
        std::vector<Block> Finish(bool endsDocument) {
            if (!current_.empty())
                Emit();
            if (endsDocument && (out_.empty() || EndsWithBreak(out_.back().text)))
                out_.emplace_back();
            return std::move(out_);
        }

    private:
        static bool EndsWithBreak(const std::string& text) {
            return text.size() >= 2 && text[text.size() - 2] == '\r' && text.back() == '\n';
        }
        void EmitIfWhole() {
            if (EndsWithBreak(current_))
                Emit();
        }
        void Emit() {
            Block block;
            block.text = std::move(current_);
            block.ScanStarts(/*lastBlock=*/false);
            out_.push_back(std::move(block));
            current_ = {};
            currentLines_ = 0;
        }

        const std::size_t blockLines_;
        std::vector<Block> out_;
        std::string current_;
        std::size_t currentLines_ = 0;
    };

    /// Cuts `text` (normalised, whole lines) into blocks of `blockLines` lines, finding
    /// the line starts in the same pass. Blocks taken from `reuse` lend their buffers,
    /// so rewriting a large text does not fault in fresh memory.
    void AppendBlocks(std::vector<Block>& out, std::string_view text, bool endsDocument,
                      std::vector<Block>* reuse = nullptr) const {
        std::size_t pos = 0;
        do {
            Block block;
            if (reuse && !reuse->empty()) {
                block.text = std::move(reuse->back().text);
                block.starts = std::move(reuse->back().starts);
                reuse->pop_back();
            }
            block.starts.assign(1, 0);
            std::size_t end = pos;
            std::size_t count = 0;
            while (count < blockLines) {
                const void* lf = end < text.size()
                                     ? std::memchr(text.data() + end, '\n', text.size() - end)
                                     : nullptr;
                if (!lf) {
                    end = text.size();
                    break;
                }
                end = static_cast<std::size_t>(static_cast<const char*>(lf) - text.data()) + 1;
                ++count;
                if (end == text.size())
                    break;
                if (count < blockLines)
                    block.starts.push_back(static_cast<std::uint32_t>(end - pos));
            }
            // The text's last line starts after its final break.
            if (endsDocument && end == text.size() && end > pos && text[end - 1] == '\n')
                block.starts.push_back(static_cast<std::uint32_t>(end - pos));
            block.text.assign(text.substr(pos, end - pos));
            out.push_back(std::move(block));
            pos = end;
        } while (pos < text.size());
    }
};

// ---------------------------------------------------------------------------------------

TextModel::TextModel(std::size_t blockLines) : impl_(std::make_unique<Impl>(*this, blockLines)) {
    advances_.fill(8);
    impl_->RebuildTrees();
}

TextModel::~TextModel() = default;

// --- editing core -------------------------------------------------------------------------

void TextModel::Replace(std::size_t start, std::size_t length, std::string_view text) {
    Impl& d = *impl_;
    const auto [b1, off1] = d.LocateChar(start);
    // The block holding `end`, taking a block's end as inside it.
    std::size_t b2 = b1;
    std::size_t off2 = off1 + length;
    // An end at a block's end takes in the next block, so the merged text still ends
    // with the CR LF that every block but the last ends with.
    while (off2 >= d.blocks[b2].text.size() && b2 + 1 < d.blocks.size()) {
        off2 -= d.blocks[b2].text.size();
        ++b2;
    }
    const bool lastInvolved = d.IsLast(b2);

    Block& first = d.blocks[b1];
    // Lines of the block the edit touches, before it.
    const auto lineIn = [&first](std::size_t off) {
        return static_cast<std::size_t>(
            std::upper_bound(first.starts.begin(), first.starts.end(), off) - first.starts.begin() -
            1);
    };
    const std::size_t kFirst = lineIn(off1);
    const std::size_t kLast = b1 == b2 ? lineIn(off2) : kFirst;
    const std::size_t oldLines = first.LineCount();
    const Impl::HardPos editedLine{b1, kFirst, d.lines.PrefixSum(b1) + kFirst};
    const std::size_t offsetInLine = off1 - first.starts[kFirst];

    if (b1 != b2) {
        // An edit across blocks is rare and often large (a tool writing back the whole
        // text): cut the new text into blocks and join the kept ends of the first and
        // last old block onto them, so the text is copied once.
        std::vector<Block> pieces;
        d.AppendBlocks(pieces, text, /*endsDocument=*/false);
        pieces.front().text.insert(0, first.text, 0, off1);
        pieces.back().text.append(d.blocks[b2].text, off2, std::string::npos);
        pieces.front().ScanStarts(lastInvolved && pieces.size() == 1);
        if (pieces.size() > 1)
            pieces.back().ScanStarts(lastInvolved);
        if (pieces.size() == 1 && pieces.front().text.empty() && !lastInvolved)
            pieces.clear();
        // The joined ends may have made the outer pieces too long.
        if (!pieces.empty() && (pieces.front().LineCount() > 2 * d.blockLines ||
                                pieces.back().LineCount() > 2 * d.blockLines)) {
            std::vector<Block> cut;
            for (std::size_t i = 0; i < pieces.size(); ++i) {
                if (pieces[i].LineCount() > 2 * d.blockLines) {
                    d.AppendBlocks(cut, pieces[i].text, lastInvolved && i + 1 == pieces.size());
                } else {
                    cut.push_back(std::move(pieces[i]));
                }
            }
            pieces.swap(cut);
        }
        d.blocks.erase(d.blocks.begin() + static_cast<long>(b1),
                       d.blocks.begin() + static_cast<long>(b2) + 1);
        d.blocks.insert(d.blocks.begin() + static_cast<long>(b1),
                        std::make_move_iterator(pieces.begin()),
                        std::make_move_iterator(pieces.end()));
        for (std::size_t b = b1; b < b1 + pieces.size(); ++b)
            d.ComputeVisual(b);
        length_ = length_ - length + text.size();
        d.RebuildTrees();
        d.CheckInvariants(b1, b1 + pieces.size());
        return;
    }
    first.text.replace(off1, length, text);
    first.ScanStarts(lastInvolved);

    bool structural = false;
    if (first.text.empty() && !d.IsLast(b1)) {
        d.blocks.erase(d.blocks.begin() + static_cast<long>(b1));
        structural = true;
    } else if (first.LineCount() > 2 * d.blockLines) {
        std::vector<Block> pieces;
        d.AppendBlocks(pieces, first.text, lastInvolved);
        d.blocks.erase(d.blocks.begin() + static_cast<long>(b1));
        d.blocks.insert(d.blocks.begin() + static_cast<long>(b1),
                        std::make_move_iterator(pieces.begin()),
                        std::make_move_iterator(pieces.end()));
        for (std::size_t b = b1; b < b1 + pieces.size(); ++b)
            d.ComputeVisual(b);
        structural = true;
    } else if (!d.Wrapping()) {
        d.ComputeVisual(b1);
    } else {
        // Only the touched lines are wrapped again, an edit inside one line only from
        // where its breaks can change.
        const std::size_t newCount = kLast - kFirst + 1 + first.LineCount() - oldLines;
        const bool oneLine = kFirst == kLast && newCount == 1;
        if (!oneLine || !d.RewrapEditedLine(editedLine, offsetInLine, length, text.size())) {
            d.InvalidateCache();
            auto& visual = first.visual;
            visual.erase(visual.begin() + static_cast<long>(kFirst),
                         visual.begin() + static_cast<long>(kLast) + 1);
            std::vector<std::uint32_t> counts(newCount);
            for (std::size_t k = 0; k < newCount; ++k) {
                counts[k] = d.CountSegments(d.LineView(b1, kFirst + k));
            }
            visual.insert(visual.begin() + static_cast<long>(kFirst), counts.begin(), counts.end());
        }
    }

    length_ = length_ - length + text.size();
    if (structural) {
        d.RebuildTrees();
    } else {
        const Block& block = d.blocks[b1];
        const auto delta = [](std::uint64_t now, std::uint64_t before) {
            return static_cast<std::int64_t>(now) - static_cast<std::int64_t>(before);
        };
        d.chars.Add(b1,
                    delta(block.text.size(), d.chars.PrefixSum(b1 + 1) - d.chars.PrefixSum(b1)));
        d.lines.Add(b1,
                    delta(block.LineCount(), d.lines.PrefixSum(b1 + 1) - d.lines.PrefixSum(b1)));
        d.visual.Add(b1,
                     delta(d.VisualSum(b1), d.visual.PrefixSum(b1 + 1) - d.visual.PrefixSum(b1)));
        // The segment cache survives only an edit inside the cached line.
        if (d.cachedLine != editedLine.line || first.LineCount() != oldLines) {
            d.InvalidateCache();
        }
    }
    d.CheckInvariants(b1 > 0 ? b1 - 1 : 0, b1 + 2);
}

TextPieces TextModel::ReplaceTaking(std::size_t start, std::size_t length, std::string_view text,
                                    TextPieces* pieces) {
    // Below this a copy costs less than taking blocks apart.
    constexpr std::size_t kMoveBlocksFrom = 256 * 1024;
    Impl& d = *impl_;
    const std::size_t insertSize = pieces ? PiecesSize(*pieces) : text.size();
    if (editListener_) {
        std::vector<std::string_view> inserted;
        if (pieces)
            inserted.assign(pieces->begin(), pieces->end());
        else
            inserted.push_back(text);
        editListener_->TextReplacing(start, length, inserted);
    }
    TextPieces removed;
    if (length + insertSize < kMoveBlocksFrom) {
        if (length > 0)
            removed.push_back(TextRange(start, length));
        if (pieces) {
            std::string joined;
            joined.reserve(insertSize);
            for (const std::string& piece : *pieces)
                joined += piece;
            Replace(start, length, joined);
        } else {
            Replace(start, length, text);
        }
        return removed;
    }

    auto [b1, off1] = d.LocateChar(start);
    std::size_t b2 = b1;
    std::size_t off2 = off1 + length;
    while (off2 >= d.blocks[b2].text.size() && b2 + 1 < d.blocks.size()) {
        off2 -= d.blocks[b2].text.size();
        ++b2;
    }
    const bool endsDocument = d.IsLast(b2);
    std::string head = d.blocks[b1].text.substr(0, off1);
    std::string tail = d.blocks[b2].text.substr(off2);
    if (b1 == b2) {
        removed.push_back(d.blocks[b1].text.substr(off1, off2 - off1));
    } else {
        removed.push_back(d.blocks[b1].text.substr(off1));
        for (std::size_t b = b1 + 1; b < b2; ++b)
            removed.push_back(std::move(d.blocks[b].text));
        removed.push_back(d.blocks[b2].text.substr(0, off2));
    }
    std::erase_if(removed, [](const std::string& piece) { return piece.empty(); });

    Impl::BlockBuilder builder(d.blockLines);
    builder.Take(std::move(head));
    if (pieces) {
        for (std::string& piece : *pieces)
            builder.Take(std::move(piece));
        pieces->clear();
    } else {
        builder.Copy(text);
    }
    builder.Take(std::move(tail));
    std::vector<Block> made = builder.Finish(endsDocument);
    if (endsDocument)
        made.back().ScanStarts(/*lastBlock=*/true);
    d.blocks.erase(d.blocks.begin() + static_cast<long>(b1),
                   d.blocks.begin() + static_cast<long>(b2) + 1);
    d.blocks.insert(d.blocks.begin() + static_cast<long>(b1), std::make_move_iterator(made.begin()),
                    std::make_move_iterator(made.end()));
    d.UpdateFitsUnmeasured();
    for (std::size_t b = b1; b < b1 + made.size(); ++b)
        d.ComputeVisual(b);
    length_ = length_ - length + insertSize;
    d.RebuildTrees();
    d.CheckInvariants(b1, b1 + made.size());
    return removed;
}

void TextModel::RecordedReplace(std::size_t start, std::size_t length,
                                std::string_view normalizedText, EditKind kind) {
    if (stepDepth_ > 0) {
        if (!openStep_)
            openStep_ = &history_.Begin(stepAnchor_, stepCaret_);
        openStep_->edits.push_back(
            {start, normalizedText.size(), ReplaceTaking(start, length, normalizedText)});
        return;
    }
    // A typed run goes on while each character follows the last and does not start a
    // word after a blank or a break; what it overwrites joins what it took before.
    EditStep* run = typingRun_ && kind == EditKind::Typing ? history_.Newest() : nullptr;
    if (run && !run->edits.empty()) {
        const EditRecord& last = run->edits.back();
        const char before = CharAt(start - 1);
        const bool wordStart = !normalizedText.empty() && !IsBlank(normalizedText.front()) &&
                               normalizedText.front() != '\r' &&
                               (IsBlank(before) || before == '\n');
        if (start != last.pos + last.length || start == 0 || wordStart)
            run = nullptr;
    } else {
        run = nullptr;
    }
    if (!run) {
        run = &history_.Begin(anchor_, caret_);
        run->edits.push_back({start, 0, {}});
    }
    EditRecord& record = run->edits.back();
    TextPieces removed = ReplaceTaking(start, length, normalizedText);
    for (std::string& piece : removed)
        record.other.push_back(std::move(piece));
    record.length += normalizedText.size();
    typingRun_ = kind == EditKind::Typing;
}

void TextModel::FinishStep() {
    EditStep* step = history_.Newest();
    if (!step)
        return;
    step->anchorAfter = anchor_;
    step->caretAfter = caret_;
    history_.Account(*step, length_);
}

void TextModel::BeginUndoStep() {
    if (stepDepth_++ == 0) {
        // Undo gives back the selection the command started from.
        stepAnchor_ = anchor_;
        stepCaret_ = caret_;
        openStep_ = nullptr;
        typingRun_ = false;
    }
}

void TextModel::EndUndoStep() {
    if (stepDepth_ == 0 || --stepDepth_ > 0)
        return;
    if (openStep_) {
        openStep_ = nullptr;
        FinishStep();
    }
}

void TextModel::SelectionMoved() {
    // A typed run ends when the caret leaves its end (an overwrite selects the next
    // character first, which keeps the run).
    if (!typingRun_)
        return;
    const EditStep* run = history_.Newest();
    const std::size_t end =
        run && !run->edits.empty() ? run->edits.back().pos + run->edits.back().length : SIZE_MAX;
    if (SelStart() != end || SelLength() > 2)
        typingRun_ = false;
}

std::size_t TextModel::SnapIndex(std::size_t index, bool forward) const {
    index = std::min(index, length_);
    if (index > 0 && index < length_ && CharAt(index) == '\n' && CharAt(index - 1) == '\r') {
        return forward ? index + 1 : index - 1;
    }
    return index;
}

char TextModel::CharAt(std::size_t index) const {
    if (index >= length_)
        return '\0';
    const auto [b, off] = impl_->LocateChar(index);
    return impl_->blocks[b].text[off];
}

namespace {
// Moves a position that lies after an edit of [start, start+oldLen) to where that text
// now ends when it lay inside it.
std::size_t ShiftForEdit(std::size_t pos, std::size_t start, std::size_t oldLen,
                         std::size_t newLen) {
    if (pos <= start)
        return pos;
    if (pos >= start + oldLen)
        return pos - oldLen + newLen;
    return start + newLen;
}
}  // namespace

void TextModel::ApplyUserEdit(std::size_t start, std::size_t end, std::string_view text,
                              EditKind kind) {
    RecordedReplace(start, end - start, text, kind);
    anchor_ = caret_ = start + text.size();
    caretAtSegmentEnd_ = false;
    modified_ = true;
    if (stepDepth_ == 0)
        FinishStep();
    NotifyTextChanged();
}

bool TextModel::TypeText(std::string_view text) {
    std::string normalized = NormalizeLineBreaks(text);
    const Selection sel = GetSelection();
    if (limit_ > 0) {
        const std::size_t after = length_ - (sel.end - sel.start);
        const std::size_t room = limit_ > after ? limit_ - after : 0;
        if (normalized.size() > room) {
            normalized.resize(room);
            if (!normalized.empty() && normalized.back() == '\r')
                normalized.pop_back();
        }
        if (normalized.empty() && !text.empty())
            return false;
    }
    if (normalized.empty() && sel.start == sel.end)
        return true;
    // Overwrite mode selects the character (or break) it replaces: that is typing too.
    const bool typed = sel.end - sel.start <= 2;
    ApplyUserEdit(sel.start, sel.end, normalized, typed ? EditKind::Typing : EditKind::Other);
    return true;
}

void TextModel::DeleteBackward(bool word) {
    const Selection sel = GetSelection();
    if (sel.start != sel.end) {
        ApplyUserEdit(sel.start, sel.end, {}, EditKind::Other);
        return;
    }
    if (caret_ == 0)
        return;
    std::size_t from = word ? PreviousWordStart(caret_) : caret_ - 1;
    from = SnapIndex(from, /*forward=*/false);
    ApplyUserEdit(from, caret_, {}, EditKind::Other);
}

void TextModel::DeleteForward() {
    const Selection sel = GetSelection();
    if (sel.start != sel.end) {
        ApplyUserEdit(sel.start, sel.end, {}, EditKind::Other);
        return;
    }
    if (caret_ >= length_)
        return;
    ApplyUserEdit(caret_, SnapIndex(caret_ + 1, /*forward=*/true), {}, EditKind::Other);
}

// --- selection ----------------------------------------------------------------------------

std::size_t TextModel::SelStart() const {
    return std::min(anchor_, caret_);
}

std::size_t TextModel::SelLength() const {
    return std::max(anchor_, caret_) - std::min(anchor_, caret_);
}

Selection TextModel::GetSelection() const {
    return {std::min(anchor_, caret_), std::max(anchor_, caret_)};
}

void TextModel::SetSelStart(std::size_t index) {
    anchor_ = caret_ = SnapIndex(index, false);
    caretAtSegmentEnd_ = false;
    SelectionMoved();
    NotifySelection();
}

void TextModel::SetSelLength(std::size_t length) {
    const std::size_t start = SelStart();
    anchor_ = start;
    caret_ = SnapIndex(std::min(length_, start + length), true);
    caretAtSegmentEnd_ = false;
    SelectionMoved();
    NotifySelection();
    ScrollCaretIntoView();
}

void TextModel::SetSelection(std::size_t anchor, std::size_t caret, bool atSegmentEnd) {
    anchor_ = SnapIndex(anchor, false);
    caret_ = SnapIndex(caret, false);
    caretAtSegmentEnd_ = atSegmentEnd;
    SelectionMoved();
    NotifySelection();
}

std::string TextModel::SelText() const {
    const Selection sel = GetSelection();
    return TextRange(sel.start, sel.end - sel.start);
}

void TextModel::ReplaceSelection(std::string_view text) {
    std::string normalizedCopy;
    std::string_view normalized = text;
    if (!HasOnlyCrLfBreaks(text)) {
        normalizedCopy = NormalizeLineBreaks(text);
        normalized = normalizedCopy;
    }
    const Selection sel = GetSelection();
    if (sel.start == sel.end && normalized.empty())
        return;
    ApplyUserEdit(sel.start, sel.end, normalized, EditKind::Other);
}

void TextModel::ClearSelection() {
    const Selection sel = GetSelection();
    if (sel.start == sel.end)
        return;
    ApplyUserEdit(sel.start, sel.end, {}, EditKind::Other);
}

void TextModel::SelectAll() {
    anchor_ = 0;
    caret_ = length_;
    caretAtSegmentEnd_ = false;
    SelectionMoved();
    NotifySelection();
}

// --- whole text -------------------------------------------------------------------------

std::string TextModel::Text() const {
    std::string out;
    out.reserve(length_);
    for (const Block& block : impl_->blocks)
        out += block.text;
    return out;
}

void TextModel::ForEachPiece(const std::function<void(std::string_view)>& visit) const {
    for (const auto& block : impl_->blocks) {
        if (!block.text.empty())
            visit(block.text);
    }
}

std::string TextModel::TextRange(std::size_t start, std::size_t length) const {
    std::string out;
    if (start >= length_)
        return out;
    length = std::min(length, length_ - start);
    out.reserve(length);
    auto [b, off] = impl_->LocateChar(start);
    while (length > 0 && b < impl_->blocks.size()) {
        const std::string& text = impl_->blocks[b].text;
        const std::size_t take = std::min(length, text.size() - off);
        out.append(text, off, take);
        length -= take;
        off = 0;
        ++b;
    }
    return out;
}

void TextModel::SetText(std::string_view text) {
    std::string normalizedCopy;
    std::string_view normalized = text;
    if (!HasOnlyCrLfBreaks(text)) {
        normalizedCopy = NormalizeLineBreaks(text);
        normalized = normalizedCopy;
    }
    if (normalized.size() == length_) {
        std::size_t pos = 0;
        bool same = true;
        for (const Block& block : impl_->blocks) {
            if (std::memcmp(block.text.data(), normalized.data() + pos, block.text.size()) != 0) {
                same = false;
                break;
            }
            pos += block.text.size();
        }
        if (same)
            return;
    }
    AssignNormalized(normalized);
}

void TextModel::ChangeText(std::string_view text) {
    std::string normalizedCopy;
    std::string_view normalized = text;
    if (!HasOnlyCrLfBreaks(text)) {
        normalizedCopy = NormalizeLineBreaks(text);
        normalized = normalizedCopy;
    }
    // Only the middle that differs is replaced and recorded.
    const Impl& d = *impl_;
    std::size_t prefix = 0;
    for (const Block& block : d.blocks) {
        const std::size_t n = std::min(block.text.size(), normalized.size() - prefix);
        const auto diff =
            std::mismatch(block.text.begin(), block.text.begin() + static_cast<long>(n),
                          normalized.begin() + static_cast<long>(prefix));
        prefix += static_cast<std::size_t>(diff.first - block.text.begin());
        if (diff.first != block.text.begin() + static_cast<long>(n) || n < block.text.size())
            break;
    }
    if (prefix == length_ && prefix == normalized.size())
        return;
    const std::size_t room = std::min(length_, normalized.size()) - prefix;
    std::size_t suffix = 0;
    for (auto block = d.blocks.rbegin(); block != d.blocks.rend() && suffix < room; ++block) {
        const std::size_t n = std::min(block->text.size(), room - suffix);
        const auto diff =
            std::mismatch(block->text.rbegin(), block->text.rbegin() + static_cast<long>(n),
                          normalized.rbegin() + static_cast<long>(suffix));
        suffix += static_cast<std::size_t>(diff.first - block->text.rbegin());
        if (diff.first != block->text.rbegin() + static_cast<long>(n))
            break;
    }
    // Never between the halves of a CR LF.
    if (prefix > 0 && CharAt(prefix - 1) == '\r')
        --prefix;
    if (suffix > 0 && CharAt(length_ - suffix) == '\n')
        --suffix;
    RecordedReplace(prefix, length_ - prefix - suffix,
                    normalized.substr(prefix, normalized.size() - prefix - suffix),
                    EditKind::Other);
    anchor_ = caret_ = 0;
    caretAtSegmentEnd_ = false;
    modified_ = true;
    if (stepDepth_ == 0)
        FinishStep();
    NotifyTextChanged();
    ScrollCaretIntoView();
}

void TextModel::AssignNormalized(std::string_view normalized) {
    Impl& d = *impl_;
    if (!d.OverwriteInPlace(normalized)) {
        std::vector<Block> old;
        old.swap(d.blocks);
        std::reverse(old.begin(), old.end());  // lend the buffers in their old order
        d.AppendBlocks(d.blocks, normalized, /*endsDocument=*/true, &old);
    }
    length_ = normalized.size();
    FinishWholeTextWrite();
}

void TextModel::FinishWholeTextWrite() {
    impl_->RecomputeAllVisual();
    anchor_ = caret_ = 0;
    caretAtSegmentEnd_ = false;
    modified_ = false;
    history_.Clear(/*saved=*/true);
    openStep_ = nullptr;
    typingRun_ = false;
    if (editListener_)
        editListener_->TextRewritten();
    NotifyTextChanged();
    ScrollCaretIntoView();
}

void TextModel::LoadText(const std::function<std::size_t(char*, std::size_t)>& read) {
    // Read in chunks, normalising breaks as they come, and cut the result into blocks of
    // whole lines, so that a load never holds the text twice.
    Impl& d = *impl_;
    d.blocks.clear();
    std::string pending;  // normalised text not yet cut into blocks
    std::vector<char> buffer(1 << 20);
    bool carryCr = false;
    length_ = 0;
    for (;;) {
        const std::size_t got = read(buffer.data(), buffer.size());
        if (got == 0)
            break;
        std::string_view chunk(buffer.data(), got);
        std::size_t i = 0;
        if (carryCr) {
            pending += "\r\n";
            if (chunk[0] == '\n')
                i = 1;
            carryCr = false;
        }
        // A CR at the chunk's end may be the first half of a CR LF.
        std::size_t stop = got;
        if (chunk[got - 1] == '\r') {
            carryCr = true;
            --stop;
        }
        if (i < stop)
            AppendNormalizedLineBreaks(chunk.substr(i, stop - i), pending);
        // Cut whole blocks off the front; keep the last partial block pending.
        std::size_t cut = 0;
        std::size_t lines = 0;
        std::size_t pos = 0;
        while (true) {
            const void* lf = std::memchr(pending.data() + pos, '\n', pending.size() - pos);
            if (!lf)
                break;
            pos = static_cast<std::size_t>(static_cast<const char*>(lf) - pending.data()) + 1;
            if (++lines == d.blockLines) {
                cut = pos;
                lines = 0;
            }
        }
        if (cut > 0) {
            d.AppendBlocks(d.blocks, std::string_view(pending).substr(0, cut), false);
            length_ += cut;
            pending.erase(0, cut);
        }
    }
    if (carryCr)
        pending += "\r\n";
    d.AppendBlocks(d.blocks, pending, /*endsDocument=*/true);
    length_ += pending.size();
    FinishWholeTextWrite();
}

// --- lines --------------------------------------------------------------------------------

std::size_t TextModel::VisualLineCount() const {
    return impl_->Wrapping() ? impl_->visual.Total() : impl_->HardLineCount();
}

std::size_t TextModel::LineCount() const {
    const std::size_t count = VisualLineCount();
    const auto last = impl_->HardLine(impl_->HardLineCount() - 1);
    return impl_->View(last).empty() ? count - 1 : count;
}

std::string TextModel::LineText(std::size_t line) const {
    if (line >= VisualLineCount())
        return {};
    const auto [p, seg] = impl_->VisualToHard(line);
    const auto [s, e] = impl_->SegmentRange(p, seg);
    return std::string(impl_->View(p).substr(s, e - s));
}

void TextModel::SetLineText(std::size_t line, std::string_view text) {
    if (line >= VisualLineCount())
        return;
    const auto [p, seg] = impl_->VisualToHard(line);
    const auto [s, e] = impl_->SegmentRange(p, seg);
    const std::size_t start = impl_->StartOf(p) + s;
    const std::string normalized = NormalizeLineBreaks(text);
    if (impl_->View(p).substr(s, e - s) == normalized)
        return;
    RecordedReplace(start, e - s, normalized, EditKind::Other);
    anchor_ = ShiftForEdit(anchor_, start, e - s, normalized.size());
    caret_ = ShiftForEdit(caret_, start, e - s, normalized.size());
    modified_ = true;
    if (stepDepth_ == 0)
        FinishStep();
    NotifyTextChanged();
}

std::size_t TextModel::LineOfChar(std::size_t index) const {
    index = std::min(index, length_);
    const auto p = impl_->HardLineOfChar(index);
    const std::size_t first = impl_->FirstVisualOf(p);
    if (!impl_->Wrapping())
        return first;
    return first + impl_->SegmentOfOffset(p, index - impl_->StartOf(p));
}

std::size_t TextModel::LineStart(long line) const {
    const std::size_t vline = line < 0 ? CaretLine() : static_cast<std::size_t>(line);
    if (vline >= VisualLineCount())
        return length_;
    const auto [p, seg] = impl_->VisualToHard(vline);
    return impl_->StartOf(p) + impl_->SegmentRange(p, seg).first;
}

std::size_t TextModel::CaretLine() const {
    const std::size_t line = LineOfChar(caret_);
    if (caretAtSegmentEnd_ && line > 0 && impl_->Wrapping() &&
        LineStart(static_cast<long>(line)) == caret_ && HardLineStartOf(caret_) != caret_) {
        return line - 1;
    }
    return line;
}

std::size_t TextModel::HardLineStartOf(std::size_t index) const {
    const auto p = impl_->HardLineOfChar(std::min(index, length_));
    return impl_->StartOf(p);
}

std::size_t TextModel::HardLineEnd(std::size_t index) const {
    const auto p = impl_->HardLineOfChar(std::min(index, length_));
    return impl_->StartOf(p) + impl_->View(p).size();
}

// --- geometry -------------------------------------------------------------------------------

namespace {
int Advance(const AdvanceTable& adv, int tabWidth, unsigned char c, long x) {
    if (c == '\t')
        return static_cast<int>(tabWidth > 0 ? tabWidth - x % tabWidth : adv[' ']);
    return adv[c];
}
}  // namespace

int TextModel::AdvanceAt(unsigned char c, long x) const {
    return Advance(advances_, tabWidth_, c, x);
}

int TextModel::LineWidth(std::size_t line) const {
    if (line >= VisualLineCount())
        return 0;
    const auto [p, seg] = impl_->VisualToHard(line);
    const auto [s, e] = impl_->SegmentRange(p, seg);
    const std::string_view text = impl_->View(p).substr(s, e - s);
    long x = 0;
    for (char c : text)
        x += Advance(advances_, tabWidth_, static_cast<unsigned char>(c), x);
    return static_cast<int>(x);
}

int TextModel::XOfIndex(std::size_t line, std::size_t index) const {
    if (line >= VisualLineCount())
        return 0;
    const auto [p, seg] = impl_->VisualToHard(line);
    const auto [s, e] = impl_->SegmentRange(p, seg);
    const std::size_t lineStart = impl_->StartOf(p);
    const std::size_t upto = std::clamp(index, lineStart + s, lineStart + e) - lineStart;
    const std::string_view text = impl_->View(p).substr(s, upto - s);
    long x = 0;
    for (char c : text)
        x += Advance(advances_, tabWidth_, static_cast<unsigned char>(c), x);
    return static_cast<int>(x);
}

std::size_t TextModel::IndexAtX(std::size_t line, int x) const {
    if (line >= VisualLineCount())
        return length_;
    const auto [p, seg] = impl_->VisualToHard(line);
    const auto [s, e] = impl_->SegmentRange(p, seg);
    const std::size_t lineStart = impl_->StartOf(p);
    const std::string_view text = impl_->View(p).substr(s, e - s);
    long pos = 0;
    std::size_t i = 0;
    for (; i < text.size(); ++i) {
        const int w = Advance(advances_, tabWidth_, static_cast<unsigned char>(text[i]), pos);
        if (x < pos + (w + 1) / 2)
            break;
        pos += w;
    }
    return lineStart + s + i;
}

std::size_t TextModel::PreviousWordStart(std::size_t index) const {
    index = std::min(index, length_);
    if (index == 0)
        return 0;
    if (CharAt(index - 1) == '\n')
        return SnapIndex(index - 1, false);
    const std::size_t lineStart = HardLineStartOf(index);
    while (index > lineStart && IsBlank(CharAt(index - 1)))
        --index;
    while (index > lineStart && !IsBlank(CharAt(index - 1)))
        --index;
    return index;
}

std::size_t TextModel::NextWordStart(std::size_t index) const {
    if (index >= length_)
        return length_;
    if (CharAt(index) == '\r')
        return SnapIndex(index + 1, true);
    const std::size_t lineEnd = HardLineEnd(index);
    while (index < lineEnd && !IsBlank(CharAt(index)))
        ++index;
    while (index < lineEnd && IsBlank(CharAt(index)))
        ++index;
    return index;
}

// --- undo and clipboard -------------------------------------------------------------------------

void TextModel::SwapRecord(EditRecord& edit) {
    const std::size_t otherSize = PiecesSize(edit.other);
    TextPieces now = ReplaceTaking(edit.pos, edit.length, {}, &edit.other);
    edit.other = std::move(now);
    edit.length = otherSize;
}

void TextModel::Undo() {
    if (!history_.CanUndo() || stepDepth_ > 0)
        return;
    typingRun_ = false;
    EditStep& step = history_.Undo();
    for (auto edit = step.edits.rbegin(); edit != step.edits.rend(); ++edit)
        SwapRecord(*edit);
    anchor_ = step.anchorBefore;
    caret_ = step.caretBefore;
    caretAtSegmentEnd_ = false;
    modified_ = !history_.AtSaved();
    history_.Account(step, length_);
    NotifyTextChanged();
    ScrollCaretIntoView();
}

void TextModel::Redo() {
    if (!history_.CanRedo() || stepDepth_ > 0)
        return;
    typingRun_ = false;
    EditStep& step = history_.Redo();
    for (EditRecord& edit : step.edits)
        SwapRecord(edit);
    anchor_ = step.anchorAfter;
    caret_ = step.caretAfter;
    caretAtSegmentEnd_ = false;
    modified_ = !history_.AtSaved();
    history_.Account(step, length_);
    NotifyTextChanged();
    ScrollCaretIntoView();
}

void TextModel::SetModified(bool modified) {
    // The history follows: a later undo back to this state clears Modified again.
    // Setting it after a recorded change (as the tools do) changes nothing: the saved
    // state is still one undo away.
    if (modified && history_.AtSaved())
        history_.MarkUnsaved();
    else if (!modified) {
        history_.MarkSaved();
        typingRun_ = false;  // typing on makes a step the saved state does not hold
    }
    if (modified_ == modified)
        return;
    modified_ = modified;
    NotifySelection();
}

void TextModel::CopyToClipboard() {
    if (clipboard_ && SelLength() > 0)
        clipboard_->SetText(SelText());
}

void TextModel::CutToClipboard() {
    if (SelLength() == 0)
        return;
    CopyToClipboard();
    ClearSelection();
}

void TextModel::PasteFromClipboard() {
    if (!clipboard_ || !clipboard_->HasText())
        return;
    typingRun_ = false;  // a paste is a step of its own
    TypeText(clipboard_->GetText());
    typingRun_ = false;
    ScrollCaretIntoView();
}

// --- properties
// -----------------------------------------------------------------------------------

void TextModel::BeginUpdate() {
    ++updateCount_;
}

void TextModel::EndUpdate() {
    if (updateCount_ == 0)
        return;
    if (--updateCount_ == 0)
        RequestRepaint();
}

void TextModel::SetTextLimit(std::size_t limit) {
    limit_ = limit;
}

void TextModel::SetWordWrap(bool wrap) {
    if (wordWrap_ == wrap)
        return;
    wordWrap_ = wrap;
    impl_->RecomputeAllVisual();
    RequestRepaint();
}

void TextModel::SetAlignment(TAlignment alignment) {
    alignment_ = alignment;
    RequestRepaint();
}

void TextModel::SetScrollBars(ScrollBarMode mode) {
    scrollBars_ = mode;
    RequestRepaint();
}

void TextModel::SetTabStopWidth(int pixels) {
    if (tabWidth_ == pixels)
        return;
    tabWidth_ = pixels;
    if (impl_->Wrapping())
        impl_->RecomputeAllVisual();
    impl_->InvalidateCache();
    RequestRepaint();
}

void TextModel::SetAdvances(const AdvanceTable& advances) {
    if (advances_ == advances)
        return;
    advances_ = advances;
    if (impl_->Wrapping())
        impl_->RecomputeAllVisual();
    impl_->InvalidateCache();
    RequestRepaint();
}

void TextModel::SetWrapWidth(int pixels) {
    if (wrapWidth_ == pixels)
        return;
    const bool wasWrapping = impl_->Wrapping();
    wrapWidth_ = pixels;
    if (wasWrapping || impl_->Wrapping())
        impl_->RecomputeAllVisual();
    RequestRepaint();
}

void TextModel::ScrollCaretIntoView() {
    if (observer_)
        observer_->ScrollCaretRequested();
}

// --- notifications
// --------------------------------------------------------------------------------

void TextModel::NotifyTextChanged() {
    if (observer_)
        observer_->TextChanged();
}

void TextModel::NotifySelection() {
    if (observer_)
        observer_->SelectionChanged();
}

void TextModel::RequestRepaint() {
    if (observer_ && updateCount_ == 0)
        observer_->RepaintRequested();
}

}  // namespace vell
