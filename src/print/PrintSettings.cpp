/*
 * Moves stored print settings into the page printer and back. Apply replaces a copy count or zoom
 * of zero or less with 1 or 25, so the printer never receives a zero or negative count. Only the
 * font's name, size, bold and italic are stored; its other fields stay as the printer has them.
 */
#include "print/PrintSettings.h"

#include "print/PagePrinter.h"

namespace vell {

void ApplyPrintSettings(const PrintSettings& settings, TPagePrinter& printer) {
    printer.SetMarginLeft(settings.MarginLeft);
    printer.SetMarginRight(settings.MarginRight);
    printer.SetMarginTop(settings.MarginTop);
    printer.SetMarginBottom(settings.MarginBottom);
    printer.SetPageBorders(settings.PageBorders);
    printer.SetFriendlyHeader(settings.FriendlyHeader);
    printer.SetFriendlyFooter(settings.FriendlyFooter);
    printer.SetWordWrap(settings.WordWrap);
    printer.SetOrientation(settings.Orientation);
    printer.SetCopies(settings.Copies > 0 ? static_cast<unsigned>(settings.Copies) : 1);
    printer.SetCollate(settings.Collate);
    // Starting from the printer's current font keeps its PixelsPerInch, underline and strike-out.
    // Only the stored fields and the colour, which is forced black, are replaced.
    TPrintFont font = printer.GetFont();
    font.Name = settings.FontName;
    font.Size = settings.FontSize;
    font.Bold = settings.FontBold;
    font.Italic = settings.FontItalic;
    font.Color = clBlack;
    printer.SetFont(font);
    printer.SetZoomPercent(settings.ZoomPercent > 0 ? static_cast<unsigned>(settings.ZoomPercent)
                                                    : 25);
}

PrintSettings TakePrintSettings(const TPagePrinter& printer) {
    PrintSettings s;
    s.MarginLeft = printer.GetMarginLeft();
    s.MarginRight = printer.GetMarginRight();
    s.MarginTop = printer.GetMarginTop();
    s.MarginBottom = printer.GetMarginBottom();
    s.PageBorders = printer.GetPageBorders();
    s.FriendlyHeader = printer.GetFriendlyHeader();
    s.FriendlyFooter = printer.GetFriendlyFooter();
    s.WordWrap = printer.GetWordWrap();
    s.Orientation = printer.GetOrientation();
    s.Copies = static_cast<int>(printer.GetCopies());
    s.Collate = printer.GetCollate();
    const TPrintFont& font = printer.GetFont();
    s.FontName = font.Name;
    s.FontSize = font.Size;
    s.FontBold = font.Bold;
    s.FontItalic = font.Italic;
    // Settings with Copies or ZoomPercent at zero or less come back as 1 or 25. Take after Apply
    // therefore equals the input only when both are positive.
    s.ZoomPercent = static_cast<int>(printer.GetZoomPercent());
    return s;
}

}  // namespace vell
