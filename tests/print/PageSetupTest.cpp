/*
 * Checks the round trip between a TPagePrinter and a TPageSetup record, plus the format-menu tag
 * table. TakePageSetup copies the printer's settings out. ApplyPageSetup writes them back, down to
 * the device's orientation.
 */
#include <gtest/gtest.h>

#include "PrintFakes.h"
#include "print/PageSetup.h"

namespace vell {
namespace {

TEST(PageSetup, AConfirmedSetupReachesThePrinterAndReadsBack) {
    test::FakePrinterDevice device;
    test::FakePrintLocale locale;
    TPagePrinter prn(device, locale);
    TPageSetup setup = TakePageSetup(prn, false);
    EXPECT_FALSE(setup.PrintSelectedText);
    EXPECT_EQ(setup.Font.Color, clBlack);
    setup.Font.Name = "DejaVu Sans Mono";
    setup.Font.Size = 9;
    setup.Font.Color = 0x0000FF;
    setup.FriendlyHeader = "&f&r&p";
    setup.MarginLeft = 0.5;
    setup.MarginTop = 1.5;
    setup.PageBorders = {TPageBorder::pbTop};
    setup.WordWrap = false;
    setup.Orientation = TPrinterOrientation::poLandscape;
    ApplyPageSetup(setup, prn);
    EXPECT_EQ(prn.GetFont().Color, clBlack) << "print in black";
    EXPECT_EQ(device.orientation, TPrinterOrientation::poLandscape);
    // Landscape swaps the sheet: a top margin valid in portrait stays valid.
    const TPageSetup back = TakePageSetup(prn, false);
    EXPECT_EQ(back.Font.Name, "DejaVu Sans Mono");
    EXPECT_DOUBLE_EQ(back.MarginLeft, 0.5);
    EXPECT_DOUBLE_EQ(back.MarginTop, 1.5);
    EXPECT_EQ(back.PageBorders, (TPageBorders{TPageBorder::pbTop}));
    EXPECT_FALSE(back.WordWrap);
    EXPECT_EQ(back.FriendlyHeader, "&f&r&p");
}

TEST(PageSetup, EveryFormatMenuTagInsertsItsCode) {
    // Tags 1 to 11 map to friendly codes. Tags 0 and 12 give empty text.
    const char* codes[] = {"",   "&f", "&F", "&d", "&t", "&p", "&&",
                           "&l", "&c", "&r", "&D", "&T", ""};
    for (int tag = 0; tag <= 12; ++tag) {
        EXPECT_EQ(FormatCodeOfTag(tag), codes[tag]) << tag;
    }
}

}  // namespace
}  // namespace vell
