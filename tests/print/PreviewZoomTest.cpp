/*
 * Checks how typed zoom text is parsed and how the zoom menu entries set a percent or fit the page
 * in the preview window.
 */
#include <gtest/gtest.h>

#include "PrintFakes.h"
#include "print/PreviewZoom.h"

namespace vell {
namespace {

TEST(PreviewZoom, ATypedZoomIsAnIntegerFromOneTo200) {
    struct Case {
        const char* text;
        unsigned zoom;
    };
    // Only a whole number from 1 to 200 is accepted, with surrounding blanks allowed. Anything
    // else, including overflow, returns the fallback 40.
    for (const Case& c : {Case{"75", 75}, Case{" 200 ", 200}, Case{"1", 1}, Case{"300", 40},
                          Case{"0", 40}, Case{"-5", 40}, Case{"75%", 40}, Case{"", 40},
                          Case{"7.5", 40}, Case{"99999999999999999999", 40}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TypedZoom(c.text, 40), c.zoom);
    }
    EXPECT_EQ(ZoomText(75), "75%");
}

TEST(PreviewZoom, TheEntriesSetPercentsOrFitThePage) {
    test::FakePrinterDevice device;
    test::FakePrintLocale locale;
    test::FakePreviewSurface surface;
    TPagePrinter prn(device, locale);
    prn.SetPreviewSurface(&surface);
    ApplyZoomItem(prn, 1);
    EXPECT_EQ(prn.GetZoomPercent(), 150u);
    ApplyZoomItem(prn, 4);
    EXPECT_EQ(prn.GetZoomPercent(), 25u);
    // Entry 7's fitted zoom is the baseline that entry 5 must exceed.
    ApplyZoomItem(prn, 7);
    const unsigned whole = prn.GetZoomPercent();
    ApplyZoomItem(prn, 5);
    EXPECT_GT(prn.GetZoomPercent(), whole) << "a Letter page is taller than wide";
    prn.SetPreviewSurface(nullptr);
}

}  // namespace
}  // namespace vell
