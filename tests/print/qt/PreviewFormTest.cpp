/*
 * Tests TPreviewForm, the preview window built around a TPagePrinter. LayOut records empty pages
 * and shows the preview. Buttons reads the enabled state of the page buttons and the page label.
 * The print callback given to the form only counts presses. The zoom test picks list entries or
 * types values, then waits for the zoom timer to rewrite the list text as a percent.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "print/qt/Preview.h"
#include "print/qt/QtPrintLocale.h"
#include "print/qt/QtPrinterDevice.h"

namespace vell {
namespace {

struct PreviewFormTest : ::testing::Test {
    QPrinter printer{QPrinter::HighResolution};
    QtPrinterDevice device{printer};
    QtPrintLocale locale;
    int prints = 0;
    // Declared after printer, device, locale and prints, so both the constructor and the lambda
    // find them ready.
    TPreviewForm form{device, locale, [this] { ++prints; }};

    PreviewFormTest() { printer.setOutputFormat(QPrinter::PdfFormat); }

    void LayOut(int pages) {
        form.Prn().BeginDoc();
        for (int p = 1; p < pages; ++p) {
            form.Prn().NewPage();
        }
        form.Prn().EndDoc();
        form.ShowPreview();
    }
    // Gives four digits, 1 for enabled, in the order first, previous, next, last, then the label.
    // On page 1 of 3 that is "0011 1 of 3".
    std::string Buttons() const {
        std::string s;
        for (const QToolButton* b : {form.btnFirst, form.btnPrev, form.btnNext, form.btnLast}) {
            s += b->isEnabled() ? '1' : '0';
        }
        return s + " " + form.lblPage->text().toStdString();
    }
};

TEST_F(PreviewFormTest, PageButtonsFollowThePage) {
    LayOut(3);
    EXPECT_EQ(Buttons(), "0011 1 of 3");
    form.btnNext->click();
    EXPECT_EQ(Buttons(), "1111 2 of 3");
    form.btnLast->click();
    EXPECT_EQ(Buttons(), "1100 3 of 3");
    form.btnPrev->click();
    form.btnPrev->click();
    EXPECT_EQ(Buttons(), "0011 1 of 3");
    form.btnPrint->click();
    EXPECT_EQ(prints, 1);

    form.close();
    EXPECT_EQ(form.Prn().GetPageCount(), 0) << "closing discards the pages";
    LayOut(1);
    // With a single page, all four buttons are disabled.
    EXPECT_EQ(Buttons(), "0000 1 of 1");
}

TEST_F(PreviewFormTest, ZoomEntriesAndTypedZoomShowThePercentAfterTheTimer) {
    LayOut(1);
    form.ZoomList->setCurrentIndex(7);
    form.ZoomListClick(7);  // "Whole Page", as chosen from the list
    const unsigned whole = form.Prn().GetZoomPercent();
    EXPECT_TRUE(form.ZoomTimer->isActive());
    // Waits longer than the zoom timer, so the list text has been rewritten as a percent.
    QTest::qWait(120);
    EXPECT_FALSE(form.ZoomTimer->isActive());
    EXPECT_EQ(form.ZoomList->currentText().toStdString(), std::to_string(whole) + "%");

    struct Case {
        const char* typed;
        unsigned zoom;
    };
    // 300 and 0 are rejected and leave the zoom at the last accepted 75, and a trailing % is
    // accepted. Typed values never become list entries.
    for (const Case& c : {Case{"75", 75}, Case{"300", 75}, Case{"0", 75}, Case{"75%", 75},
                          Case{"150", 150}, Case{"100", 100}}) {
        SCOPED_TRACE(c.typed);
        form.ZoomList->lineEdit()->clear();
        QTest::keyClicks(form.ZoomList, QString::fromLatin1(c.typed));
        QTest::keyClick(form.ZoomList, Qt::Key_Return);
        EXPECT_EQ(form.Prn().GetZoomPercent(), c.zoom);
        QTest::qWait(120);
        EXPECT_EQ(form.ZoomList->currentText().toStdString(), std::to_string(c.zoom) + "%");
        EXPECT_EQ(form.ZoomList->count(), 8) << "typed texts are not added to the list";
    }
    // Entry 0 of the list sets 200 percent.
    form.ZoomListClick(0);
    EXPECT_EQ(form.Prn().GetZoomPercent(), 200u);
}

}  // namespace
}  // namespace vell
