#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "print/Metafile.h"
#include "print/PageCanvas.h"
#include "print/PreviewSurface.h"
#include "print/PrintErrors.h"
#include "print/PrintLocale.h"
#include "print/PrintProgress.h"
#include "print/PrintTypes.h"
#include "print/PrinterDevice.h"

namespace vell {

class TPagePrinter;

/// One table cell as the cell-format hook sees and may change it.
struct TTableLineColumnInfo {
    std::string ColText;
    double ColWidth = 0;  ///< in the current measure unit
    TAlignment ColAlignment = TAlignment::taLeftJustify;
    bool ColGrid = false;
};

using TNotifyEvent = std::function<void(TPagePrinter& sender)>;
/// `col` counts from 1.
using TGetCellFormatEvent =
    std::function<void(TPagePrinter& sender, unsigned col, TTableLineColumnInfo& info)>;

/// Lays plain text out into recorded pages at printer resolution, with headers,
/// footers, tables and border lines, and paints a recorded page as a preview.
///
/// Coordinates: lengths of page setup are in MeasureUnit from the paper edge; pixels
/// are the printer's; page canvas coordinates start at the printable area's top-left;
/// FCurrentX/FCurrentY are relative to the text area (StartingLeft, StartingTop).
class TPagePrinter {
public:
    TPagePrinter(PrinterDevice& printer, const PrintLocale& locale);
    ~TPagePrinter();
    TPagePrinter(const TPagePrinter&) = delete;
    TPagePrinter& operator=(const TPagePrinter&) = delete;

    /// The window that shows the preview; none while the printer is used headless.
    void SetPreviewSurface(PreviewSurface* surface);
    /// Shows the progress of Print and lets its Cancel button through; without one,
    /// Print shows nothing and cannot be cancelled.
    void SetProgressHost(PrintProgressHost* host) { FProgressHost = host; }

    // Loading stored settings: between BeginLoading and Loaded, friendly forms and the
    // automatic font flags are only stored; Loaded derives everything afterwards.
    void BeginLoading() { FLoading = true; }
    void Loaded();
    bool IsLoading() const { return FLoading; }

    // --- Properties ---------------------------------------------------------------
    TMeasureUnit GetMeasureUnit() const { return FMeasureUnit; }
    void SetMeasureUnit(TMeasureUnit unit);
    bool GetAbortOnCancel() const { return FAbortOnCancel; }
    void SetAbortOnCancel(bool v) { FAbortOnCancel = v; }
    TAlignment GetAlignment() const { return FAlignment; }
    void SetAlignment(TAlignment v) { FAlignment = v; }
    bool GetAutoFooterFont() const { return FAutoFooterFont; }
    void SetAutoFooterFont(bool v);
    bool GetAutoHeaderFont() const { return FAutoHeaderFont; }
    void SetAutoHeaderFont(bool v);
    bool GetCollate() const { return FCollate; }
    void SetCollate(bool v) { FCollate = v; }
    unsigned GetCopies() const { return FCopies; }
    void SetCopies(unsigned n) { FCopies = n == 0 ? 1 : n; }
    double GetDefaultColWidth() const { return FDefaultColWidth; }
    void SetDefaultColWidth(double v) { FDefaultColWidth = v; }
    const std::string& GetFileName() const { return FFileName; }
    void SetFileName(std::string_view name);
    const std::string& GetFooter() const { return FFooterText; }
    void SetFooter(std::string_view v) { FFooterText = v; }
    const TPrintFont& GetFooterFont() const { return FFooterFont; }
    void SetFooterFont(const TPrintFont& font) { FFooterFont = font; }
    const std::string& GetFooterFormat() const { return FFooterFormat; }
    void SetFooterFormat(std::string_view v) { FFooterFormat = ValidateFormatString(v, false); }
    const std::string& GetFriendlyFooter() const { return FFriendlyFooter; }
    void SetFriendlyFooter(std::string_view text);
    const std::string& GetFriendlyHeader() const { return FFriendlyHeader; }
    void SetFriendlyHeader(std::string_view text);
    bool GetGradientBackground() const { return FGradientBackground; }
    void SetGradientBackground(bool v);
    const std::string& GetHeader() const { return FHeaderText; }
    void SetHeader(std::string_view v) { FHeaderText = v; }
    const TPrintFont& GetHeaderFont() const { return FHeaderFont; }
    void SetHeaderFont(const TPrintFont& font) { FHeaderFont = font; }
    const std::string& GetHeaderFormat() const { return FHeaderFormat; }
    void SetHeaderFormat(std::string_view v) { FHeaderFormat = ValidateFormatString(v, false); }
    const std::vector<std::string>& GetLines() const { return FLines; }
    void SetLines(std::vector<std::string> lines) { FLines = std::move(lines); }
    TLineSpacing GetLineSpacing() const { return FLineSpacing; }
    void SetLineSpacing(TLineSpacing v);
    double GetMarginBottom() const { return FMarginBottom; }
    void SetMarginBottom(double v);
    double GetMarginLeft() const { return FMarginLeft; }
    void SetMarginLeft(double v);
    double GetMarginRight() const { return FMarginRight; }
    void SetMarginRight(double v);
    double GetMarginTop() const { return FMarginTop; }
    void SetMarginTop(double v);
    void SetOnGetCellFormat(TGetCellFormatEvent e) { FOnGetCellFormat = std::move(e); }
    void SetOnNewLine(TNotifyEvent e) { FOnNewLine = std::move(e); }
    void SetOnNewPage(TNotifyEvent e) { FOnNewPage = std::move(e); }
    TPrinterOrientation GetOrientation() const;
    void SetOrientation(TPrinterOrientation v);
    double GetPageBorderOffset() const { return FPageBorderOffset; }
    void SetPageBorderOffset(double v) { FPageBorderOffset = v; }
    TPageBorders GetPageBorders() const { return FPageBorders; }
    void SetPageBorders(TPageBorders v) { FPageBorders = v; }
    bool GetPrintToFile() const { return FPrintToFile; }
    void SetPrintToFile(bool v);
    const std::string& GetProgressMessage() const { return FProgressMessage; }
    void SetProgressMessage(std::string_view v) { FProgressMessage = v; }
    TColor GetShadowColor() const { return FShadowColor; }
    void SetShadowColor(TColor v);
    unsigned GetShadowOffset() const { return FShadowOffset; }
    void SetShadowOffset(unsigned v);
    bool GetShowCancel() const { return FShowCancel; }
    void SetShowCancel(bool v) { FShowCancel = v; }
    bool GetShowMargins() const { return FShowMargins; }
    void SetShowMargins(bool v);
    bool GetShowProgress() const { return FShowProgress; }
    void SetShowProgress(bool v) { FShowProgress = v; }
    const std::string& GetTableFormat() const { return FTableFormat; }
    void SetTableFormat(std::string_view v) { FTableFormat = ValidateFormatString(v, false); }
    bool GetTableGrid() const { return FTableGrid; }
    void SetTableGrid(bool v) { FTableGrid = v; }
    unsigned GetTabSize() const { return FTabSize; }
    void SetTabSize(unsigned v) { FTabSize = v; }
    /// "<Unknown>" when there is no printer.
    std::string GetTitle() const;
    void SetTitle(const std::string& v);
    char GetTokenSeparator() const { return FTokenSeparator; }
    void SetTokenSeparator(char v) { FTokenSeparator = v; }
    bool GetWordWrap() const { return FWordWrap; }
    void SetWordWrap(bool v) { FWordWrap = v; }
    TZoomLocation GetZoomLocation() const { return FZoomLocation; }
    void SetZoomLocation(TZoomLocation v) { FZoomLocation = v; }
    unsigned GetZoomPercent() const { return FZoomPercent; }
    void SetZoomPercent(unsigned v);
    /// Background colour of the control and the end colour of the preview gradient.
    TColor GetColor() const { return FColor; }
    void SetColor(TColor v);
    /// The current text font of the page; assigning it switches all text written
    /// afterwards and the line height.
    const TPrintFont& GetFont() const { return FFont; }
    void SetFont(const TPrintFont& font);

    unsigned GetPrintFromPage() const { return FPrintFromPage; }
    void SetPrintFromPage(unsigned n);
    unsigned GetPrintToPage() const { return FPrintToPage; }
    void SetPrintToPage(unsigned n);

    // Which settings a settings writer stores: the logical forms only without a
    // friendly form, fonts only when they do not follow Font.
    bool StoreHeaderAndFormat() const { return FFriendlyHeader.empty(); }
    bool StoreFooterAndFormat() const { return FFriendlyFooter.empty(); }
    bool StoreHeaderFont() const { return !FAutoHeaderFont; }
    bool StoreFooterFont() const { return !FAutoFooterFont; }

    // --- State --------------------------------------------------------------------
    PageCanvas& GetCanvas() { return *FPageCanvas; }
    unsigned GetPageNumber() const { return FPageNumber; }
    void SetPageNumber(int n);
    int GetPageCount() const { return FPageList ? FPageList->Count() : 0; }
    /// Page n, counting from 1.
    const TMetafile& GetPages(int n) const { return FPageList->GetPage(n - 1); }
    int GetLineNumber() const { return FLineNumber; }
    bool GetPrinting() const { return FPrintToFile ? FFileOpen : FInDocument; }
    TPoint GetCanvasPosition() const;
    std::uintptr_t GetPrinterHandle() const;
    int GetLineHeight() const { return FLineHeight; }
    int GetCurrentX() const { return FCurrentX; }
    int GetCurrentY() const { return FCurrentY; }

    // --- Geometry -----------------------------------------------------------------
    double GetGutterTop() const;
    double GetGutterBottom() const { return GetGutterTop(); }
    double GetGutterLeft() const;
    double GetGutterRight() const { return GetGutterLeft(); }
    double GetPhysicalPageWidth() const;
    double GetPhysicalPageHeight() const;
    double GetAvailablePageWidth() const;
    double GetAvailablePageHeight() const;
    double GetPrintableWidth() const;
    double GetPrintableHeight() const;
    int StartingLeft() const;
    int StartingRight() const;
    int StartingTop() const;
    int StartingBottom() const;
    int PixelPrintWidth() const;
    int PixelPrintHeight() const;
    int MeasureUnitsToPixelsH(double x) const;
    int MeasureUnitsToPixelsV(double x) const;
    double PixelsToMeasureUnitsH(int p) const;
    double PixelsToMeasureUnitsV(int p) const;
    int MeasureUnitsToScreenPixels(double x, bool horizontal) const;
    int ScaleValue(double x, bool horizontal) const;

    void SetPixelsPerInch();
    void RefreshProperties();
    void BeginUpdate() { ++FUpdateCount; }
    void EndUpdate();
    /// Repaints the preview unless updates are suspended.
    void Invalidate();

    // --- Text flow ----------------------------------------------------------------
    void BeginDoc();
    void EndDoc();
    int NewPage();
    int NewLine();
    bool PrevLine();
    void Write(std::string_view text);
    void WriteLine(std::string_view text);
    void WriteLineAligned(TAlignment alignment, std::string_view text);
    void WriteLines(bool asTable);
    void SplitLine(std::string& line, std::string& rest, int maxWidth, bool skipBreakBlank);
    void SplitLineAndPrint(std::string_view text, bool continueLine);
    std::string GetClippedLine(std::string_view text, int maxWidth);
    void DoNewPageProcessing();

    // --- Header and footer formats -------------------------------------------------
    std::string ValidateFormatString(std::string_view format, bool convertUnits) const;
    void ParseFormatToken(std::string& token, TAlignment& alignment, double& width) const;
    std::string ExpandLogicalFields(std::string_view text) const;
    void ExpandFriendlyFormat(std::string_view text, bool isHeader);

    // --- Tables -------------------------------------------------------------------
    void WriteTableLine(std::string_view text);
    void WriteTableGrid(int width, bool top, bool bottom);

    // --- Page list and preview ------------------------------------------------------
    void ResetPageList(bool startRecording);
    void CreateTempPage();
    void NewPrintPage();
    void FinishPrintPage();
    void Clear();
    /// Paints the preview box of the given size (screen pixels, scroll offset applied
    /// by the caller).
    void PaintPreview(PreviewCanvas& canvas, int boxWidth, int boxHeight) const;
    double GetScaleFactor(bool horizontal) const;
    int GetPreviewPagePixels(bool horizontal) const;
    int GetPreviewPagePixelsH() const { return GetPreviewPagePixels(true); }
    int GetPreviewPagePixelsV() const { return GetPreviewPagePixels(false); }
    void UpdatePagePreviewSize();
    void ZoomToWidth();
    void ZoomToHeight();
    void ZoomToFit();

    // --- Print job ------------------------------------------------------------------
    /// Sends the recorded pages in the page range to the printer as one job; false when
    /// the user cancelled.
    bool Print();
    /// Creates, updates or (with "<FINISH>") removes the progress dialog.
    void UpdateProgressDlg(const std::string& message, unsigned pageNum, unsigned fromPage,
                           unsigned toPage);
    /// The Cancel button's handler: the job stops before the next page.
    void OnCancelPrinting();

private:
    void SendPage(unsigned page, unsigned from, unsigned to, bool last);
    double Inches(double x) const;
    double FromInches(double inches) const;
    int PrinterDpiX() const;  ///< raises EPrinter without a printer
    int PrinterDpiY() const;
    int PreviewDpi(bool horizontal) const;
    void CMFontChanged();
    void TakePrinterMetrics();
    void ClampMargins();
    void ColumnRead(const std::string& token, TAlignment& alignment, int& px, bool& grid) const;
    std::string FloatText(double v) const;
    void FileWrite(std::string_view text);
    void RefuseWhilePrinting(const char* message) const;
    void ConvertFormats();

    PrinterDevice& FPrinter;
    const PrintLocale& FLocale;
    PreviewSurface* FPreview = nullptr;

    bool FConstructing = true;
    bool FLoading = false;

    TMeasureUnit FMeasureUnit = TMeasureUnit::muInches;
    bool FAbortOnCancel = false;
    TAlignment FAlignment = TAlignment::taLeftJustify;
    bool FAutoFooterFont = true;
    bool FAutoHeaderFont = true;
    bool FCollate = true;
    unsigned FCopies = 1;
    double FDefaultColWidth = 0;
    std::string FFileName;
    std::string FFooterText;
    TPrintFont FFooterFont;
    std::string FFooterFormat;
    std::string FFriendlyFooter;
    std::string FFriendlyHeader;
    bool FGradientBackground = true;
    std::string FHeaderText;
    TPrintFont FHeaderFont;
    std::string FHeaderFormat;
    std::vector<std::string> FLines;
    TLineSpacing FLineSpacing = TLineSpacing::lsSingleSpace;
    double FMarginBottom = 0;
    double FMarginLeft = 0;
    double FMarginRight = 0;
    double FMarginTop = 0;
    TGetCellFormatEvent FOnGetCellFormat;
    TNotifyEvent FOnNewLine;
    TNotifyEvent FOnNewPage;
    double FPageBorderOffset = 0;
    TPageBorders FPageBorders;
    bool FPrintToFile = false;
    std::string FProgressMessage;
    TColor FShadowColor = clBtnShadow;
    unsigned FShadowOffset = 5;
    bool FShowCancel = true;
    bool FShowMargins = true;
    bool FShowProgress = true;
    std::string FTableFormat;
    bool FTableGrid = false;
    unsigned FTabSize = 8;
    char FTokenSeparator = '|';
    bool FWordWrap = true;
    TZoomLocation FZoomLocation = TZoomLocation::zlTopLeft;
    unsigned FZoomPercent = 25;
    TColor FColor = clBtnFace;
    TPrintFont FFont;

    bool FCancelRequested = false;
    PrintProgressHost* FProgressHost = nullptr;
    std::unique_ptr<PrintProgressDialog> FProgressDlg;
    std::unique_ptr<TMetafileCanvas> FPageCanvas;
    std::unique_ptr<TMetafile> FScratchPage;  ///< FCurrentPage when it is a scratch page
    TMetafile* FCurrentPage = nullptr;
    bool FPageIsScratch = true;
    std::unique_ptr<TPageList> FPageList;
    int FCurrentX = 0;
    int FCurrentY = 0;
    int FLineNumber = 0;
    int FLineHeight = 0;
    unsigned FPageNumber = 0;
    unsigned FPrintFromPage = 0;
    unsigned FPrintToPage = 0;
    std::FILE* FOutputFile = nullptr;
    bool FInDocument = false;
    bool FInHeaderFooter = false;
    bool FFileOpen = false;
    int FExternalLeading = 0;
    int FUpdateCount = 0;
    /// The page NewLine broke to, with its size then; 0 when anything came after.
    int FBlankBreakPage = 0;
    std::size_t FBlankBreakSize = 0;
    /// The text area in printer pixels, fixed while a document is written: margins and
    /// orientation cannot change then, and asking the printer for every line is slow.
    struct TextArea {
        int left;
        int top;
        int width;
        int height;
    };
    std::optional<TextArea> FDocArea;
};

}  // namespace vell
