/*
 * Test doubles for the page printer's device, locale, preview window and preview canvas. Each
 * keeps public fields that tests set beforehand and read afterwards. FakePrinterDevice reports
 * fixed metrics and logs the print job. FakePrintLocale returns fixed date and time text and a
 * settable decimal separator. The preview fakes record scroll settings, repaints and every drawing
 * call instead of showing anything.
 */
#pragma once

#include <array>
#include <string>
#include <vector>

#include "print/Metafile.h"
#include "print/PagePrinter.h"

namespace vell::test {

/// A printer with fixed metrics: every byte is `widths[byte]` pixels wide in any font,
/// so that the figures of a layout can be computed by hand.
class FakePrinterDevice final : public PrinterDevice {
public:
    // Every byte defaults to 50 pixels wide, so a text's width is 50 times its length.
    FakePrinterDevice() { widths.fill(50); }

    // Setting this false makes every checked query throw EPrinter, which is how the tests reach
    // the no-printer fallbacks.
    bool present = true;
    int dpiX = 600;
    int dpiY = 600;
    int width = 5100;  // 8.5 x 11 in at 600 dpi
    int height = 6600;
    int offsetX = 150;  // 0.25 in
    int offsetY = 150;
    int leading = 0;
    std::array<int, 256> widths;
    TPrinterOrientation orientation = TPrinterOrientation::poPortrait;
    std::string title;
    int copies = 1;
    // The job: every call in order, and the pages drawn.
    bool inJob = false;
    // Makes NewPage throw, for testing a failed page break.
    bool failNewPage = false;
    std::vector<std::string> job;
    // Pointers to the pages passed to DrawPage. They stay valid only while the caller keeps those
    // pages alive.
    std::vector<const TMetafile*> drawn;

    void SetCharWidth(int w) { widths.fill(w); }

    int LogPixelsX() const override { return Check(dpiX); }
    int LogPixelsY() const override { return Check(dpiY); }
    int PhysicalWidth() const override { return Check(width); }
    int PhysicalHeight() const override { return Check(height); }
    int PhysicalOffsetX() const override { return Check(offsetX); }
    int PhysicalOffsetY() const override { return Check(offsetY); }
    int ExternalLeading() const override { return Check(leading); }
    std::uintptr_t Handle() const override { return static_cast<std::uintptr_t>(Check(1234)); }
    TPrinterOrientation Orientation() const override {
        Check(0);
        return orientation;
    }
    // Changing orientation swaps the sheet's size and offsets. Setting the current orientation
    // changes nothing.
    void SetOrientation(TPrinterOrientation o) override {
        Check(0);
        if (o != orientation) {
            std::swap(width, height);
            std::swap(offsetX, offsetY);
        }
        orientation = o;
    }
    std::string Title() const override {
        Check(0);
        return title;
    }
    void SetTitle(const std::string& t) override {
        Check(0);
        title = t;
    }
    int Copies() const override { return Check(copies); }
    void SetCopies(int c) override { copies = Check(c); }
    // Printing, EndDoc and Abort skip Check, so they work even when present is false.
    bool Printing() const override { return inJob; }
    void BeginDoc() override {
        Check(0);
        inJob = true;
        job.push_back("BeginDoc");
    }
    void EndDoc() override {
        inJob = false;
        job.push_back("EndDoc");
    }
    void Abort() override {
        inJob = false;
        job.push_back("Abort");
    }
    void NewPage() override {
        if (failNewPage) {
            throw EPrinter("The printer is out of paper");
        }
        job.push_back("NewPage");
    }
    void DrawPage(const TMetafile& page) override {
        drawn.push_back(&page);
        job.push_back("Draw");
    }
    // Sums the per-byte widths. The cast to unsigned char keeps bytes above 127 from becoming
    // negative indexes.
    int TextWidth(const TPrintFont&, std::string_view text) const override {
        int w = 0;
        for (char c : text) {
            w += widths[static_cast<unsigned char>(c)];
        }
        return w;
    }

private:
    // Returns the value unchanged while a printer is present.
    int Check(int value) const {
        if (!present) {
            throw EPrinter("no printer");
        }
        return value;
    }
};

class FakePrintLocale final : public PrintLocale {
public:
    char separator = '.';
    // Fixed strings let tests write expected header text literally. An unlisted kind yields empty
    // text.
    std::string DateTimeText(TDateTimeText kind) const override {
        switch (kind) {
            case TDateTimeText::ShortDate:
                return "12/31/2026";
            case TDateTimeText::LongDate:
                return "Thursday, December 31, 2026";
            case TDateTimeText::ShortTime:
                return "9:05 AM";
            case TDateTimeText::LongTime:
                return "9:05:07 AM";
        }
        return {};
    }
    char DecimalSeparator() const override { return separator; }
};

/// Records what the page printer asks of its window.
class FakePreviewSurface final : public PreviewSurface {
public:
    int clientWidth = 800;
    int clientHeight = 600;
    int dpi = 96;
    int scrollBar = 17;
    // The last ranges passed to SetScrollRanges.
    int hRange = 0;
    int vRange = 0;
    // Each position call is appended, so tests can check the order of moves.
    std::vector<int> hPositions;
    std::vector<int> vPositions;
    int repaints = 0;

    int ClientWidth() const override { return clientWidth; }
    int ClientHeight() const override { return clientHeight; }
    int LogPixelsX() const override { return dpi; }
    int LogPixelsY() const override { return dpi; }
    int VScrollBarWidth() const override { return scrollBar; }
    int HScrollBarHeight() const override { return scrollBar; }
    void SetScrollRanges(int h, int v) override {
        hRange = h;
        vRange = v;
    }
    void SetHorzPosition(int p) override { hPositions.push_back(p); }
    void SetVertPosition(int p) override { vPositions.push_back(p); }
    void Repaint() override { ++repaints; }
};

/// Records the preview's drawing as readable lines.
class FakePreviewCanvas final : public PreviewCanvas {
public:
    struct Fill {
        TRect rect;
        TColor color;
    };
    struct Rect {
        TRect rect;
        TPenStyle style;
        TColor pen;
        std::optional<TColor> brush;
    };
    std::vector<Fill> fills;
    std::vector<Rect> rectangles;
    std::vector<TRect> stretched;

    // System colours resolve to one fixed value, so recorded colours compare predictably.
    TColor ResolveColor(TColor c) const override { return IsSystemColor(c) ? 0x00808080 : c; }
    void SetPen(TPenStyle style, TColor color) override {
        penStyle_ = style;
        pen_ = color;
    }
    void SetBrush(std::optional<TColor> color) override { brush_ = color; }
    // With no brush set, the fill is logged with 0xFFFFFFFF.
    void FillRect(const TRect& r) override { fills.push_back({r, brush_.value_or(0xFFFFFFFF)}); }
    // Each rectangle keeps the pen and brush current when it was drawn, so tests can tell frames
    // from filled strips.
    void Rectangle(const TRect& r) override { rectangles.push_back({r, penStyle_, pen_, brush_}); }
    void StretchDraw(const TRect& r, const TMetafile&) override { stretched.push_back(r); }

private:
    TPenStyle penStyle_ = TPenStyle::psSolid;
    TColor pen_ = 0;
    std::optional<TColor> brush_;
};

}  // namespace vell::test
