#pragma once

#include <string>

#include "print/PrintTypes.h"

namespace vell {

class TPagePrinter;

/// What the page setup dialog edits, as it fills its controls and reads them back.
struct TPageSetup {
    bool PrintSelectedText = true;  ///< a main window setting, not the printer's
    TPrintFont Font;
    std::string FriendlyHeader;
    std::string FriendlyFooter;
    double MarginLeft = 1;
    double MarginRight = 1;
    double MarginTop = 1;
    double MarginBottom = 1;
    TPageBorders PageBorders;
    bool WordWrap = true;
    TPrinterOrientation Orientation = TPrinterOrientation::poPortrait;
};

/// The dialog's starting values: the printer's settings, the font's colour black.
TPageSetup TakePageSetup(const TPagePrinter& printer, bool printSelectedText);

/// A confirmed page setup into the printer: font, header, footer, margins (left, right,
/// top, bottom), borders, word wrap, and orientation last.
void ApplyPageSetup(const TPageSetup& setup, TPagePrinter& printer);

/// The header and footer code the format menu item with `tag` inserts; empty for an
/// unknown tag.
std::string FormatCodeOfTag(int tag);

}  // namespace vell
