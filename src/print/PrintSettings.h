#pragma once

#include <string>

#include "print/PrintTypes.h"

namespace vell {

class TPagePrinter;

/// The page setup and print choices that outlive a run, as the settings store keeps
/// them. The page printer takes them over whole when the settings are read and gives
/// them back when they are written; the defaults here are the program's defaults.
struct PrintSettings {
    double MarginLeft = 1.0;  ///< inches, as every margin here
    double MarginRight = 1.0;
    double MarginTop = 1.0;
    double MarginBottom = 1.0;
    TPageBorders PageBorders;
    std::string FriendlyHeader;
    std::string FriendlyFooter;
    bool WordWrap = true;
    TPrinterOrientation Orientation = TPrinterOrientation::poPortrait;
    int Copies = 1;
    bool Collate = true;
    std::string FontName = "Courier New";
    int FontSize = 10;  ///< points
    bool FontBold = false;
    bool FontItalic = false;
    int ZoomPercent = 25;  ///< preview zoom

    bool operator==(const PrintSettings&) const = default;
};

/// Gives `printer` the settings, in the order the store reads them. The printer's
/// measure unit is inches.
void ApplyPrintSettings(const PrintSettings& settings, TPagePrinter& printer);
/// The settings as `printer` holds them.
PrintSettings TakePrintSettings(const TPagePrinter& printer);

}  // namespace vell
