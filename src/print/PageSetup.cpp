/*
 * Copies page setup values between the page printer and a TPageSetup in both directions, and maps
 * format menu tags to header and footer codes. TakePageSetup fills the dialog's starting values
 * from the printer, and ApplyPageSetup writes a confirmed result back. Both force the font colour
 * to black, so a colour never travels either way.
 */
#include "print/PageSetup.h"

#include "print/PagePrinter.h"

namespace vell {

// printSelectedText is passed through untouched, because the printer holds no such setting.
TPageSetup TakePageSetup(const TPagePrinter& printer, bool printSelectedText) {
    TPageSetup setup;
    setup.PrintSelectedText = printSelectedText;
    setup.Font = printer.GetFont();
    setup.Font.Color = clBlack;
    setup.FriendlyHeader = printer.GetFriendlyHeader();
    setup.FriendlyFooter = printer.GetFriendlyFooter();
    setup.MarginLeft = printer.GetMarginLeft();
    setup.MarginRight = printer.GetMarginRight();
    setup.MarginTop = printer.GetMarginTop();
    setup.MarginBottom = printer.GetMarginBottom();
    setup.PageBorders = printer.GetPageBorders();
    setup.WordWrap = printer.GetWordWrap();
    setup.Orientation = printer.GetOrientation();
    return setup;
}

// The font is copied so that its colour can be overwritten while the setup stays const.
void ApplyPageSetup(const TPageSetup& setup, TPagePrinter& printer) {
    TPrintFont font = setup.Font;
    font.Color = clBlack;
    printer.SetFont(font);
    printer.SetFriendlyHeader(setup.FriendlyHeader);
    printer.SetFriendlyFooter(setup.FriendlyFooter);
    printer.SetMarginLeft(setup.MarginLeft);
    printer.SetMarginRight(setup.MarginRight);
    printer.SetMarginTop(setup.MarginTop);
    printer.SetMarginBottom(setup.MarginBottom);
    printer.SetPageBorders(setup.PageBorders);
    printer.SetWordWrap(setup.WordWrap);
    printer.SetOrientation(setup.Orientation);
}

// Tags 1 to 11 are those of the page setup dialog's format menu items; for example, tag 6 gives
// "&&". Tag 0 (the separators) and any other tag give an empty string, so inserting the result
// changes nothing.
std::string FormatCodeOfTag(int tag) {
    switch (tag) {
        case 1:
            return "&f";
        case 2:
            return "&F";
        case 3:
            return "&d";
        case 4:
            return "&t";
        case 5:
            return "&p";
        case 6:
            return "&&";
        case 7:
            return "&l";
        case 8:
            return "&c";
        case 9:
            return "&r";
        case 10:
            return "&D";
        case 11:
            return "&T";
        default:
            return {};
    }
}

}  // namespace vell
