/*
 * Manages the recorded pages and paints the on-screen preview. Pages are metafiles held in
 * FPageList; ResetPageList, NewPrintPage and CreateTempPage replace the current page and canvas,
 * always finishing the previous page first. When nothing is being recorded, a scratch page
 * provides a canvas used only for measuring. The preview is drawn as a scaled, centred sheet with
 * an optional gradient, shadow and margin box. The zoom methods fit that sheet to the client area,
 * converting printer pixels to screen pixels through GetScaleFactor.
 */
#include <cmath>
#include <limits>

#include "print/PagePrinter.h"

namespace vell {

// Blends each colour channel linearly with integer division, one 1-pixel line per step. A rect 1
// pixel or less along the gradient draws nothing; a height of 3 gives n = 2, and the middle line
// is (a + b) / 2.
void FillGradient(PreviewCanvas& canvas, const TRect& rect, TColor beginColor, TColor endColor,
                  TGradientOrientation orientation) {
    const TColor from = canvas.ResolveColor(beginColor);
    const TColor to = canvas.ResolveColor(endColor);
    const bool vertical = orientation == TGradientOrientation::goVertical;
    const int n = (vertical ? rect.Height() : rect.Width()) - 1;
    if (n <= 0) {
        return;
    }
    auto mix = [n](int a, int b, int i) { return (a * (n - i) + b * i) / n; };
    for (int i = 0; i <= n; ++i) {
        canvas.SetBrush(RGBColor(mix(RedOf(from), RedOf(to), i), mix(GreenOf(from), GreenOf(to), i),
                                 mix(BlueOf(from), BlueOf(to), i)));
        canvas.FillRect(vertical ? TRect{rect.Left, rect.Top + i, rect.Right, rect.Top + i + 1}
                                 : TRect{rect.Left + i, rect.Top, rect.Left + i + 1, rect.Bottom});
    }
}

// --- Page list ---------------------------------------------------------------------

void TPagePrinter::ResetPageList(bool startRecording) {
    // Must run before FPageList is replaced, because the canvas draws into a page owned by the old
    // list.
    FinishPrintPage();
    FPageList = std::make_unique<TPageList>();
    FCurrentPage = nullptr;
    FPageNumber = 0;
    if (startRecording) {
        NewPrintPage();
    } else {
        CreateTempPage();
    }
}

void TPagePrinter::CreateTempPage() {
    FinishPrintPage();
    FPageIsScratch = true;
    // Sized to the physical page minus the right and bottom gutters, in device pixels.
    FScratchPage = std::make_unique<TMetafile>(
        MeasureUnitsToPixelsH(GetPhysicalPageWidth() - GetGutterRight()),
        MeasureUnitsToPixelsV(GetPhysicalPageHeight() - GetGutterBottom()));
    FCurrentPage = FScratchPage.get();
    // A scratch page is only measured with, never shown: its canvas records nothing.
    FPageCanvas = std::make_unique<TMetafileCanvas>(nullptr, FPrinter);
    FPageCanvas->SetFont(FFont);
    SetPixelsPerInch();
}

// FCurrentPage was set from the metafile before it moved into the list, so it still points at the
// page after the move.
void TPagePrinter::NewPrintPage() {
    CreateTempPage();
    FPageIsScratch = false;
    FPageList->Add(std::move(FScratchPage));
    FPageCanvas = std::make_unique<TMetafileCanvas>(FCurrentPage, FPrinter);
    FPageCanvas->SetFont(FFont);
    SetPixelsPerInch();
}

// A scratch page is destroyed; a recorded page stays in the list and is compacted.
void TPagePrinter::FinishPrintPage() {
    FPageCanvas.reset();
    if (FPageIsScratch) {
        FScratchPage.reset();
        FCurrentPage = nullptr;
    } else if (FCurrentPage != nullptr) {
        FCurrentPage->Compact();
    }
}

void TPagePrinter::SetPageNumber(int n) {
    const int count = GetPageCount();
    // Out of range while loading, or with no pages, sets 0 so that no page is shown, instead of
    // throwing.
    if (n >= 1 && n <= count) {
        FPageNumber = static_cast<unsigned>(n);
        UpdatePagePreviewSize();
        Invalidate();
    } else if (!FLoading && count > 0) {
        throw EPagePrinter("PageNumber must be between 1 and " + std::to_string(count));
    } else {
        FPageNumber = 0;
    }
}

void TPagePrinter::Clear() {
    if (GetPrinting()) {
        throw EPagePrinter("Can't clear contents while printing");
    }
    // After clearing, the printer is left with a scratch page, not a recording one.
    ResetPageList(false);
    UpdatePagePreviewSize();
    Invalidate();
}

// --- Preview -----------------------------------------------------------------------

void TPagePrinter::PaintPreview(PreviewCanvas& canvas, int boxWidth, int boxHeight) const {
    if (FGradientBackground) {
        FillGradient(canvas, {0, 0, boxWidth, boxHeight}, clBlack, FColor,
                     TGradientOrientation::goVertical);
    }
    const int pw = GetPreviewPagePixelsH();
    const int ph = GetPreviewPagePixelsV();
    TRect sheet;
    // Centres the sheet; a box smaller than the sheet gives negative offsets.
    sheet.Left = (boxWidth - pw) / 2;
    sheet.Top = (boxHeight - ph) / 2;
    sheet.Right = sheet.Left + pw;
    sheet.Bottom = sheet.Top + ph;

    // The shadow is two strips: a right strip moved down by s and a bottom strip moved right by s.
    const int s = static_cast<int>(FShadowOffset);
    if (s > 0) {
        canvas.SetBrush(FShadowColor);
        canvas.SetPen(TPenStyle::psSolid, FShadowColor);
        canvas.Rectangle({sheet.Right, sheet.Top + s, sheet.Right + s, sheet.Bottom + s});
        canvas.Rectangle({sheet.Left + s, sheet.Bottom, sheet.Right, sheet.Bottom + s});
    }
    canvas.SetBrush(clWhite);
    canvas.SetPen(TPenStyle::psSolid, clBlack);
    canvas.Rectangle(sheet);

    if (FPageNumber >= 1 && static_cast<int>(FPageNumber) <= GetPageCount()) {
        // The page is offset by the scaled left and top gutters, plus 1 to sit inside the border.
        canvas.StretchDraw(
            {sheet.Left + ScaleValue(GetGutterLeft(), true) + 1,
             sheet.Top + ScaleValue(GetGutterTop(), false) + 1, sheet.Right + 1, sheet.Bottom + 1},
            GetPages(static_cast<int>(FPageNumber)));
    }
    if (FShowMargins) {
        canvas.SetPen(TPenStyle::psDot, clSilver);
        canvas.SetBrush(std::nullopt);
        canvas.Rectangle({sheet.Left + ScaleValue(FMarginLeft, true),
                          sheet.Top + ScaleValue(FMarginTop, false),
                          sheet.Right - ScaleValue(FMarginRight, true),
                          sheet.Bottom - ScaleValue(FMarginBottom, false)});
    }
    canvas.SetPen(TPenStyle::psSolid, FColor);
}

// The ratio of printer dpi to preview dpi; it is 1.0 during construction or when the printer query
// throws EPrinter.
double TPagePrinter::GetScaleFactor(bool horizontal) const {
    if (FConstructing) {
        return 1.0;
    }
    try {
        const int dpi = horizontal ? PrinterDpiX() : PrinterDpiY();
        return static_cast<double>(dpi) / PreviewDpi(horizontal);
    } catch (const EPrinter&) {
        return 1.0;
    }
}

int TPagePrinter::GetPreviewPagePixels(bool horizontal) const {
    double p;
    try {
        p = horizontal ? FPrinter.PhysicalWidth() : FPrinter.PhysicalHeight();
    } catch (const EPrinter&) {
        const bool mm = FMeasureUnit == TMeasureUnit::muMillimeters;
        // Without a printer, an A4 size (210 × 297 mm) or a Letter size (8.5 × 11 in) is used,
        // depending on the unit.
        const double size = horizontal ? (mm ? 210.0 : 8.5) : (mm ? 297.0 : 11.0);
        p = MeasureUnitsToScreenPixels(size, horizontal);
    }
    const double scale = GetScaleFactor(horizontal);
    // With p 5100, zoom 50 and scale 6.25, the result is 5100 × 50 / 6.25 / 100 = 408.
    return static_cast<int>(std::nearbyint(p * FZoomPercent / (scale > 0 ? scale : 1.0) / 100.0));
}

void TPagePrinter::UpdatePagePreviewSize() {
    if (FPreview == nullptr) {
        return;
    }
    // Leaves room for the shadow on both sides plus the border.
    const int extra = 2 * static_cast<int>(FShadowOffset) + 2;
    const int hRange = GetPreviewPagePixelsH() + extra;
    const int vRange = GetPreviewPagePixelsV() + extra;
    FPreview->SetScrollRanges(hRange, vRange);
    if (FConstructing) {
        return;
    }
    // Setting 1 before 0 moves the scroll bar even when it already was at 0.
    switch (FZoomLocation) {
        case TZoomLocation::zlTopLeft:
            FPreview->SetHorzPosition(1);
            FPreview->SetHorzPosition(0);
            FPreview->SetVertPosition(1);
            FPreview->SetVertPosition(0);
            break;
        case TZoomLocation::zlTopCenter:
            // Centring sets the position to half of the range that extends past the client area.
            FPreview->SetHorzPosition((hRange - FPreview->ClientWidth()) / 2);
            FPreview->SetVertPosition(1);
            FPreview->SetVertPosition(0);
            break;
        case TZoomLocation::zlCenter:
            FPreview->SetHorzPosition((hRange - FPreview->ClientWidth()) / 2);
            FPreview->SetVertPosition((vRange - FPreview->ClientHeight()) / 2);
            break;
    }
}

namespace {

/// A zoom from a fitting computation: fraction dropped, never below 1 percent.
unsigned ClampZoom(double percent) {
    // Written as a negated test so that NaN also gives 1.
    if (!(percent >= 1.0)) {
        return 1;
    }
    if (percent > std::numeric_limits<unsigned>::max()) {
        return std::numeric_limits<unsigned>::max();
    }
    return static_cast<unsigned>(percent);
}

}  // namespace

void TPagePrinter::ZoomToWidth() {
    const int scrollBar = FPreview ? FPreview->VScrollBarWidth() : 0;
    const int client = FPreview ? FPreview->ClientWidth() : 0;
    const int sheet = MeasureUnitsToPixelsH(GetPhysicalPageWidth());
    // Takes off the scroll bar and the shadow and border on both sides. With avail 700, scale 6.25
    // and sheet 5100, the zoom is 85.78, which becomes 85.
    const int avail = client - scrollBar - 2 * (static_cast<int>(FShadowOffset) + 1);
    SetZoomPercent(sheet > 0 ? ClampZoom(100.0 * avail * GetScaleFactor(true) / sheet) : 1);
}

void TPagePrinter::ZoomToHeight() {
    const int scrollBar = FPreview ? FPreview->HScrollBarHeight() : 0;
    const int client = FPreview ? FPreview->ClientHeight() : 0;
    const int sheet = MeasureUnitsToPixelsV(GetPhysicalPageHeight());
    const int avail = client - scrollBar - 2 * (static_cast<int>(FShadowOffset) + 1);
    SetZoomPercent(sheet > 0 ? ClampZoom(100.0 * avail * GetScaleFactor(false) / sheet) : 1);
}

void TPagePrinter::ZoomToFit() {
    const double pageW = GetPreviewPagePixelsH();
    const double pageH = GetPreviewPagePixelsV();
    const double clientW = FPreview ? FPreview->ClientWidth() : 0;
    const double clientH = FPreview ? FPreview->ClientHeight() : 0;
    // A page that is wider than the client area, in aspect ratio, fits by width; otherwise, or
    // when a height is 0, it fits by height.
    if (pageH > 0 && clientH > 0 && pageW / pageH > clientW / clientH) {
        ZoomToWidth();
    } else {
        ZoomToHeight();
    }
}

}  // namespace vell
