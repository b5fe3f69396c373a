/*
 * Drives the page setup dialog TPageDlg over a real QPrinter set to PDF output, so no physical
 * printer is involved. Fill loads a TPageSetup into the controls, and Result reads the controls
 * back. The dialog renders a sample page when shown and after each change. Its format menu inserts
 * codes into whichever of the header or footer fields was chosen last.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QPrinter>
#include <QTest>

#include "controls/qt/NumEdit.h"
#include "print/qt/PgSetup.h"
#include "print/qt/QtPrintLocale.h"
#include "print/qt/QtPrinterDevice.h"

namespace vell {
namespace {

struct PageDlgTest : ::testing::Test {
    QPrinter printer{QPrinter::HighResolution};
    QtPrinterDevice device{printer};
    QtPrintLocale locale;

    PageDlgTest() { printer.setOutputFormat(QPrinter::PdfFormat); }
};

// Fields left untouched come back as they were filled. A checked landscape box and an edited
// bottom margin show up in the next Result.
TEST_F(PageDlgTest, TheControlsReadBackWhatWasFilledAndChanged) {
    TPageDlg dialog(device, locale);
    TPageSetup setup;
    setup.PrintSelectedText = false;
    setup.FriendlyHeader = "&f";
    setup.MarginLeft = 0.5;
    setup.PageBorders = {TPageBorder::pbTop, TPageBorder::pbRight};
    setup.WordWrap = false;
    dialog.Fill(setup, QStringLiteral("notes.txt"));
    TPageSetup back = dialog.Result();
    EXPECT_FALSE(back.PrintSelectedText);
    EXPECT_EQ(back.FriendlyHeader, "&f");
    EXPECT_DOUBLE_EQ(back.MarginLeft, 0.5);
    EXPECT_EQ(back.PageBorders, setup.PageBorders);
    EXPECT_FALSE(back.WordWrap);
    EXPECT_EQ(back.Orientation, TPrinterOrientation::poPortrait);

    dialog.chkLandscape->setChecked(true);
    dialog.edtBottom->SetValue(2.25);
    EXPECT_EQ(dialog.Result().Orientation, TPrinterOrientation::poLandscape);
    EXPECT_DOUBLE_EQ(dialog.Result().MarginBottom, 2.25);
}

// RenderCount counts sample renders. UpdatePreview with nothing changed renders nothing new, while
// each click or finished header edit adds exactly one.
TEST_F(PageDlgTest, TheSampleIsRenderedAtShowingAndAfterEachChange) {
    TPageDlg dialog(device, locale);
    dialog.Fill(TPageSetup{}, QStringLiteral("Untitled"));
    dialog.show();
    EXPECT_EQ(dialog.RenderCount(), 1);
    EXPECT_GT(dialog.View().GetPageCount(), 0);
    dialog.UpdatePreview();
    EXPECT_EQ(dialog.RenderCount(), 1) << "nothing changed";
    dialog.chkWrapLines->click();
    EXPECT_EQ(dialog.RenderCount(), 2);
    dialog.chkLandscape->click();
    EXPECT_EQ(dialog.RenderCount(), 3);
    EXPECT_EQ(device.Orientation(), TPrinterOrientation::poLandscape)
        << "the sample turns the shared printer object";
    dialog.edtHeader->setText(QStringLiteral("&p"));
    Q_EMIT dialog.edtHeader->editingFinished();
    EXPECT_EQ(dialog.RenderCount(), 4);
    EXPECT_EQ(dialog.View().GetFriendlyHeader(), "&p");
}

// Code 5 replaces the selected X in the header. After the footer button, code 6 goes into the
// footer instead. An unknown code, 99, changes nothing.
TEST_F(PageDlgTest, AFormatCodeReplacesTheSelectionOfTheLastFieldChosen) {
    TPageDlg dialog(device, locale);
    dialog.edtHeader->setText(QStringLiteral("Page X"));
    dialog.edtHeader->setSelection(5, 1);
    dialog.FormatMenuClick(5);
    EXPECT_EQ(dialog.edtHeader->text(), QStringLiteral("Page &p"));
    dialog.btnFooterClick();
    dialog.FormatPopup->hide();
    dialog.FormatMenuClick(6);
    EXPECT_EQ(dialog.edtFooter->text(), QStringLiteral("&&"));
    dialog.FormatMenuClick(99);
    EXPECT_EQ(dialog.edtFooter->text(), QStringLiteral("&&"));
}

}  // namespace
}  // namespace vell
