#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "print/PageCanvas.h"
#include "print/PrintTypes.h"

namespace vell {

class PrinterDevice;

/// A recorded page: a compact display list of text runs and polylines in printer pixels,
/// origin at the printable area's top-left corner. Text bytes and points live in two
/// shared arrays, so a page costs little more than the text it shows.
class TMetafile {
public:
    TMetafile(int width, int height) : width_(width), height_(height) {}

    int Width() const { return width_; }
    int Height() const { return height_; }

    void AddFont(const TPrintFont& font);
    void AddPenWidth(int width);
    void AddText(int x, int y, std::string_view text);
    void AddPolyline(std::span<const TPoint> points);

    /// Gives back the spare capacity of a finished recording.
    void Compact();

    /// Draws the page on `target` in recording order.
    void Play(PageCanvas& target) const;

    /// Approximate heap size of the recording in bytes.
    std::size_t ByteSize() const;

    // Read access for callers that inspect a page (tests, the plain-text dump).
    struct TextRun {
        int X = 0;
        int Y = 0;
        std::string Text;
        TPrintFont Font;
    };
    struct Line {
        std::vector<TPoint> Points;
        int PenWidth = 0;
    };
    std::vector<TextRun> TextRuns() const;
    std::vector<Line> Lines() const;

private:
    enum class OpKind : std::uint8_t { Font, Pen, Text, Polyline };
    struct Op {
        OpKind kind;
        std::int32_t x;
        std::int32_t y;
        std::uint32_t start;  ///< font index, pen width, or offset into text/points
        std::uint32_t count;
    };

    int width_;
    int height_;
    std::vector<Op> ops_;
    std::string text_;
    std::vector<TPoint> points_;
    std::vector<TPrintFont> fonts_;
};

/// The canvas that records onto a page, measuring with the printer. Without a page it
/// only measures: drawing on a scratch canvas is dropped.
class TMetafileCanvas final : public PageCanvas {
public:
    TMetafileCanvas(TMetafile* page, const PrinterDevice& reference);

    void SetFont(const TPrintFont& font) override;
    const TPrintFont& Font() const override { return font_; }
    void SetPenWidth(int width) override;
    int PenWidth() const override { return penWidth_; }
    int TextWidth(std::string_view text) override;
    void TextOut(int x, int y, std::string_view text) override;
    void Polyline(std::span<const TPoint> points) override;

private:
    TMetafile* page_;
    const PrinterDevice& reference_;
    TPrintFont font_;
    int penWidth_ = 1;
    // Font and pen are written to the page lazily, just before something uses them.
    bool fontRecorded_ = false;
    bool penRecorded_ = false;
};

/// The recorded pages of a document; item 0 is page 1. Owns its pages.
class TPageList {
public:
    int Count() const { return static_cast<int>(pages_.size()); }
    /// Page at a 0-based index.
    TMetafile& GetPage(int index) const { return *pages_.at(static_cast<std::size_t>(index)); }
    void Add(std::unique_ptr<TMetafile> page) { pages_.push_back(std::move(page)); }
    void RemoveLast() { pages_.pop_back(); }
    void Clear() { pages_.clear(); }

private:
    std::vector<std::unique_ptr<TMetafile>> pages_;
};

}  // namespace vell
