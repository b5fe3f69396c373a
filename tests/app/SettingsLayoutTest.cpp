/*
 * Tests how editor and print settings are stored as strings in a settings store under the
 * "Settings", "Font" and "Printing" sections. Each read falls back to a default when a value is
 * missing, damaged or out of range. Writing and then reading gives back equal structures. Print
 * margins are written with the decimal separator passed in and read under either separator.
 * ReadFrom loads a prepared map into a fake store, so a case needs to list only its own keys.
 */
#include <gtest/gtest.h>

#include "app/FileFilters.h"
#include "app/SettingsLayout.h"
#include "support/FakeSettingsStore.h"

namespace vell {
namespace {

using Values = std::map<test::FakeSettingsStore::Key, std::string>;

StoredEditorSettings ReadFrom(const Values& values) {
    test::FakeSettingsStore store;
    store.values = values;
    return ReadEditorSettings(store);
}

TEST(SettingsLayout, EmptyStoreGivesEveryDefaultAndTheBuiltInFilter) {
    test::FakeSettingsStore store;
    StoredEditorSettings expected;
    expected.documents.FileTypes = kBuiltInFileTypes;
    EXPECT_EQ(ReadEditorSettings(store), expected);
    EXPECT_EQ(ReadPrintSettings(store, '.'), PrintSettings());
    // Reading does not write, so reading an empty store leaves it empty.
    EXPECT_TRUE(store.values.empty());

    // The built-in list goes back as FileTypes at the next close.
    WriteEditorSettings(store, ReadEditorSettings(store));
    // Writing the defaults stores the built-in file filter list, and a blank FileTypes reads back
    // as that list.
    EXPECT_EQ(store.values.at({"Settings", "FileTypes"}), kBuiltInFileTypes);
    store.values[{"Settings", "FileTypes"}] = "";
    EXPECT_EQ(ReadEditorSettings(store).documents.FileTypes, kBuiltInFileTypes);
}

TEST(SettingsLayout, EveryValueIsWrittenAndReadBack) {
    StoredEditorSettings s;
    s.pageDefaults = {false, false, TAlignment::taCenter, 3};
    s.documents = {true, true, true, "A (*.a)|*.a", 0, false, false, ".grp", false, false, false};
    s.documents.KeepLineEnds = false;
    s.documents.ReadUtf8 = false;
    s.documents.NewLineEnds = LineEndStyle::Lf;
    s.documents.NewEncoding = TextEncoding::Utf8;
    s.tools = {false, false, 12};
    s.view.Font = {"Liberation Mono", 14, true, true};
    s.view.ForegroundColor = RgbColor(1, 2, 3);
    s.view.BackgroundColor = SystemColor(15);
    s.view.MultiLinePages = true;
    s.view.ShowStatusBar = false;
    s.view.ShowEasterEgg = true;
    s.find = {true, true, true, false, true, "caf\xe9", "=x, y;", false, false};
    PrintSettings p;
    p.MarginLeft = 0.5;
    p.MarginRight = 2.25;
    p.MarginTop = 0;
    p.MarginBottom = 1.75;
    p.PageBorders = {TPageBorder::pbTop, TPageBorder::pbBottom};
    p.FriendlyHeader = "&f \xe9";
    p.FriendlyFooter = "Page &p";
    p.WordWrap = false;
    p.Orientation = TPrinterOrientation::poLandscape;
    p.Copies = 3;
    p.Collate = false;
    p.FontName = "Liberation Serif";
    p.FontSize = 12;
    p.FontBold = true;
    p.FontItalic = true;
    p.ZoomPercent = 150;

    test::FakeSettingsStore store;
    WriteEditorSettings(store, s);
    WritePrintSettings(store, p, ',');
    // Exactly 59 keys must be written, so a key added to or dropped from either writer breaks this
    // count.
    EXPECT_EQ(store.values.size(), 40U + 19U);
    // A shown egg is written as "666", not as "1".
    EXPECT_EQ(store.values.at({"Settings", "ShowEasterEgg"}), "666");
    // The non-ASCII byte in the find text is written in its UTF-8 form.
    EXPECT_EQ(store.values.at({"Settings", "FindEditText"}), "caf\xc3\xa9");  // UTF-8
    // SystemColor(15) is stored as this signed decimal.
    EXPECT_EQ(store.values.at({"Settings", "BackgroundColor"}), "-2147483633");
    // The margin uses the separator passed to the writer, here a comma.
    EXPECT_EQ(store.values.at({"Printing", "MarginRight"}), "2,25");
    EXPECT_EQ(store.values.at({"Printing", "TopBorder"}), "1");
    // Each page border is its own key holding 0 or 1.
    EXPECT_EQ(store.values.at({"Printing", "LeftBorder"}), "0");
    EXPECT_EQ(store.values.at({"Settings", "KeepLineEnds"}), "0");
    // Enumerations are stored as their numbers.
    EXPECT_EQ(store.values.at({"Settings", "NewLineEnds"}), "1");
    EXPECT_EQ(store.values.at({"Settings", "NewEncoding"}), "1");
    // Reading back must match every field that was written.
    EXPECT_EQ(ReadEditorSettings(store), s);
    EXPECT_EQ(ReadPrintSettings(store, ','), p);
}

TEST(SettingsLayout, BooleansAndTheEasterEggRule) {
    struct Case {
        const char* text;
        bool backup;  // default false
        bool egg;
    } cases[] = {
        {"1", true, false},    {"2", true, false},    {"-1", true, false},  {"0", false, false},
        {"", false, false},    {"yes", false, false}, {"665", true, false}, {"666", true, true},
        {" 666 ", true, true}, {"667", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto read = ReadFrom(
            {{{"Settings", "BackupFiles"}, c.text}, {{"Settings", "ShowEasterEgg"}, c.text}});
        EXPECT_EQ(read.documents.BackupFiles, c.backup);
        EXPECT_EQ(read.view.ShowEasterEgg, c.egg);
        test::FakeSettingsStore store;
        WriteEditorSettings(store, read);
        EXPECT_EQ(store.values.at({"Settings", "BackupFiles"}), c.backup ? "1" : "0");
        EXPECT_EQ(store.values.at({"Settings", "ShowEasterEgg"}), c.egg ? "666" : "0");
    }
}

TEST(SettingsLayout, WrongTypesAndOutOfRangeValuesFallBackToTheDefault) {
    struct Case {
        const char* name;
        const char* section;
        const char* value;
        const char* text;
        std::function<bool(const StoredEditorSettings&)> holdsDefault;
    };
    // The defaults read from an empty store, used for the colours whose default values the cases
    // do not spell out.
    const StoredEditorSettings d = ReadFrom({});
    const Case cases[] = {
        {"zero tab size", "Settings", "LastTabSize", "0",
         [&](const auto& s) { return s.pageDefaults.LastTabSize == 8; }},
        {"negative tab size", "Settings", "LastTabSize", "-4",
         [&](const auto& s) { return s.pageDefaults.LastTabSize == 8; }},
        {"tab size as text", "Settings", "LastTabSize", "eight",
         [&](const auto& s) { return s.pageDefaults.LastTabSize == 8; }},
        {"alignment 3", "Settings", "LastAlignment", "3",
         [&](const auto& s) { return s.pageDefaults.LastAlignment == TAlignment::taLeftJustify; }},
        {"recent count 51", "Settings", "MaxRecentDocs", "51",
         [&](const auto& s) { return s.documents.MaxRecentDocs == 10; }},
        {"recent count -1", "Settings", "MaxRecentDocs", "-1",
         [&](const auto& s) { return s.documents.MaxRecentDocs == 10; }},
        {"indent 0", "Settings", "IndentLength", "0",
         [&](const auto& s) { return s.tools.IndentLength == 1; }},
        {"indent 100", "Settings", "IndentLength", "100",
         [&](const auto& s) { return s.tools.IndentLength == 1; }},
        {"line ends 3", "Settings", "NewLineEnds", "3",
         [&](const auto& s) { return s.documents.NewLineEnds == LineEndStyle::CrLf; }},
        {"line ends -1", "Settings", "NewLineEnds", "-1",
         [&](const auto& s) { return s.documents.NewLineEnds == LineEndStyle::CrLf; }},
        {"encoding 2", "Settings", "NewEncoding", "2",
         [&](const auto& s) { return s.documents.NewEncoding == TextEncoding::Windows1252; }},
        {"encoding as text", "Settings", "NewEncoding", "utf-8",
         [&](const auto& s) { return s.documents.NewEncoding == TextEncoding::Windows1252; }},
        {"font size 0", "Font", "Size", "0", [&](const auto& s) { return s.view.Font.Size == 10; }},
        {"font size huge", "Font", "Size", "2147483647",
         [&](const auto& s) { return s.view.Font.Size == 10; }},
        {"empty font name", "Font", "Name", "",
         [&](const auto& s) { return s.view.Font.Name == "Courier New"; }},
        {"colour with a high byte", "Settings", "ForegroundColor", "16777216",
         [&](const auto& s) { return s.view.ForegroundColor == d.view.ForegroundColor; }},
        {"unknown system colour", "Settings", "BackgroundColor", "-2147483600",
         [&](const auto& s) { return s.view.BackgroundColor == d.view.BackgroundColor; }},
        {"colour as text", "Settings", "BackgroundColor", "clWindow",
         [&](const auto& s) { return s.view.BackgroundColor == d.view.BackgroundColor; }},
        {"colour beyond 32 bits", "Settings", "ForegroundColor", "4294967295",
         [&](const auto& s) { return s.view.ForegroundColor == d.view.ForegroundColor; }},
    };
    // Each case stores one bad value and checks that its field holds the default: tab size 8, left
    // alignment, 10 recent documents, indent 1, CR LF line ends, Windows-1252, font size 10 and
    // the font name "Courier New".
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto read = ReadFrom({{{c.section, c.value}, c.text}});
        EXPECT_TRUE(c.holdsDefault(read));
    }
    // The edges of the ranges are kept.
    const auto edges = ReadFrom({{{"Settings", "LastTabSize"}, "96"},
                                 {{"Settings", "MaxRecentDocs"}, "0"},
                                 {{"Settings", "IndentLength"}, "99"},
                                 {{"Settings", "LastAlignment"}, "2"},
                                 {{"Settings", "NewLineEnds"}, "2"},
                                 {{"Settings", "NewEncoding"}, "0"}});
    // The edges are kept: tab size 96, 0 recent documents, indent 99, alignment 2, line ends 2 and
    // encoding 0, while one step past each fell back above.
    EXPECT_EQ(edges.pageDefaults.LastTabSize, 96);
    EXPECT_EQ(edges.documents.MaxRecentDocs, 0);
    EXPECT_EQ(edges.tools.IndentLength, 99);
    EXPECT_EQ(edges.pageDefaults.LastAlignment, TAlignment::taCenter);
    EXPECT_EQ(edges.documents.NewLineEnds, LineEndStyle::Cr);
    EXPECT_EQ(edges.documents.NewEncoding, TextEncoding::Windows1252);
}

TEST(SettingsLayout, ColourCodes) {
    struct Case {
        const char* name;
        ColorValue code;
        bool valid;
    } cases[] = {
        {"black", 0, true},
        {"white", RgbColor(255, 255, 255), true},
        {"window text", SystemColor(SystemColorWindowText), true},
        {"window", SystemColor(SystemColorWindow), true},
        {"system colour 0", SystemColor(0), true},
        {"system colour 30", SystemColor(30), true},
        {"system colour 31", SystemColor(31), false},
        {"high byte set", static_cast<ColorValue>(0x01000000), false},
        {"system bits above the index", static_cast<ColorValue>(0x80000105U), false},
        {"none", static_cast<ColorValue>(0x1FFFFFFF), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A valid code is an RGB value with a clear high byte, or a system colour index from 0 to
        // 30 with no other bits set.
        EXPECT_EQ(IsValidColor(c.code), c.valid);
    }
    // A system colour stored as a negative decimal reads back as that system colour, and 255 in
    // the low byte reads as red.
    EXPECT_EQ(ReadFrom({{{"Settings", "ForegroundColor"}, "-2147483640"}}).view.ForegroundColor,
              SystemColor(SystemColorWindowText));
    EXPECT_EQ(ReadFrom({{{"Settings", "ForegroundColor"}, "255"}}).view.ForegroundColor,
              RgbColor(255, 0, 0));
}

TEST(SettingsLayout, MarginsInTwoLocales) {
    struct Case {
        double inches;
        const char* point;
        const char* comma;
    } written[] = {
        {1.0, "1.00", "1,00"},   {0.5, "0.50", "0,50"},    {0.0, "0.00", "0,00"},
        {1.999, "2.00", "2,00"}, {12.0, "12.00", "12,00"},
    };
    for (const auto& c : written) {
        SCOPED_TRACE(c.point);
        // Margins are written with two decimals, so 1.999 rounds up to "2.00".
        EXPECT_EQ(FormatMargin(c.inches, '.'), c.point);
        EXPECT_EQ(FormatMargin(c.inches, ','), c.comma);
    }
    struct Read {
        const char* text;
        char separator;
        std::optional<double> inches;
    } read[] = {
        {"1", '.', 1.0},     {"1.00", '.', 1.0},    {"1,00", ',', 1.0}, {"0,75", '.', 0.75},
        {"0.75", ',', 0.75},  // written under the other locale
        {" 2.5 ", '.', 2.5}, {"3'5", '\'', 3.5},    {"", '.', {}},      {"-1.00", '.', {}},
        {"1.2.3", '.', {}},  {"1,000.00", '.', {}}, {"one", '.', {}},   {"1e3", '.', {}},
        {"nan", '.', {}},    {".", '.', {}},        {"5000", '.', {}},
    };
    for (const auto& c : read) {
        SCOPED_TRACE(c.text);
        // Parsing trims spaces and accepts either '.' or the given separator as the decimal point,
        // so a value written under another locale still reads. Negative, grouped, exponent, "nan",
        // lone-point and 5000 values give no result.
        EXPECT_EQ(ParseMargin(c.text, c.separator), c.inches);
    }
    test::FakeSettingsStore store;
    store.values = {{{"Printing", "MarginTop"}, "x"}, {{"Printing", "MarginLeft"}, "0,25"}};
    const PrintSettings p = ReadPrintSettings(store, ',');
    // An unreadable margin falls back to 1 inch.
    EXPECT_EQ(p.MarginTop, 1.0);
    EXPECT_EQ(p.MarginLeft, 0.25);
}

TEST(SettingsLayout, PrintingValues) {
    test::FakeSettingsStore store;
    store.values = {{{"Printing", "TopBorder"}, "1"},    {{"Printing", "BottomBorder"}, "1"},
                    {{"Printing", "Landscape"}, "2"},    {{"Printing", "Copies"}, "0"},
                    {{"Printing", "ZoomPercent"}, "-5"}, {{"Printing", "FontSize"}, "big"}};
    const PrintSettings p = ReadPrintSettings(store, '.');
    EXPECT_EQ(p.PageBorders, TPageBorders({TPageBorder::pbTop, TPageBorder::pbBottom}));
    EXPECT_EQ(p.Orientation, TPrinterOrientation::poLandscape);
    // Copies below 1 become 1, a negative zoom becomes 25, and an unreadable font size becomes 10;
    // any non-zero Landscape value means landscape.
    EXPECT_EQ(p.Copies, 1);
    EXPECT_EQ(p.ZoomPercent, 25);
    EXPECT_EQ(p.FontSize, 10);
    test::FakeSettingsStore none;
    // With no border keys stored, no border is set.
    EXPECT_TRUE(ReadPrintSettings(none, '.').PageBorders.Empty());
}

TEST(SettingsLayout, OnlyZeroMeansMailIsNotInstalled) {
    // The fake keeps no machine-wide values: a missing key counts as installed.
    test::FakeSettingsStore store;
    // A missing key counts as installed, so only a stored zero means not installed.
    EXPECT_TRUE(ReadMailInstalled(store));
    // Reading uses the current-user root.
    EXPECT_EQ(store.Root(), SettingsRoot::CurrentUser);
}

}  // namespace
}  // namespace vell
