/*
 * Lays text out page by page at printer resolution, or writes it as plain text to FOutputFile when
 * PrintToFile is set. BeginDoc freezes the text area and opens the file or starts a recorded page
 * list; EndDoc closes it again. Write, WriteLine and WriteLines measure each string on the page
 * canvas, wrap it through SplitLine or clip it through GetClippedLine, and move FCurrentX and
 * FCurrentY. NewLine and NewPage advance the position and break pages. Each new page goes through
 * DoNewPageProcessing, which draws the header, footer and border lines and restores the body's
 * position and font afterwards.
 */
#include <algorithm>
#include <cerrno>
#include <cstring>

#include "base/CodePage.h"
#include "print/FormatText.h"
#include "print/PagePrinter.h"
#include "text/TabExpansion.h"

namespace vell {

namespace {

/// `text`, or its tab expansion held in `buffer` when it has tabs.
std::string_view ExpandTabsIfAny(std::string_view text, unsigned tabSize, std::string& buffer) {
    if (text.find('\t') == std::string_view::npos) {
        return text;
    }
    // The tab size is capped at 65536 before it is narrowed to int.
    buffer = ExpandTabsAsSpaces(text, static_cast<int>(std::min(tabSize, 1u << 16)));
    return buffer;
}

/// Division that rounds toward minus infinity.
int FloorHalf(int v) {
    // Example: -3 gives -2 where plain division would give -1; 5 gives 2.
    return v >= 0 ? v / 2 : -((-v + 1) / 2);
}

}  // namespace

void TPagePrinter::FileWrite(std::string_view text) {
    // A short write raises EPrintFileError, with the system's message for errno.
    if (std::fwrite(text.data(), 1, text.size(), FOutputFile) != text.size()) {
        throw EPrintFileError("Unable to write \"" + CodePageToUtf8(FFileName) +
                              "\": " + std::strerror(errno));
    }
}

void TPagePrinter::BeginDoc() {
    // The old area is cleared first so that the Starting and PixelPrint getters compute from the
    // current margins and not from a stale area.
    FDocArea.reset();
    FBlankBreakPage = 0;
    RefreshProperties();
    // Captured after RefreshProperties has re-clamped the margins, and before FInDocument is set.
    FDocArea = TextArea{StartingLeft(), StartingTop(), PixelPrintWidth(), PixelPrintHeight()};
    FInDocument = true;
    FInHeaderFooter = false;
    if (FPrintToFile) {
        SetPixelsPerInch();
        // A file left open by an earlier document is closed before the new one is created.
        if (FOutputFile != nullptr) {
            std::fclose(FOutputFile);
            FOutputFile = nullptr;
            FFileOpen = false;
        }
        FOutputFile = std::fopen(CodePageToUtf8(FFileName).c_str(), "wb");
        if (FOutputFile == nullptr) {
            throw EPrintFileError("Unable to create \"" + CodePageToUtf8(FFileName) +
                                  "\": " + std::strerror(errno));
        }
        FFileOpen = true;
    } else {
        ResetPageList(true);
    }
    // The first page gets its header, footer and borders at once, just as NewPage does for later
    // pages.
    SetPixelsPerInch();
    FPageNumber = 1;
    DoNewPageProcessing();
}

void TPagePrinter::EndDoc() {
    FInDocument = false;
    FDocArea.reset();
    if (FPrintToFile) {
        if (FOutputFile != nullptr) {
            const bool closed = std::fclose(FOutputFile) == 0;
            // errno is saved straight after fclose so that nothing later can overwrite it before
            // the message is built.
            const int error = errno;
            FOutputFile = nullptr;
            FFileOpen = false;
            if (!closed) {
                throw EPrintFileError("Unable to write \"" + CodePageToUtf8(FFileName) +
                                      "\": " + std::strerror(error));
            }
        }
        return;
    }
    // A text that fills its last page exactly broke to a page of its own that carries
    // only the header and footer: that page is not part of the document.
    const int count = FPageList->Count();
    // Page 1 is never dropped. The page must be the last one, and its byte size must be unchanged
    // since NewLine broke to it, meaning nothing was drawn after the header, footer and borders.
    if (FBlankBreakPage > 1 && FBlankBreakPage == count && FCurrentPage != nullptr &&
        FCurrentPage->ByteSize() == FBlankBreakSize) {
        // The page canvas and the current page pointer are released before the list removes the
        // page, so neither refers to it afterwards.
        FPageCanvas.reset();
        FCurrentPage = nullptr;
        FPageList->RemoveLast();
    }
    FBlankBreakPage = 0;
    FinishPrintPage();
    // After the document the preview shows page 1 of the recorded list.
    CreateTempPage();
    SetPageNumber(1);
    UpdatePagePreviewSize();
    Invalidate();
}

int TPagePrinter::NewPage() {
    if (FFileOpen) {
        // In file mode a page is a form feed followed by a line end.
        FileWrite("\f\r\n");
    } else {
        NewPrintPage();
    }
    ++FPageNumber;
    DoNewPageProcessing();
    return static_cast<int>(FPageNumber);
}

int TPagePrinter::NewLine() {
    FCurrentX = 0;
    FCurrentY += FLineHeight;
    // Breaks when the next line would not fit. Example: with a 3900-pixel text area and 50-pixel
    // lines, moving to 3850 gives 3850 + 50 >= 3900, so a page starts. Header and footer lines
    // never break a page.
    if (!FFileOpen && !FInHeaderFooter && FCurrentY + FLineHeight >= PixelPrintHeight()) {
        NewPage();
        // Remembered so that EndDoc can drop the page when nothing more is written.
        if (FInDocument && !FPageIsScratch && FCurrentPage != nullptr) {
            FBlankBreakPage = FPageList->Count();
            FBlankBreakSize = FCurrentPage->ByteSize();
        }
    } else {
        if (FFileOpen) {
            FileWrite("\r\n");
        }
        // On a page break the line number was already reset by DoNewPageProcessing, so it is only
        // counted here.
        ++FLineNumber;
    }
    if (FOnNewLine) {
        FOnNewLine(*this);
    }
    return FLineNumber;
}

bool TPagePrinter::PrevLine() {
    // A line cannot be undone in a file, and the top line has no line above it.
    if (FCurrentY < FLineHeight || FFileOpen) {
        return false;
    }
    FCurrentX = 0;
    FCurrentY -= FLineHeight;
    --FLineNumber;
    return true;
}

void TPagePrinter::Write(std::string_view text) {
    std::string expanded;
    const std::string_view s = ExpandTabsIfAny(text, FTabSize, expanded);
    const int w = FPageCanvas->TextWidth(s);
    const int room = PixelPrintWidth() - FCurrentX;
    // A single character is never split, so a one-character string always goes through even when
    // it is too wide.
    if (w > room && s.size() > 1) {
        if (FWordWrap) {
            SplitLineAndPrint(s, true);
        } else {
            // The clipped text fits the remaining room, or is a single character, so this call
            // does not wrap again.
            Write(GetClippedLine(s, room));
        }
        return;
    }
    // A line that does not fit even at the top of a page is written there anyway: a
    // fresh page would not give it more room.
    if (FCurrentY > 0 && FCurrentY + FLineHeight >= PixelPrintHeight() && !FFileOpen) {
        NewPage();
    }
    if (FFileOpen) {
        FileWrite(s);
    } else {
        FPageCanvas->TextOut(StartingLeft() + FCurrentX, StartingTop() + FCurrentY, s);
    }
    // The position advances in file mode too, so later text can still be measured against the line
    // width.
    FCurrentX += w;
}

void TPagePrinter::WriteLine(std::string_view text) {
    std::string expanded;
    const std::string_view s = ExpandTabsIfAny(text, FTabSize, expanded);
    const int w = FPageCanvas->TextWidth(s);
    const int width = PixelPrintWidth();
    // Too wide for a whole line: the text starts at the left edge and is wrapped or clipped into
    // lines of their own.
    if (w > width && s.size() > 1) {
        FCurrentX = 0;
        if (FWordWrap) {
            SplitLineAndPrint(s, false);
        } else {
            WriteLine(GetClippedLine(s, width));
        }
        return;
    }
    // The page break comes before the alignment: starting a page resets the position.
    if (FCurrentY > 0 && FCurrentY + FLineHeight >= PixelPrintHeight() && !FFileOpen) {
        NewPage();
    }
    switch (FAlignment) {
        case TAlignment::taRightJustify:
            // w never exceeds width here, so both offsets are at least 0.
            FCurrentX = width - w;
            break;
        case TAlignment::taCenter:
            FCurrentX = (width - w) / 2;
            break;
        case TAlignment::taLeftJustify:
            FCurrentX = 0;
            break;
    }
    if (FFileOpen) {
        const int space = FPageCanvas->TextWidth(" ");
        // The offset is turned into spaces of the canvas font. Example: an offset of 600 pixels
        // with 30-pixel spaces gives 20 spaces.
        FileWrite(GenSpace(space > 0 ? FCurrentX / space : 0));
        FileWrite(s);
    } else {
        FPageCanvas->TextOut(StartingLeft() + FCurrentX, StartingTop() + FCurrentY, s);
    }
    NewLine();
}

void TPagePrinter::WriteLineAligned(TAlignment alignment, std::string_view text) {
    const TAlignment saved = FAlignment;
    FAlignment = alignment;
    try {
        WriteLine(text);
    } catch (...) {
        // The alignment is restored on the exception path too, so a failed write does not change
        // the alignment of later lines.
        FAlignment = saved;
        throw;
    }
    FAlignment = saved;
}

void TPagePrinter::WriteLines(bool asTable) {
    // By index: an event handler may change Lines while they are written.
    for (std::size_t i = 0; i < FLines.size(); ++i) {
        // The line is copied so that the text being written stays valid even if a handler changes
        // Lines.
        const std::string line = FLines[i];
        if (asTable && !FTableFormat.empty()) {
            WriteTableLine(line);
        } else {
            WriteLine(line);
        }
    }
}

void TPagePrinter::SplitLine(std::string& line, std::string& rest, int maxWidth,
                             bool skipBreakBlank) {
    line = GetClippedLine(rest, maxWidth);
    std::size_t n = line.size();
    if (n < rest.size()) {
        // The break falls inside a word, so the line is cut back with StripBackToWhiteSpace. A
        // blank or control character at the break is instead consumed when skipBreakBlank is set,
        // so the next piece does not start with it.
        if (static_cast<unsigned char>(rest[n]) > 32) {
            line = StripBackToWhiteSpace(line);
            n = line.size();
        } else if (skipBreakBlank) {
            ++n;
        }
    }
    rest.erase(0, n);
}

void TPagePrinter::SplitLineAndPrint(std::string_view text, bool continueLine) {
    std::string rest(text);
    std::string line;
    do {
        // The room is measured again for each piece because NewLine and WriteLine reset FCurrentX
        // to 0. When a line is continued, blanks at the breaks are kept; for whole lines they are
        // skipped.
        SplitLine(line, rest, PixelPrintWidth() - FCurrentX, !continueLine);
        if (continueLine) {
            Write(line);
            if (!rest.empty()) {
                NewLine();
            }
        } else {
            WriteLine(line);
        }
    } while (!rest.empty());
}

std::string TPagePrinter::GetClippedLine(std::string_view text, int maxWidth) {
    // The longest prefix that fits, at least one character. Widths only grow with the
    // prefix, so the search first gallops to a prefix that no longer fits and then
    // bisects: a long paragraph is never measured whole for every piece cut from it.
    if (text.empty()) {
        return {};
    }
    auto width = [&](std::size_t n) { return FPageCanvas->TextWidth(text.substr(0, n)); };
    std::size_t fits = 0;  // longest prefix known to fit
    std::size_t tooLong = text.size() + 1;
    // Example with 300 characters: 64 and 128 fit and 256 does not, so the bisection searches
    // between 128 and 256.
    for (std::size_t n = 64;; n *= 2) {
        const std::size_t probe = std::min(n, text.size());
        if (width(probe) > maxWidth) {
            tooLong = probe;
            break;
        }
        fits = probe;
        if (probe == text.size()) {
            return std::string(text);
        }
    }
    while (tooLong - fits > 1) {
        const std::size_t mid = fits + (tooLong - fits) / 2;
        if (width(mid) > maxWidth) {
            tooLong = mid;
        } else {
            fits = mid;
        }
    }
    // At least one character is returned, so a caller that cuts pieces off always makes progress.
    return std::string(text.substr(0, std::max<std::size_t>(fits, 1)));
}

void TPagePrinter::DoNewPageProcessing() {
    FCurrentX = 0;
    FCurrentY = 0;
    FLineNumber = 0;
    // The handler may move the position or write text; what it leaves behind is restored after the
    // header and footer.
    if (FOnNewPage) {
        FOnNewPage(*this);
    }

    const int savedX = FCurrentX;
    const int savedY = FCurrentY;
    const int savedLine = FLineNumber;
    const std::string savedTableFormat = FTableFormat;
    const bool savedTableGrid = FTableGrid;
    const TPrintFont savedFont = FFont;
    const bool savedAutoHeader = FAutoHeaderFont;
    const bool savedAutoFooter = FAutoFooterFont;
    // The automatic font flags are cleared so that switching to the header or footer font through
    // SetFont does not copy it into FHeaderFont or FFooterFont. FInHeaderFooter keeps NewLine from
    // breaking the page.
    FTableGrid = false;
    FAutoHeaderFont = false;
    FAutoFooterFont = false;
    FInHeaderFooter = true;

    // The body's font, table format and grid survive a header or footer that fails.
    auto restore = [&] {
        FInHeaderFooter = false;
        FTableFormat = savedTableFormat;
        FTableGrid = savedTableGrid;
        SetFont(savedFont);
        FAutoHeaderFont = savedAutoHeader;
        FAutoFooterFont = savedAutoFooter;
    };
    try {
        if (!FHeaderText.empty()) {
            SetFont(FHeaderFont);
            const int marginTop = MeasureUnitsToPixelsV(FMarginTop);
            const int band = FPageBorders.Contains(TPageBorder::pbTop)
                                 ? MeasureUnitsToPixelsV(FMarginTop - FPageBorderOffset)
                                 : marginTop;
            // Centres the header line in the top margin band, relative to the text area. Example
            // at 600 dpi with a 1 inch margin, no top border and 50-pixel lines: FloorHalf(600 -
            // 50) - 600 gives -325.
            FCurrentY = FloorHalf(band - FLineHeight) - marginTop;
            if (StartingTop() + FCurrentY < 0) {
                // Keeps the header from starting above the canvas origin.
                FCurrentY = -StartingTop();
            }
            FTableFormat = FHeaderFormat;
            WriteTableLine(FHeaderText);
        }
        if (!FFooterText.empty()) {
            SetFont(FFooterFont);
            if (FPageBorders.Contains(TPageBorder::pbBottom)) {
                // Centres the footer in the bottom margin, or in the band beyond the bottom
                // border's offset when that border is drawn.
                FCurrentY = MeasureUnitsToPixelsV(FPageBorderOffset) + PixelPrintHeight() +
                            FloorHalf(MeasureUnitsToPixelsV(FMarginBottom - FPageBorderOffset) -
                                      FLineHeight);
            } else {
                FCurrentY = PixelPrintHeight() +
                            FloorHalf(MeasureUnitsToPixelsV(FMarginBottom) - FLineHeight);
            }
            const int available = MeasureUnitsToPixelsV(GetAvailablePageHeight());
            // Keeps the footer line from ending below the available page height.
            if (StartingTop() + FCurrentY + FLineHeight > available) {
                FCurrentY = available - StartingTop() - FLineHeight;
            }
            FTableFormat = FFooterFormat;
            WriteTableLine(FFooterText);
        }
    } catch (...) {
        restore();
        throw;
    }
    // SetFont restores the body font, which also recomputes the body line height.
    restore();
    FCurrentX = savedX;
    FCurrentY = savedY;
    FLineNumber = savedLine;
    if (FOnNewLine) {
        FOnNewLine(*this);
    }

    const int left = StartingLeft();
    const int top = StartingTop();
    const int width = PixelPrintWidth();
    const int height = PixelPrintHeight();
    PageCanvas& canvas = *FPageCanvas;
    // Border lines are about 2 pixels per 300 dpi, in integer steps. Example: 600 dpi gives 4, and
    // any resolution below 300 gives 0, the thinnest line.
    canvas.SetPenWidth(PrinterDpiY() / 300 * 2);
    // Borders lie outside the text area, offset outward by FPageBorderOffset. The top and bottom
    // borders use the vertical resolution, the left and right borders the horizontal one.
    int off = MeasureUnitsToPixelsV(FPageBorderOffset);
    if (FPageBorders.Contains(TPageBorder::pbTop)) {
        canvas.MoveTo(left - off, top - off);
        canvas.LineTo(left + width + off, top - off);
    }
    if (FPageBorders.Contains(TPageBorder::pbBottom)) {
        canvas.MoveTo(left - off, top + height + off);
        canvas.LineTo(left + width + off, top + height + off);
    }
    canvas.SetPenWidth(PrinterDpiX() / 300 * 2);
    off = MeasureUnitsToPixelsH(FPageBorderOffset);
    if (FPageBorders.Contains(TPageBorder::pbLeft)) {
        canvas.MoveTo(left - off, top - off);
        canvas.LineTo(left - off, top + height + off);
    }
    if (FPageBorders.Contains(TPageBorder::pbRight)) {
        canvas.MoveTo(left + width + off, top - off);
        canvas.LineTo(left + width + off, top + height + off);
    }
}

}  // namespace vell
