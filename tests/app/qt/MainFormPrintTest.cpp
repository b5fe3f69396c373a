/*
 * Prints and previews the current page from the main window, with the shared printer set to PDF
 * output so no real queue is used. A print asks for a PDF file name through the fake prompts,
 * proposing the page's name with a .pdf extension in its folder. The result is read back with
 * pdftotext to check each printed page. Other tests check that a cancelled print dialog or page
 * setup leaves the printer as it was. They also check that the preview lays out either the
 * selection or the whole text, depending on PrintSelectedText.
 */
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolButton>

#include "MainFormFixture.h"
#include "print/PagePrinter.h"
#include "print/qt/PgSetup.h"
#include "print/qt/Preview.h"

namespace vell::test {
namespace {

// Returns the PDF's text with pages separated by form feeds. The output is empty if pdftotext
// fails or does not finish within 30 seconds.
QString PdfText(const QString& pdf) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

class MainFormPrintTest : public MainFormTest {
protected:
    void SetUp() override {
        MainFormTest::SetUp();
        prompts.dialogs.clear();
        prompts.saveAnswers.clear();
        // Whatever queues the machine has, these tests print to PDF files.
        form->SharedPrinter().setOutputFormat(QPrinter::PdfFormat);
        // An empty output file name makes each print ask for a file.
        form->SharedPrinter().setOutputFileName(QString());
    }
    TextModel& Model() { return form->CurrentMemo()->Model(); }
    /// A named page of `lines` numbered lines.
    void NumberedPage(int lines) {
        // The path gives the save dialog a proposed name and folder; the file itself is never
        // read.
        form->NewPage("/home/ann/notes.txt");
        std::string text;
        for (int i = 1; i <= lines; ++i) {
            text += "Line " + std::to_string(i) + "\r\n";
        }
        Model().SetText(text);
    }
    QTemporaryDir dir;
};

TEST_F(MainFormPrintTest, TheButtonBarPrintAsksForAPdfFileAndPrintsEveryPage) {
    // The test is skipped without pdftotext, since its text is the only check of the output.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    }
    NumberedPage(80);
    TPagePrinter& prn = form->Prn();
    // With this header and footer, the page checks below find the file name, "Page n" and the full
    // path.
    prn.SetFriendlyHeader("&l&f&rPage &p");
    prn.SetFriendlyFooter("&c&F");
    const QString pdf = dir.filePath(QStringLiteral("out.pdf"));
    prompts.saveAnswers.push_back(pdf.toStdString());
    form->Button("btnPrint")->click();

    ASSERT_EQ(prompts.dialogs.size(), 1u);
    EXPECT_EQ(prompts.dialogs[0].fileName, "notes.pdf");
    EXPECT_EQ(prompts.dialogs[0].folder, "/home/ann");
    EXPECT_TRUE(prompts.shown.empty()) << prompts.shown[0].text;
    // 80 lines fill two pages at the default setup, and the printer's own page count must match
    // the PDF.
    const QStringList pages = PdfText(pdf).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    ASSERT_EQ(pages.size(), prn.GetPageCount());
    ASSERT_EQ(pages.size(), 2);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("notes.txt"))) << pages[0].toStdString();
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Page 1")));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("/home/ann/notes.txt")));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Line 1\n")) ||
                pages[0].contains(QStringLiteral("Line 1 ")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Page 2")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Line 80")));
    // The file name is cleared after the job, so the next print asks again.
    EXPECT_TRUE(form->SharedPrinter().outputFileName().isEmpty()) << "the next job asks again";

    // The folder is remembered; cancelling the file question prints nothing.
    prompts.saveAnswers.push_back(std::nullopt);
    form->Button("btnPrint")->click();
    ASSERT_EQ(prompts.dialogs.size(), 2u);
    // The second dialog proposes the folder chosen last time, and the cancel there prints nothing.
    EXPECT_EQ(prompts.dialogs[1].folder, dir.path().toStdString());
}

TEST_F(MainFormPrintTest, CancellingThePrintDialogChangesNothing) {
    NumberedPage(3);
    form->Prn().SetCopies(2);
    // Rejecting the print dialog leaves no laid-out pages, the copy count unchanged and no file
    // question.
    OnDialog<QPrintDialog>([](QPrintDialog& dialog) { dialog.reject(); });
    form->Action("Print1")->trigger();
    EXPECT_EQ(form->Prn().GetPageCount(), 0);
    EXPECT_EQ(form->Prn().GetCopies(), 2u);
    EXPECT_TRUE(prompts.dialogs.empty());
}

TEST_F(MainFormPrintTest, PreviewLaysOutTheSelectionOrTheWholeText) {
    NumberedPage(3);
    Model().SetSelStart(0);
    Model().SetSelLength(6);  // "Line 1"
    form->Action("PrintPreview1")->trigger();
    TPreviewForm& preview = form->PreviewForm();
    EXPECT_TRUE(preview.isVisible());
    EXPECT_EQ(form->Prn().GetLines(), (std::vector<std::string>{"Line 1"}));
    EXPECT_EQ(preview.lblPage->text(), QStringLiteral("1 of 1"));
    EXPECT_EQ(form->Prn().GetTitle(), "notes.txt");

    SetDocuments([](DocumentSettings& d) { d.PrintSelectedText = false; });
    // The button-bar preview with the option off lays out all three lines without asking for a
    // file.
    form->Button("btnPrntPreview")->click();
    EXPECT_EQ(form->Prn().GetLines().size(), 3u);
    EXPECT_TRUE(prompts.dialogs.empty()) << "a preview needs no file";
}

TEST_F(MainFormPrintTest, PageSetupAppliesOnOkAndRestoresTheOrientationOnCancel) {
    NumberedPage(300);
    form->Action("PrintPreview1")->trigger();
    // Zoom and a next-page step put the preview in a non-default state before page setup opens.
    form->PreviewForm().Prn().SetZoomPercent(75);
    form->PreviewForm().btnNext->click();
    ASSERT_TRUE(form->PreviewForm().isVisible());
    OnDialog<TPageDlg>([](TPageDlg& dialog) {
        dialog.chkLandscape->click();
        dialog.btnCancel->click();
    });
    form->Action("PageSetup1")->trigger();
    // Cancel restores portrait even though the box was clicked, and the preview stays open.
    EXPECT_EQ(form->Prn().GetOrientation(), TPrinterOrientation::poPortrait);
    EXPECT_TRUE(form->PreviewForm().isVisible()) << "a cancelled setup leaves the preview";

    OnDialog<TPageDlg>([](TPageDlg& dialog) {
        EXPECT_EQ(dialog.pnlPrintFont->text(), QStringLiteral("notes.txt"));
        dialog.chkLandscape->click();
        // Unchecking chkSelected clears PrintSelectedText in the document settings. OK applies the
        // orientation and header and closes the preview.
        dialog.chkSelected->click();
        dialog.edtHeader->setText(QStringLiteral("&f"));
        dialog.btnOK->click();
    });
    form->Action("PageSetup1")->trigger();
    EXPECT_EQ(form->Prn().GetOrientation(), TPrinterOrientation::poLandscape);
    EXPECT_EQ(form->Prn().GetFriendlyHeader(), "&f");
    EXPECT_FALSE(form->Documents().PrintSelectedText);
    EXPECT_FALSE(form->PreviewForm().isVisible()) << "a confirmed setup closes the preview";
    form->Action("PrintPreview1")->trigger();
    // 300 lines in landscape need 7 pages once previewed again.
    EXPECT_EQ(form->PreviewForm().lblPage->text(), QStringLiteral("1 of 7"));
}

}  // namespace
}  // namespace vell::test
