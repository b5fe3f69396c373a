#pragma once

#include <string>

#include "print/PrintTypes.h"

namespace vell {

class TPagePrinter;

/// The page setup and print settings that persist, as the settings store reads and
/// writes them; margins in inches.
struct TPrintSettings {
    double MarginLeft = 1;
    double MarginRight = 1;
    double MarginTop = 1;
    double MarginBottom = 1;
    TPageBorders PageBorders;
    std::string FriendlyHeader;
    std::string FriendlyFooter;
    bool WordWrap = true;
    TPrinterOrientation Orientation = TPrinterOrientation::poPortrait;
    unsigned Copies = 1;
    bool Collate = true;
    std::string FontName = "Courier New";
    int FontSize = 10;  ///< points
    bool FontBold = false;
    bool FontItalic = false;
    unsigned ZoomPercent = 25;

    bool operator==(const TPrintSettings&) const = default;
};

/// Gives `printer` the settings, in the order the store reads them. The printer's
/// measure unit is inches.
void ApplyPrintSettings(const TPrintSettings& settings, TPagePrinter& printer);
/// The settings as `printer` holds them.
TPrintSettings TakePrintSettings(const TPagePrinter& printer);

}  // namespace vell
