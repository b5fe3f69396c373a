/*
 * Lays out 80 lines in TPagePrinter with 1-inch margins, a header and top and bottom borders. The
 * recorded pages are replayed into a PDF through QtPrinterDevice. The pdftotext tool then reads
 * the text back to check which lines landed on which page. The other tests check that
 * QtPrinterDevice measures text in printer pixels. They also check that QtPrintLocale formats the
 * long time and the decimal separator by locale.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "print/PagePrinter.h"
#include "print/qt/QtPrintLocale.h"
#include "print/qt/QtPrinterDevice.h"

namespace vell {
namespace {

// Runs pdftotext in layout mode, writing to standard output, and waits at most 30 seconds.
// Whatever output there is comes back, even if the tool failed or timed out.
QString PdfText(const QString& pdf) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

TEST(PdfOutput, RecordedPagesReplayIntoAPdfWithTheirText) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    }
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("out.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setPageSize(QPageSize(QPageSize::Letter));
    printer.setResolution(600);
    QtPrinterDevice device(printer);
    QtPrintLocale locale(QLocale(QLocale::English, QLocale::UnitedStates));
    TPagePrinter prn(device, locale);
    prn.SetMarginTop(1);
    prn.SetMarginBottom(1);
    prn.SetMarginLeft(1);
    prn.SetMarginRight(1);
    prn.SetFileName("/home/ann/notes.txt");
    prn.SetFriendlyHeader("&lPage &p&r&f");
    prn.SetPageBorders({TPageBorder::pbTop, TPageBorder::pbBottom});
    std::vector<std::string> lines;
    for (int i = 1; i <= 80; ++i) {
        // The non-ASCII bytes in each line check that such text survives the replay into the PDF.
        lines.push_back("Line " + std::to_string(i) + " caf\xE9 na\xEFve");
    }
    prn.SetLines(lines);
    prn.BeginDoc();
    prn.WriteLines(false);
    prn.EndDoc();
    ASSERT_EQ(prn.GetPageCount(), 2) << "65 lines of 10 points fit in 9 inches";

    // The pages are sent straight through the device here, not through Print, with a NewPage
    // before every page after the first.
    device.BeginDoc();
    for (int p = 1; p <= prn.GetPageCount(); ++p) {
        if (p > 1) {
            device.NewPage();
        }
        device.DrawPage(prn.GetPages(p));
    }
    device.EndDoc();

    const QString text = PdfText(pdf);
    // pdftotext separates pages with form feeds. Empty pieces are dropped so that the indices
    // match page numbers.
    const QStringList pages = text.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    ASSERT_GE(pages.size(), 2) << text.toStdString();
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Page 1"))) << pages[0].toStdString();
    EXPECT_TRUE(pages[0].contains(QStringLiteral("notes.txt")));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Line 1 caf\u00E9 na\u00EFve")));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Line 65 ")));
    EXPECT_FALSE(pages[0].contains(QStringLiteral("Line 66 ")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Page 2")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Line 80 ")));
}

TEST(QtPrinterDevice, MeasuresAtPrinterResolution) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setResolution(600);
    QtPrinterDevice device(printer);
    EXPECT_EQ(device.LogPixelsX(), 600);
    TPrintFont font;
    font.PixelsPerInch = 600;  // 83 pixels high
    const int one = device.TextWidth(font, "M");
    EXPECT_GT(one, 30);
    // Widths add up almost linearly: 100 Ms measure within 100 pixels of 100 times one M. An empty
    // string measures 0.
    EXPECT_NEAR(device.TextWidth(font, std::string(100, 'M')), 100 * one, 100);
    EXPECT_EQ(device.TextWidth(font, ""), 0);
    device.SetOrientation(TPrinterOrientation::poLandscape);
    EXPECT_GT(device.PhysicalWidth(), device.PhysicalHeight());
    EXPECT_EQ(device.Orientation(), TPrinterOrientation::poLandscape);
}

TEST(QtPrintLocale, LongTimeCarriesNoZone) {
    QtPrintLocale locale(QLocale(QLocale::English, QLocale::UnitedStates));
    const QString time = QString::fromStdString(locale.DateTimeText(TDateTimeText::LongTime));
    // The long time must end in AM or PM with nothing after it, so no time zone text is allowed.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{1,2}:\\d\\d:\\d\\d\\s?[AP]M$"))
                    .match(time)
                    .hasMatch())
        << time.toStdString();
    EXPECT_EQ(locale.DecimalSeparator(), '.');
    EXPECT_EQ(QtPrintLocale(QLocale(QLocale::German, QLocale::Germany)).DecimalSeparator(), ',');
}

}  // namespace
}  // namespace vell
