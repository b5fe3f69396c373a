/*
 * Checks the conversions between stored colour values and Qt colours and fonts. System colour
 * values resolve through the palette passed in, Text for window text and Base for window, and RGB
 * values convert straight across.
 */
#include <gtest/gtest.h>

#include <QPalette>

#include "app/qt/ViewSettingsQt.h"

namespace vell {
namespace {

TEST(ViewSettingsQt, ColoursAsStoredValuesAndBack) {
    // The stored form of the two default colours, as other tools read them.
    EXPECT_EQ(SystemColor(SystemColorWindowText), -2147483640);
    EXPECT_EQ(SystemColor(SystemColorWindow), -2147483643);
    // Red goes in the low byte and blue in the high byte.
    EXPECT_EQ(RgbColor(0x12, 0x34, 0x56), 0x563412);

    QPalette palette;
    palette.setColor(QPalette::Text, QColor(1, 2, 3));
    palette.setColor(QPalette::Base, QColor(4, 5, 6));
    EXPECT_EQ(ToQColor(SystemColor(SystemColorWindowText), palette), QColor(1, 2, 3));
    EXPECT_EQ(ToQColor(SystemColor(SystemColorWindow), palette), QColor(4, 5, 6));
    EXPECT_EQ(ToQColor(RgbColor(10, 20, 30), palette), QColor(10, 20, 30));
    EXPECT_EQ(ToColorValue(QColor(10, 20, 30)), RgbColor(10, 20, 30));
    // A plain QColor never converts to a system value, not even white.
    EXPECT_FALSE(IsSystemColor(ToColorValue(QColor(255, 255, 255))));
}

TEST(ViewSettingsQt, FontKeepsNameSizeBoldAndItalicOnly) {
    const FontSettings font{"Liberation Serif", 13, true, true};
    QFont qfont = ToQFont(font);
    // Underline is added after conversion and dropped by ToFontSettings, so the round trip still
    // matches.
    qfont.setUnderline(true);
    EXPECT_EQ(ToFontSettings(qfont), font);
}

}  // namespace
}  // namespace vell
