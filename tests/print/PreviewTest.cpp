/*
 * Checks gradient filling and the page printer's on-screen preview: recorded pages, the painted
 * shadow, sheet and margins, scroll positions and zoom to fit. The fake window runs at 96 dpi
 * against a 600 dpi printer. So at 100% zoom the 8.5 by 11 in sheet shows as 816 by 1056 screen
 * pixels.
 */
#include <gtest/gtest.h>

#include "PrintFakes.h"

namespace vell {
namespace {

using test::FakePreviewCanvas;
using test::FakePreviewSurface;
using test::FakePrinterDevice;
using test::FakePrintLocale;

TEST(FillGradient, RunsFromTheBeginToTheEndColour) {
    FakePreviewCanvas canvas;
    // Rows 20 to 22 get one fill each. The middle row is halfway between the two colours with the
    // fraction dropped, so 51/2 gives 25.
    FillGradient(canvas, {10, 20, 30, 23}, RGBColor(0, 0, 0), RGBColor(200, 100, 51),
                 TGradientOrientation::goVertical);
    ASSERT_EQ(canvas.fills.size(), 3u);
    EXPECT_EQ(canvas.fills[0].rect, (TRect{10, 20, 30, 21}));
    EXPECT_EQ(canvas.fills[0].color, RGBColor(0, 0, 0));
    EXPECT_EQ(canvas.fills[1].color, RGBColor(100, 50, 25));
    EXPECT_EQ(canvas.fills[2].rect, (TRect{10, 22, 30, 23}));
    EXPECT_EQ(canvas.fills[2].color, RGBColor(200, 100, 51));

    FakePreviewCanvas columns;
    FillGradient(columns, {0, 0, 2, 5}, clWhite, clBlack, TGradientOrientation::goHorizontal);
    ASSERT_EQ(columns.fills.size(), 2u);
    EXPECT_EQ(columns.fills[1].rect, (TRect{1, 0, 2, 5}));

    // A band only one row high draws nothing.
    FakePreviewCanvas flat;
    FillGradient(flat, {0, 0, 50, 1}, clWhite, clBlack, TGradientOrientation::goVertical);
    EXPECT_TRUE(flat.fills.empty());
}

struct PreviewTest : ::testing::Test {
    FakePrinterDevice device;  // 600 dpi Letter, 0.25 in offsets
    FakePrintLocale locale;
    FakePreviewSurface surface;  // 96 dpi, 800 x 600
};

// BeginDoc opens page 1 and each NewPage adds one. Each page spans from the printable origin to
// the far paper edge: 5100 − 150 = 4950 by 6600 − 150 = 6450.
TEST_F(PreviewTest, PagesAreRecordedFromThePrintableOrigin) {
    TPagePrinter prn(device, locale);
    prn.BeginDoc();
    prn.NewPage();
    prn.NewPage();
    prn.EndDoc();
    ASSERT_EQ(prn.GetPageCount(), 3);
    EXPECT_EQ(prn.GetPages(1).Width(), 4950);
    EXPECT_EQ(prn.GetPages(1).Height(), 6450);
    // An out-of-range number throws and leaves the current page unchanged.
    try {
        prn.SetPageNumber(4);
        FAIL() << "no error";
    } catch (const EPagePrinter& e) {
        EXPECT_STREQ(e.what(), "PageNumber must be between 1 and 3");
    }
    EXPECT_EQ(prn.GetPageNumber(), 1u);
    prn.SetPageNumber(3);
    EXPECT_EQ(prn.GetPageNumber(), 3u);
    prn.Clear();
    EXPECT_EQ(prn.GetPageCount(), 0);
    prn.SetPageNumber(2);
    EXPECT_EQ(prn.GetPageNumber(), 0u) << "no pages: no error";
}

// On a 1000 by 1100 client the 816 by 1056 sheet is centred at (92, 22). The shadow strips sit 5
// pixels right and down. The dotted margin frame lies 96 pixels (1 in) inside on the left and 24
// (0.25 in) elsewhere. The page is stretched to 4950×96/600 = 792 by 1032.
TEST_F(PreviewTest, PaintsShadowSheetPageAndMargins) {
    TPagePrinter prn(device, locale);
    prn.SetPreviewSurface(&surface);
    prn.SetMarginLeft(1);
    prn.SetZoomPercent(100);  // 816 x 1056 screen pixels
    prn.SetColor(RGBColor(10, 20, 30));
    prn.BeginDoc();
    prn.EndDoc();
    FakePreviewCanvas canvas;
    prn.PaintPreview(canvas, 1000, 1100);
    EXPECT_EQ(canvas.fills.size(), 1100u);
    EXPECT_EQ(canvas.fills.back().color, RGBColor(10, 20, 30));
    ASSERT_EQ(canvas.rectangles.size(), 4u);
    EXPECT_EQ(canvas.rectangles[0].rect, (TRect{908, 27, 913, 1083}));   // right strip
    EXPECT_EQ(canvas.rectangles[1].rect, (TRect{97, 1078, 908, 1083}));  // bottom strip
    EXPECT_EQ(canvas.rectangles[1].brush, clBtnShadow);
    EXPECT_EQ(canvas.rectangles[2].rect, (TRect{92, 22, 908, 1078}));  // the sheet
    EXPECT_EQ(canvas.rectangles[2].brush, clWhite);
    EXPECT_EQ(canvas.rectangles[3].rect, (TRect{188, 46, 884, 1054}));  // margins
    EXPECT_EQ(canvas.rectangles[3].style, TPenStyle::psDot);
    EXPECT_FALSE(canvas.rectangles[3].brush);
    ASSERT_EQ(canvas.stretched.size(), 1u);
    EXPECT_EQ(canvas.stretched[0], (TRect{117, 47, 909, 1079}));
    prn.SetPreviewSurface(nullptr);
}

TEST_F(PreviewTest, NoShadowNoGradientNoPage) {
    TPagePrinter prn(device, locale);
    prn.SetPreviewSurface(&surface);
    prn.SetShadowOffset(0);
    prn.SetGradientBackground(false);
    prn.SetShowMargins(false);
    // The scroll ranges are the page size plus 2 pixels once the shadow is gone.
    EXPECT_EQ(surface.hRange, prn.GetPreviewPagePixelsH() + 2);
    EXPECT_EQ(surface.vRange, prn.GetPreviewPagePixelsV() + 2);
    FakePreviewCanvas canvas;
    prn.PaintPreview(canvas, 300, 300);
    EXPECT_TRUE(canvas.fills.empty());
    EXPECT_EQ(canvas.rectangles.size(), 1u) << "the sheet alone";
    EXPECT_TRUE(canvas.stretched.empty()) << "page number 0 shows no page";
    prn.SetPreviewSurface(nullptr);
}

// At 100% zoom the ranges are 828 and 1068. Centring gives (828 − 800)/2 = 14 and (1068 − 600)/2 =
// 234. A top or left location records position 1 and then 0.
TEST_F(PreviewTest, ZoomLocationsSetTheScrollPositions) {
    TPagePrinter prn(device, locale);
    prn.SetPreviewSurface(&surface);
    prn.SetZoomPercent(100);  // ranges 816 + 12 = 828 and 1068
    surface.hPositions.clear();
    surface.vPositions.clear();
    prn.SetZoomLocation(TZoomLocation::zlCenter);
    prn.UpdatePagePreviewSize();
    EXPECT_EQ(surface.hPositions, (std::vector<int>{14}));
    EXPECT_EQ(surface.vPositions, (std::vector<int>{234}));
    prn.SetZoomLocation(TZoomLocation::zlTopCenter);
    prn.UpdatePagePreviewSize();
    EXPECT_EQ(surface.vPositions, (std::vector<int>{234, 1, 0}));
    prn.SetZoomLocation(TZoomLocation::zlTopLeft);
    prn.UpdatePagePreviewSize();
    EXPECT_EQ(surface.hPositions, (std::vector<int>{14, 14, 1, 0}));
    prn.SetPreviewSurface(nullptr);
}

// 6.25 is 600/96, the printer pixels per screen pixel. The 17 pixel scroll bar and the 12 pixels
// of range added around the page come off the client size first.
TEST_F(PreviewTest, ZoomToFitChoosesTheTighterSide) {
    TPagePrinter prn(device, locale);
    prn.SetPreviewSurface(&surface);
    surface.clientWidth = 1000;  // wide window: the height decides
    surface.clientHeight = 500;
    prn.ZoomToFit();
    // (500 - 17 - 12) x 6.25 / 6600 x 100, fraction dropped.
    EXPECT_EQ(prn.GetZoomPercent(), 44u);
    surface.clientWidth = 400;  // tall narrow window: the width decides
    surface.clientHeight = 2000;
    prn.ZoomToFit();
    EXPECT_EQ(prn.GetZoomPercent(), 45u);  // (400 - 17 - 12) x 6.25 / 5100 x 100
    surface.clientWidth = 10;              // smaller than a scroll bar: clamped, never negative
    prn.ZoomToWidth();
    EXPECT_EQ(prn.GetZoomPercent(), 1u);
    prn.SetPreviewSurface(nullptr);
}

// Without a printer, the fallback 8.5 by 11 in sheet still gives 816 by 1056 at 100%.
TEST_F(PreviewTest, WithoutPrinterThePreviewUsesTheFallbackSheet) {
    device.present = false;
    TPagePrinter prn(device, locale);
    prn.SetPreviewSurface(&surface);
    prn.SetZoomPercent(100);
    EXPECT_DOUBLE_EQ(prn.GetScaleFactor(true), 1.0);
    EXPECT_EQ(prn.GetPreviewPagePixelsH(), 816);
    EXPECT_EQ(prn.GetPreviewPagePixelsV(), 1056);
    prn.SetPreviewSurface(nullptr);
}

}  // namespace
}  // namespace vell
