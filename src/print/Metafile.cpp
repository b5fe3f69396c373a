/*
 * Records page drawing into a TMetafile display list, and replays or inspects it. TMetafileCanvas
 * records: it tracks the current font and pen, measures text with the reference printer, and
 * writes a Font or Pen op only when a text or polyline is about to use a changed value. Each Op
 * indexes into the page's shared arrays: text ops into text_, polyline ops into points_, font ops
 * into fonts_. Play walks ops_ in order, so a font or pen op applies to everything recorded after
 * it; TextRuns and Lines follow the same state to report each run and line.
 */
#include "print/Metafile.h"

#include <algorithm>

#include "print/PrinterDevice.h"

namespace vell {

void TMetafile::AddFont(const TPrintFont& font) {
    // Pages use a handful of fonts; a linear search keeps each one stored once.
    auto it = std::find(fonts_.begin(), fonts_.end(), font);
    if (it == fonts_.end()) {
        fonts_.push_back(font);
        it = fonts_.end() - 1;
    }
    // The op stores the font's index, so a font used again shares its fonts_ entry.
    ops_.push_back({OpKind::Font, 0, 0, static_cast<std::uint32_t>(it - fonts_.begin()), 0});
}

void TMetafile::AddPenWidth(int width) {
    // Negative widths are stored as 0, since the width travels in the unsigned start field.
    ops_.push_back({OpKind::Pen, 0, 0, static_cast<std::uint32_t>(std::max(width, 0)), 0});
}

void TMetafile::AddText(int x, int y, std::string_view text) {
    // The offset is taken before the bytes are appended, so it is where the new text begins in
    // text_.
    ops_.push_back({OpKind::Text, x, y, static_cast<std::uint32_t>(text_.size()),
                    static_cast<std::uint32_t>(text.size())});
    text_.append(text);
}

void TMetafile::AddPolyline(std::span<const TPoint> points) {
    ops_.push_back({OpKind::Polyline, 0, 0, static_cast<std::uint32_t>(points_.size()),
                    static_cast<std::uint32_t>(points.size())});
    points_.insert(points_.end(), points.begin(), points.end());
}

void TMetafile::Compact() {
    ops_.shrink_to_fit();
    text_.shrink_to_fit();
    points_.shrink_to_fit();
    fonts_.shrink_to_fit();
}

void TMetafile::Play(PageCanvas& target) const {
    for (const Op& op : ops_) {
        switch (op.kind) {
            case OpKind::Font:
                target.SetFont(fonts_[op.start]);
                break;
            case OpKind::Pen:
                target.SetPenWidth(static_cast<int>(op.start));
                break;
            case OpKind::Text:
                target.TextOut(op.x, op.y, std::string_view(text_).substr(op.start, op.count));
                break;
            case OpKind::Polyline:
                target.Polyline(std::span<const TPoint>(points_).subspan(op.start, op.count));
                break;
        }
    }
}

// Capacity rather than size is counted, so a page measured before Compact includes its spare room.
std::size_t TMetafile::ByteSize() const {
    return sizeof(*this) + ops_.capacity() * sizeof(Op) + text_.capacity() +
           points_.capacity() * sizeof(TPoint) + fonts_.capacity() * sizeof(TPrintFont);
}

std::vector<TMetafile::TextRun> TMetafile::TextRuns() const {
    std::vector<TextRun> runs;
    // Runs recorded before any Font op carry a default-constructed TPrintFont.
    TPrintFont font;
    for (const Op& op : ops_) {
        if (op.kind == OpKind::Font) {
            font = fonts_[op.start];
        } else if (op.kind == OpKind::Text) {
            runs.push_back({op.x, op.y, text_.substr(op.start, op.count), font});
        }
    }
    return runs;
}

std::vector<TMetafile::Line> TMetafile::Lines() const {
    std::vector<Line> lines;
    // Lines before any Pen op report width 1, the canvas's starting pen width.
    int pen = 1;
    for (const Op& op : ops_) {
        if (op.kind == OpKind::Pen) {
            pen = static_cast<int>(op.start);
        } else if (op.kind == OpKind::Polyline) {
            lines.push_back({std::vector<TPoint>(points_.begin() + op.start,
                                                 points_.begin() + op.start + op.count),
                             pen});
        }
    }
    return lines;
}

TMetafileCanvas::TMetafileCanvas(TMetafile* page, const PrinterDevice& reference)
    : page_(page), reference_(reference) {}

void TMetafileCanvas::SetFont(const TPrintFont& font) {
    // An equal font leaves the recorded flag alone, so repeated SetFont calls add no ops.
    if (!(font == font_)) {
        font_ = font;
        fontRecorded_ = false;
    }
}

void TMetafileCanvas::SetPenWidth(int width) {
    if (width != penWidth_) {
        penWidth_ = width;
        penRecorded_ = false;
    }
}

// Empty text measures 0 without asking the printer.
int TMetafileCanvas::TextWidth(std::string_view text) {
    return text.empty() ? 0 : reference_.TextWidth(font_, text);
}

void TMetafileCanvas::TextOut(int x, int y, std::string_view text) {
    if (page_ == nullptr) {
        return;
    }
    // Only the font current at the text is written: SetFont(A), SetFont(B), TextOut records B
    // alone.
    if (!fontRecorded_) {
        page_->AddFont(font_);
        fontRecorded_ = true;
    }
    page_->AddText(x, y, text);
}

void TMetafileCanvas::Polyline(std::span<const TPoint> points) {
    if (page_ == nullptr) {
        return;
    }
    if (!penRecorded_) {
        page_->AddPenWidth(penWidth_);
        penRecorded_ = true;
    }
    page_->AddPolyline(points);
}

}  // namespace vell
