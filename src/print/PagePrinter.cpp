/*
 * Converts page-setup lengths between the measure unit, printer pixels and preview pixels, and
 * keeps the page settings consistent as they change. Geometry getters ask the PrinterDevice and
 * fall back to fixed paper sizes and a 300 dpi resolution when it raises EPrinter, so the class
 * works without a printer. Margin setters clamp against the gutters and refuse changes while
 * printing. Font, resolution and line height are re-derived in a fixed order through CMFontChanged
 * and RefreshProperties. Changes that affect the preview end in Invalidate, which repaints only
 * when no update is pending and a preview surface is set.
 */
#include "print/PagePrinter.h"

#include <cmath>

#include "print/FormatText.h"

namespace vell {

namespace {

/// Nearest integer, halves to the even neighbour (the default rounding mode).
int RoundEven(double v) {
    // nearbyint follows the current rounding mode, so under the default mode 2.5 gives 2 and 3.5
    // gives 4.
    return static_cast<int>(std::nearbyint(v));
}

constexpr double kMillimetresPerInch = 25.4;

}  // namespace

// While FConstructing is set, PreviewDpi answers 96, Invalidate does nothing and SetMeasureUnit
// converts no lengths. SetFont dereferences FPageCanvas, so it must exist before that call.
TPagePrinter::TPagePrinter(PrinterDevice& printer, const PrintLocale& locale)
    : FPrinter(printer), FLocale(locale) {
    FConstructing = true;
    ResetPageList(false);
    SetFont(TPrintFont{});
    // Header and footer start with the same font as the body text.
    FHeaderFont = FFont;
    FFooterFont = FFont;
    SetOrientation(TPrinterOrientation::poPortrait);
    SetTitle("");
    SetLineSpacing(TLineSpacing::lsSingleSpace);
    // Margins start at the gutters, the smallest values the margin setters accept. They are
    // assigned directly because the setters would also repaint.
    FMarginTop = GetGutterTop();
    FMarginBottom = GetGutterBottom();
    FMarginLeft = GetGutterLeft();
    FMarginRight = GetGutterRight();
    FConstructing = false;
}

// A page still being recorded is finished first; then an output file left open by an unfinished
// document is closed.
TPagePrinter::~TPagePrinter() {
    FinishPrintPage();
    if (FOutputFile != nullptr) {
        std::fclose(FOutputFile);
    }
}

void TPagePrinter::SetPreviewSurface(PreviewSurface* surface) {
    FPreview = surface;
    // The preview's resolution decides the preview size, so the size is recomputed for the new
    // surface.
    UpdatePagePreviewSize();
    Invalidate();
}

// RefreshProperties does the work that was deferred while loading: margins are clamped again and
// the friendly header and footer are expanded.
void TPagePrinter::Loaded() {
    FLoading = false;
    RefreshProperties();
    ResetPageList(false);
    UpdatePagePreviewSize();
    Invalidate();
}

// --- Units and geometry ----------------------------------------------------------

double TPagePrinter::Inches(double x) const {
    // Example: 50.8 mm gives 2 inches; inch values pass through unchanged.
    return FMeasureUnit == TMeasureUnit::muMillimeters ? x / kMillimetresPerInch : x;
}

double TPagePrinter::FromInches(double inches) const {
    return FMeasureUnit == TMeasureUnit::muMillimeters ? inches * kMillimetresPerInch : inches;
}

int TPagePrinter::PrinterDpiX() const {
    return FPrinter.LogPixelsX();
}
int TPagePrinter::PrinterDpiY() const {
    return FPrinter.LogPixelsY();
}

int TPagePrinter::PreviewDpi(bool horizontal) const {
    if (FConstructing || FPreview == nullptr) {
        // Fallback screen resolution while constructing or without a preview surface.
        return 96;
    }
    return horizontal ? FPreview->LogPixelsX() : FPreview->LogPixelsY();
}

int TPagePrinter::MeasureUnitsToPixelsH(double x) const {
    // 300 dpi stands in when the printer raises EPrinter. Example: 1.5 inches at 600 dpi gives 900
    // pixels.
    int dpi = 300;
    try {
        dpi = PrinterDpiX();
    } catch (const EPrinter&) {
    }
    return RoundEven(Inches(x) * dpi);
}

int TPagePrinter::MeasureUnitsToPixelsV(double x) const {
    int dpi = 300;
    try {
        dpi = PrinterDpiY();
    } catch (const EPrinter&) {
    }
    return RoundEven(Inches(x) * dpi);
}

double TPagePrinter::PixelsToMeasureUnitsH(int p) const {
    int dpi = 0;
    try {
        dpi = PrinterDpiX();
    } catch (const EPrinter&) {
    }
    // A reported resolution of 0 is replaced by 300 as well, so the division never divides by
    // zero.
    return FromInches(static_cast<double>(p) / (dpi == 0 ? 300 : dpi));
}

double TPagePrinter::PixelsToMeasureUnitsV(int p) const {
    int dpi = 0;
    try {
        dpi = PrinterDpiY();
    } catch (const EPrinter&) {
    }
    return FromInches(static_cast<double>(p) / (dpi == 0 ? 300 : dpi));
}

int TPagePrinter::MeasureUnitsToScreenPixels(double x, bool horizontal) const {
    return RoundEven(Inches(x) * PreviewDpi(horizontal));
}

int TPagePrinter::ScaleValue(double x, bool horizontal) const {
    // Done in 64 bits so that screen pixels times the zoom percentage cannot overflow int.
    // Example: 2 inches at 96 dpi is 192 pixels, and at 25 percent that gives 4800 / 100 = 48.
    const long long product =
        static_cast<long long>(MeasureUnitsToScreenPixels(x, horizontal)) * FZoomPercent;
    return RoundEven(static_cast<double>(product) / 100.0);
}

double TPagePrinter::GetGutterTop() const {
    try {
        // The printer's unprintable offset is taken as the gutter; bottom and right reuse the top
        // and left values.
        return PixelsToMeasureUnitsV(FPrinter.PhysicalOffsetY());
    } catch (const EPrinter&) {
        return FMeasureUnit == TMeasureUnit::muMillimeters ? 6.0 : 0.25;
    }
}

double TPagePrinter::GetGutterLeft() const {
    try {
        return PixelsToMeasureUnitsH(FPrinter.PhysicalOffsetX());
    } catch (const EPrinter&) {
        return FMeasureUnit == TMeasureUnit::muMillimeters ? 6.0 : 0.25;
    }
}

double TPagePrinter::GetPhysicalPageWidth() const {
    try {
        return PixelsToMeasureUnitsH(FPrinter.PhysicalWidth());
    } catch (const EPrinter&) {
        return FMeasureUnit == TMeasureUnit::muMillimeters ? 210.0 : 8.5;
    }
}

double TPagePrinter::GetPhysicalPageHeight() const {
    try {
        return PixelsToMeasureUnitsV(FPrinter.PhysicalHeight());
    } catch (const EPrinter&) {
        return FMeasureUnit == TMeasureUnit::muMillimeters ? 297.0 : 11.0;
    }
}

double TPagePrinter::GetAvailablePageWidth() const {
    // This call only probes for a printer. Without one the fallback is a fixed size: 198 mm is the
    // 210 mm fallback width less two 6 mm gutters, and 8.0 inches is 8.5 less two 0.25 inch
    // gutters.
    try {
        (void)FPrinter.PhysicalWidth();
    } catch (const EPrinter&) {
        return FMeasureUnit == TMeasureUnit::muMillimeters ? 198.0 : 8.0;
    }
    return GetPhysicalPageWidth() - GetGutterLeft() - GetGutterRight();
}

double TPagePrinter::GetAvailablePageHeight() const {
    try {
        (void)FPrinter.PhysicalHeight();
    } catch (const EPrinter&) {
        return FMeasureUnit == TMeasureUnit::muMillimeters ? 284.0 : 10.5;
    }
    return GetPhysicalPageHeight() - GetGutterTop() - GetGutterBottom();
}

double TPagePrinter::GetPrintableWidth() const {
    // Margins are measured from the paper edge, so the printable width subtracts them from the
    // full physical width and not from the available width.
    return GetPhysicalPageWidth() - FMarginLeft - FMarginRight;
}

double TPagePrinter::GetPrintableHeight() const {
    return GetPhysicalPageHeight() - FMarginTop - FMarginBottom;
}

int TPagePrinter::StartingLeft() const {
    // While a document is being written the text area frozen by BeginDoc is used, so later printer
    // answers cannot move it.
    if (FDocArea && GetPrinting()) {
        return FDocArea->left;
    }
    // Canvas coordinates start at the printable area, so the offset is the margin less the gutter.
    // Example: a 1 inch margin and a 0.25 inch gutter at 600 dpi give 450 pixels.
    return MeasureUnitsToPixelsH(FMarginLeft - GetGutterLeft());
}
int TPagePrinter::StartingRight() const {
    return MeasureUnitsToPixelsH(FMarginRight - GetGutterRight());
}
int TPagePrinter::StartingTop() const {
    if (FDocArea && GetPrinting()) {
        return FDocArea->top;
    }
    return MeasureUnitsToPixelsV(FMarginTop - GetGutterTop());
}
int TPagePrinter::StartingBottom() const {
    return MeasureUnitsToPixelsV(FMarginBottom - GetGutterBottom());
}

int TPagePrinter::PixelPrintWidth() const {
    if (FDocArea && GetPrinting()) {
        return FDocArea->width;
    }
    // Example at 600 dpi: an 8.5 inch sheet with 0.25 inch gutters has 8.0 inches, or 4800 pixels,
    // available; with 1 inch side margins each starting offset is 450, which leaves 3900 pixels
    // for text.
    return MeasureUnitsToPixelsH(GetAvailablePageWidth()) - StartingLeft() - StartingRight();
}

int TPagePrinter::PixelPrintHeight() const {
    if (FDocArea && GetPrinting()) {
        return FDocArea->height;
    }
    return MeasureUnitsToPixelsV(GetAvailablePageHeight()) - StartingTop() - StartingBottom();
}

TPoint TPagePrinter::GetCanvasPosition() const {
    // Converts the text-area-relative position into page canvas coordinates.
    return {StartingLeft() + FCurrentX, StartingTop() + FCurrentY};
}

std::uintptr_t TPagePrinter::GetPrinterHandle() const {
    try {
        return FPrinter.Handle();
    } catch (const EPrinter&) {
        return 0;
    }
}

// --- Property setters --------------------------------------------------------------

void TPagePrinter::RefuseWhilePrinting(const char* message) const {
    if (GetPrinting()) {
        throw EPagePrinter(message);
    }
}

void TPagePrinter::SetMarginTop(double v) {
    // Each margin is clamped to the range from its own gutter up to the page size less the
    // opposite gutter. The other margins are not taken into account. Example: 0.1 inch with a 0.25
    // inch gutter becomes 0.25.
    RefuseWhilePrinting("Unable to change top margin while printing");
    const double low = GetGutterTop();
    const double high = GetPhysicalPageHeight() - GetGutterBottom();
    FMarginTop = v < low ? low : (v > high ? high : v);
    Invalidate();
}

void TPagePrinter::SetMarginBottom(double v) {
    RefuseWhilePrinting("Unable to change bottom margin while printing");
    const double low = GetGutterBottom();
    const double high = GetPhysicalPageHeight() - GetGutterTop();
    FMarginBottom = v < low ? low : (v > high ? high : v);
    Invalidate();
}

void TPagePrinter::SetMarginLeft(double v) {
    RefuseWhilePrinting("Unable to change left margin while printing");
    const double low = GetGutterLeft();
    const double high = GetPhysicalPageWidth() - GetGutterRight();
    FMarginLeft = v < low ? low : (v > high ? high : v);
    Invalidate();
}

void TPagePrinter::SetMarginRight(double v) {
    RefuseWhilePrinting("Unable to change right margin while printing");
    const double low = GetGutterRight();
    const double high = GetPhysicalPageWidth() - GetGutterLeft();
    FMarginRight = v < low ? low : (v > high ? high : v);
    Invalidate();
}

void TPagePrinter::SetMeasureUnit(TMeasureUnit unit) {
    if (unit == FMeasureUnit) {
        return;
    }
    // The unit is stored first so that the gutter bounds the margin setters compute are already in
    // the new unit.
    FMeasureUnit = unit;
    if (!FConstructing) {
        // Dividing, not multiplying by the reciprocal: 25.4 mm turns back into 1 inch
        // exactly.
        auto convert = [unit](double v) {
            return unit == TMeasureUnit::muMillimeters ? v * kMillimetresPerInch
                                                       : v / kMillimetresPerInch;
        };
        // The converted margins go through the setters, so they are clamped again and raise
        // EPagePrinter while printing.
        SetMarginTop(convert(FMarginTop));
        SetMarginBottom(convert(FMarginBottom));
        SetMarginLeft(convert(FMarginLeft));
        SetMarginRight(convert(FMarginRight));
        FPageBorderOffset = convert(FPageBorderOffset);
        FDefaultColWidth = convert(FDefaultColWidth);
    }
    RefreshProperties();
    // Runs after RefreshProperties so that formats rebuilt from a friendly form are not converted
    // twice.
    ConvertFormats();
}

void TPagePrinter::ConvertFormats() {
    // A friendly form was already rebuilt in the new unit by RefreshProperties.
    if (FFriendlyFooter.empty()) {
        FFooterFormat = ValidateFormatString(FFooterFormat, true);
    }
    if (FFriendlyHeader.empty()) {
        FHeaderFormat = ValidateFormatString(FHeaderFormat, true);
    }
    FTableFormat = ValidateFormatString(FTableFormat, true);
}

void TPagePrinter::SetAutoFooterFont(bool v) {
    FAutoFooterFont = v;
    // While loading only the flag is stored, so a stored footer font is not overwritten by Font.
    if (v && !FLoading) {
        FFooterFont = FFont;
    }
}

void TPagePrinter::SetAutoHeaderFont(bool v) {
    FAutoHeaderFont = v;
    if (v && !FLoading) {
        FHeaderFont = FFont;
    }
}

void TPagePrinter::SetFileName(std::string_view name) {
    std::string trimmed = TrimControls(name);
    // The comparison uses the trimmed name, so assigning the current name while printing does not
    // raise.
    if (trimmed != FFileName) {
        RefuseWhilePrinting("Can't change FileName while printing");
        FFileName = std::move(trimmed);
    }
}

void TPagePrinter::SetPrintToFile(bool v) {
    if (v != FPrintToFile) {
        RefuseWhilePrinting("Can't change PrintToFile while printing");
        FPrintToFile = v;
    }
}

void TPagePrinter::SetFriendlyHeader(std::string_view text) {
    FFriendlyHeader = text;
    if (!FLoading) {
        // Expands the friendly form into the header settings now; while loading only the text is
        // kept, and RefreshProperties expands it later.
        ExpandFriendlyFormat(FFriendlyHeader, true);
    }
}

void TPagePrinter::SetFriendlyFooter(std::string_view text) {
    FFriendlyFooter = text;
    if (!FLoading) {
        ExpandFriendlyFormat(FFriendlyFooter, false);
    }
}

void TPagePrinter::SetGradientBackground(bool v) {
    if (v != FGradientBackground) {
        FGradientBackground = v;
        Invalidate();
    }
}

void TPagePrinter::SetShadowColor(TColor v) {
    if (v != FShadowColor) {
        FShadowColor = v;
        Invalidate();
    }
}

void TPagePrinter::SetShadowOffset(unsigned v) {
    if (v != FShadowOffset) {
        FShadowOffset = v;
        UpdatePagePreviewSize();
        Invalidate();
    }
}

void TPagePrinter::SetShowMargins(bool v) {
    if (v != FShowMargins) {
        FShowMargins = v;
        Invalidate();
    }
}

void TPagePrinter::SetColor(TColor v) {
    // Unlike the setters above, colour and zoom repaint even when the value is unchanged.
    FColor = v;
    Invalidate();
}

void TPagePrinter::SetZoomPercent(unsigned v) {
    FZoomPercent = v;
    // The zoom changes the preview size in screen pixels, so the size is recomputed before the
    // repaint.
    UpdatePagePreviewSize();
    Invalidate();
}

TPrinterOrientation TPagePrinter::GetOrientation() const {
    try {
        return FPrinter.Orientation();
    } catch (const EPrinter&) {
        // Without a printer the page is treated as portrait.
        return TPrinterOrientation::poPortrait;
    }
}

void TPagePrinter::SetOrientation(TPrinterOrientation v) {
    RefuseWhilePrinting("Unable to change orientation while printing");
    try {
        FPrinter.SetOrientation(v);
    } catch (const EPrinter&) {
    }
    UpdatePagePreviewSize();
    Invalidate();
}

std::string TPagePrinter::GetTitle() const {
    try {
        return FPrinter.Title();
    } catch (const EPrinter&) {
        return "<Unknown>";
    }
}

void TPagePrinter::SetTitle(const std::string& v) {
    try {
        FPrinter.SetTitle(v);
    } catch (const EPrinter&) {
    }
}

void TPagePrinter::SetPrintFromPage(unsigned n) {
    // This early return also ends the mutual recursion with SetPrintToPage. Example: with from 3
    // and to 5, SetPrintToPage(2) sets to 2 and then from 2, and the range stays ordered.
    if (n == FPrintFromPage) {
        return;
    }
    FPrintFromPage = n;
    if (FPrintToPage < n) {
        SetPrintToPage(n);
    }
}

void TPagePrinter::SetPrintToPage(unsigned n) {
    if (n == FPrintToPage) {
        return;
    }
    FPrintToPage = n;
    if (n < FPrintFromPage) {
        SetPrintFromPage(n);
    }
}

// --- Fonts and line height ----------------------------------------------------------

void TPagePrinter::SetFont(const TPrintFont& font) {
    FFont = font;
    CMFontChanged();
}

void TPagePrinter::CMFontChanged() {
    // Order matters: the canvas takes the font, SetPixelsPerInch then replaces its resolution with
    // the printer's, and only then does SetLineSpacing read the canvas font's pixel height.
    FPageCanvas->SetFont(FFont);
    SetPixelsPerInch();
    TakePrinterMetrics();
    SetLineSpacing(FLineSpacing);
    // Header and footer fonts that follow Font are updated here. DoNewPageProcessing clears these
    // flags while it switches fonts for the header and footer.
    if (FAutoHeaderFont) {
        FHeaderFont = FFont;
    }
    if (FAutoFooterFont) {
        FFooterFont = FFont;
    }
}

void TPagePrinter::TakePrinterMetrics() {
    try {
        FExternalLeading = FPrinter.ExternalLeading();
    } catch (const EPrinter&) {
        // Without a printer the external leading is taken as 0.
        FExternalLeading = 0;
    }
}

void TPagePrinter::SetPixelsPerInch() {
    int dpi = 300;
    try {
        // The vertical resolution is used because the font's height is a vertical length.
        dpi = PrinterDpiY();
    } catch (const EPrinter&) {
    }
    // The canvas font is copied, changed and assigned back so that the canvas applies the new
    // resolution.
    TPrintFont font = FPageCanvas->Font();
    font.PixelsPerInch = dpi;
    FPageCanvas->SetFont(font);
}

void TPagePrinter::SetLineSpacing(TLineSpacing v) {
    FLineSpacing = v;
    // Integer arithmetic in printer pixels. Example: a 25-pixel font gives 12 for half space, 37
    // for one and a half and 50 for double space.
    const int h = FPageCanvas->Font().PixelHeight();
    switch (v) {
        case TLineSpacing::lsHalfSpace:
            FLineHeight = h / 2;
            break;
        case TLineSpacing::lsSingleSpace:
            FLineHeight = h;
            break;
        case TLineSpacing::lsSingleAndAHalf:
            FLineHeight = h + h / 2;
            break;
        case TLineSpacing::lsDoubleSpace:
            FLineHeight = 2 * h;
            break;
    }
}

void TPagePrinter::RefreshProperties() {
    // Re-clamps the margins against the current printer geometry, which may have changed since
    // they were set. It is skipped while printing because the setters would raise.
    if (!GetPrinting()) {
        SetMarginTop(FMarginTop);
        SetMarginBottom(FMarginBottom);
        SetMarginLeft(FMarginLeft);
        SetMarginRight(FMarginRight);
    }
    TakePrinterMetrics();
    SetPixelsPerInch();
    SetLineSpacing(FLineSpacing);
    if (!FFriendlyHeader.empty()) {
        // The text is copied first because the setter assigns FFriendlyHeader from the view it
        // receives, which would otherwise point into that same string.
        SetFriendlyHeader(std::string(FFriendlyHeader));
    }
    if (!FFriendlyFooter.empty()) {
        SetFriendlyFooter(std::string(FFriendlyFooter));
    }
}

void TPagePrinter::EndUpdate() {
    // An EndUpdate without a matching BeginUpdate is ignored; the repaint comes only when the
    // outermost update ends.
    if (FUpdateCount > 0) {
        --FUpdateCount;
        if (FUpdateCount == 0) {
            Invalidate();
        }
    }
}

void TPagePrinter::Invalidate() {
    if (FUpdateCount == 0 && FPreview != nullptr && !FConstructing) {
        FPreview->Repaint();
    }
}

}  // namespace vell
