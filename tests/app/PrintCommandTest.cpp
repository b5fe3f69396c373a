/*
 * Tests how the print command turns editor state into printer settings. PresetPrintChoice reads
 * the memo's selection and the printer's copies and collate into a PrintChoice.
 * LayOutPageForPrinting then feeds a choice and a page's properties into the TPagePrinter, and the
 * tests read the result back through its getters. The fixture builds that printer over fake device
 * and locale objects and a three-line memo with CR LF line ends.
 */
#include <gtest/gtest.h>

#include "../print/PrintFakes.h"
#include "../search/FakeTextControl.h"
#include "app/PrintCommand.h"

namespace vell {
namespace {

using test::FakePrinterDevice;
using test::FakePrintLocale;
using test::FakeTextControl;

struct PrintCommandTest : ::testing::Test {
    FakePrinterDevice device;
    FakePrintLocale locale;
    TPagePrinter prn{device, locale};
    FakeTextControl memo{"one\r\ntwo\r\nthree\r\n"};
    // The page wraps the memo with a file name and a tab size of 4, values that the later tests
    // expect to reach the printer.
    TMemoProperties page{&memo, "/home/ann/notes.txt", 4, true};
};

TEST_F(PrintCommandTest, TheSelectionIsOfferedOnlyWhenThereIsOne) {
    prn.SetCopies(3);
    prn.SetCollate(false);
    struct Case {
        const char* name;
        std::size_t selLength;
        bool printSelectedText;
        bool offered;
        PrintRange range;
    };
    // The selection range is offered only for a non-empty selection, and it is chosen as the range
    // only when it is offered and printing selected text is on; copies and collate come from the
    // printer in every case.
    for (const Case& c :
         {Case{"no selection, selected text on", 0, true, false, PrintRange::AllPages},
          Case{"selection, selected text on", 3, true, true, PrintRange::Selection},
          Case{"selection, selected text off", 3, false, true, PrintRange::AllPages}}) {
        SCOPED_TRACE(c.name);
        memo.SetSelStart(5);
        memo.SetSelLength(c.selLength);
        const PrintChoice choice = PresetPrintChoice(prn, memo, c.printSelectedText);
        EXPECT_EQ(choice.selectionOffered, c.offered);
        EXPECT_EQ(choice.range, c.range);
        EXPECT_EQ(choice.copies, 3u);
        EXPECT_FALSE(choice.collate);
    }
}

TEST_F(PrintCommandTest, TheChosenTextAndThePagePropertiesGoIntoThePrinter) {
    // Offset 5 is just past "one\r\n", so a length of 3 selects "two", the only line expected
    // below.
    memo.SetSelStart(5);
    memo.SetSelLength(3);
    memo.SetAlignment(TAlignment::taRightJustify);
    PrintChoice choice;
    choice.copies = 2;
    choice.collate = false;
    choice.range = PrintRange::Selection;
    LayOutPageForPrinting(prn, page, choice, PrintOutput::Preview);
    EXPECT_EQ(prn.GetLines(), (std::vector<std::string>{"two"}));
    EXPECT_EQ(prn.GetCopies(), 2u);
    EXPECT_FALSE(prn.GetCollate());
    EXPECT_EQ(prn.GetFileName(), "/home/ann/notes.txt");
    // The title is the file name without its folder.
    EXPECT_EQ(prn.GetTitle(), "notes.txt");
    EXPECT_EQ(prn.GetTabSize(), 4u);
    EXPECT_EQ(prn.GetAlignment(), TAlignment::taRightJustify);
    // A preview neither shows progress nor starts printing, and it lays out one page for the
    // single selected line.
    EXPECT_FALSE(prn.GetShowProgress());
    EXPECT_FALSE(prn.GetPrinting());
    EXPECT_EQ(prn.GetPageCount(), 1);

    choice.range = PrintRange::AllPages;
    // With no file name, the title falls back to "Untitled", and printer output turns progress on.
    page.FileName.clear();
    LayOutPageForPrinting(prn, page, choice, PrintOutput::Printer);
    EXPECT_EQ(prn.GetLines(), (std::vector<std::string>{"one", "two", "three"}));
    EXPECT_EQ(prn.GetTitle(), "Untitled");
    EXPECT_TRUE(prn.GetShowProgress());
}

TEST_F(PrintCommandTest, OnlyAPageRangeLimitsThePages) {
    PrintChoice choice;
    choice.range = PrintRange::PageNums;
    choice.fromPage = 2;
    choice.toPage = 3;
    LayOutPageForPrinting(prn, page, choice, PrintOutput::Printer);
    EXPECT_EQ(prn.GetPrintFromPage(), 2u);
    EXPECT_EQ(prn.GetPrintToPage(), 3u);
    choice.range = PrintRange::AllPages;
    LayOutPageForPrinting(prn, page, choice, PrintOutput::Printer);
    // Leaving the page range resets both limits to 0 instead of keeping 2 and 3 from the layout
    // before.
    EXPECT_EQ(prn.GetPrintFromPage(), 0u);
    EXPECT_EQ(prn.GetPrintToPage(), 0u);
}

}  // namespace
}  // namespace vell

namespace vell {
namespace {

TEST(PdfFileName, ThePageNameWithAPdfExtension) {
    EXPECT_EQ(PdfFileName("/home/ann/notes.txt"), "notes.pdf");
    EXPECT_EQ(PdfFileName("/home/ann/README"), "README.pdf");
    // Only the folder part is dropped and the extension replaced; a name starting with a dot keeps
    // that dot and gains ".pdf", and an empty name becomes "Untitled.pdf".
    EXPECT_EQ(PdfFileName("/home/ann/.profile"), ".profile.pdf");
    EXPECT_EQ(PdfFileName(""), "Untitled.pdf");
}

}  // namespace
}  // namespace vell
