#include "print/PrintSettings.h"

#include "print/PagePrinter.h"

namespace vell {

void ApplyPrintSettings(const TPrintSettings& settings, TPagePrinter& printer) {
    printer.SetMarginLeft(settings.MarginLeft);
    printer.SetMarginRight(settings.MarginRight);
    printer.SetMarginTop(settings.MarginTop);
    printer.SetMarginBottom(settings.MarginBottom);
    printer.SetPageBorders(settings.PageBorders);
    printer.SetFriendlyHeader(settings.FriendlyHeader);
    printer.SetFriendlyFooter(settings.FriendlyFooter);
    printer.SetWordWrap(settings.WordWrap);
    printer.SetOrientation(settings.Orientation);
    printer.SetCopies(settings.Copies);
    printer.SetCollate(settings.Collate);
    TPrintFont font = printer.GetFont();
    font.Name = settings.FontName;
    font.Size = settings.FontSize;
    font.Bold = settings.FontBold;
    font.Italic = settings.FontItalic;
    font.Color = clBlack;
    printer.SetFont(font);
    printer.SetZoomPercent(settings.ZoomPercent);
}

TPrintSettings TakePrintSettings(const TPagePrinter& printer) {
    TPrintSettings s;
    s.MarginLeft = printer.GetMarginLeft();
    s.MarginRight = printer.GetMarginRight();
    s.MarginTop = printer.GetMarginTop();
    s.MarginBottom = printer.GetMarginBottom();
    s.PageBorders = printer.GetPageBorders();
    s.FriendlyHeader = printer.GetFriendlyHeader();
    s.FriendlyFooter = printer.GetFriendlyFooter();
    s.WordWrap = printer.GetWordWrap();
    s.Orientation = printer.GetOrientation();
    s.Copies = printer.GetCopies();
    s.Collate = printer.GetCollate();
    const TPrintFont& font = printer.GetFont();
    s.FontName = font.Name;
    s.FontSize = font.Size;
    s.FontBold = font.Bold;
    s.FontItalic = font.Italic;
    s.ZoomPercent = printer.GetZoomPercent();
    return s;
}

}  // namespace vell
