/*
 * Renders a two-line document in TPagePrinterView and inspects the pixels of the grabbed viewport.
 * The view paints a gradient that starts black, a centred white sheet and the text near the
 * sheet's top-left. Zooming past the view's size must bring up a scroll bar, and a centred zoom
 * must scroll horizontally.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPrinter>
#include <QScrollBar>

#include "print/qt/PagePrinterView.h"
#include "print/qt/QtPrintLocale.h"
#include "print/qt/QtPrinterDevice.h"

namespace vell {
namespace {

TEST(PagePrinterView, ShowsTheRecordedPageOnAWhiteSheet) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setResolution(600);
    QtPrinterDevice device(printer);
    QtPrintLocale locale;
    TPagePrinterView view(device, locale);
    view.resize(400, 500);
    view.show();
    TPagePrinter& prn = view.Printer();
    prn.SetLines({std::string(40, 'M'), "second line"});
    prn.BeginDoc();
    prn.WriteLines(false);
    prn.EndDoc();
    prn.ZoomToFit();
    EXPECT_GT(prn.GetZoomPercent(), 10u);
    EXPECT_LT(prn.GetZoomPercent(), 100u);

    const QImage image = view.viewport()->grab().toImage();
    EXPECT_EQ(image.pixelColor(2, 0), QColor(Qt::black)) << "the gradient starts black";
    // The sheet is centred; its middle is blank paper.
    const QPoint middle(image.width() / 2, image.height() / 2);
    EXPECT_EQ(image.pixelColor(middle), QColor(Qt::white));
    // The first text line leaves dark pixels near the sheet's top-left corner.
    const int pw = prn.GetPreviewPagePixelsH();
    const int ph = prn.GetPreviewPagePixelsV();
    // The sheet is centred, so its edges sit half the spare space in from the image edges. Only
    // the top eighth and left half of the sheet are scanned for pixels darker than mid-grey.
    const int left = (image.width() - pw) / 2;
    const int top = (image.height() - ph) / 2;
    int dark = 0;
    for (int y = top; y < top + ph / 8; ++y) {
        for (int x = left; x < left + pw / 2; ++x) {
            dark += image.pixelColor(x, y).lightness() < 128;
        }
    }
    EXPECT_GT(dark, 10);

    prn.SetZoomPercent(200);
    EXPECT_GT(view.verticalScrollBar()->maximum(), 0);
    prn.SetZoomLocation(TZoomLocation::zlCenter);
    prn.SetZoomPercent(150);
    EXPECT_GT(view.horizontalScrollBar()->value(), 0);
}

}  // namespace
}  // namespace vell
