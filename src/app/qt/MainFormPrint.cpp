/*
 * Creates the printing objects on first use and runs the print, PDF, preview and page setup
 * commands. The first call that needs any of them goes through PreviewForm, which builds one
 * PrintParts: the shared QPrinter, its device, the locale, the preview window and the saver of the
 * preview's placement. Later calls reuse the same objects. PrintPage presets the choices from the
 * page printer, can run the print dialog, asks for a file when the printer writes PDF, lays the
 * page out, then previews or prints. The folder of the last PDF is remembered, and the next PDF is
 * offered there.
 */
#include <QDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <climits>

#include "app/DisplayName.h"
#include "app/PrintCommand.h"
#include "app/qt/MainCode.h"
#include "base/FileNames.h"
#include "base/qt/BusyCursor.h"
#include "base/qt/QtStrings.h"
#include "platform/Prompts.h"
#include "print/PrintSettings.h"
#include "print/qt/PgSetup.h"
#include "print/qt/Preview.h"
#include "print/qt/QtPrintLocale.h"
#include "print/qt/QtPrinterDevice.h"
#include "settings/qt/FormSave.h"
#include "text/qt/MemoControl.h"

namespace vell {

/// The printer object, its device and the preview window, made together and freed in
/// the reverse order: the preview's page printer measures through the device.
struct TMainForm::PrintParts {
    // HighResolution makes the printer work at the device's own resolution rather than the
    // screen's.
    QPrinter printer{QPrinter::HighResolution};
    QtPrinterDevice device{printer};
    QtPrintLocale locale{QLocale::system()};
    std::unique_ptr<TPreviewForm> preview;
    /// The preview's placement, kept in section "PreviewWin" by the settings.
    TFormSave* formSave = nullptr;
    /// Where the last PDF was saved; the next one is offered there.
    std::string pdfFolder;
};

// Defined here, where PrintParts is a complete type, so the owning pointer can delete it.
void TMainForm::PrintPartsDeleter::operator()(PrintParts* printing) const {
    delete printing;
}

void TMainForm::CreatePrinting() {
    printing_.reset(new PrintParts);
    // The preview's print action calls Print1Click as the Print command, which shows the print
    // dialog.
    printing_->preview = std::make_unique<TPreviewForm>(
        printing_->device, printing_->locale, [this] { Print1Click(PrintSender::Print1); });
    printing_->formSave = new TFormSave(printing_->preview.get(), services_.settings);
    printing_->formSave->RegSection = QStringLiteral("PreviewWin");
    // The preview starts at the built-in placement until SetPreviewPlacement applies a stored one.
    printing_->formSave->ApplyPlacement(kPreviewDefaults);
}

// The accessors below call this first, so printing_ exists before they use it.
TPreviewForm& TMainForm::PreviewForm() {
    if (!printing_) {
        CreatePrinting();
    }
    return *printing_->preview;
}

TPagePrinter& TMainForm::Prn() {
    return PreviewForm().Prn();
}

QPrinter& TMainForm::SharedPrinter() {
    // Called only so that printing_ exists.
    PreviewForm();
    return printing_->printer;
}

PrintSettings TMainForm::Printing() {
    return TakePrintSettings(Prn());
}

void TMainForm::SetPrinting(const PrintSettings& printing) {
    ApplyPrintSettings(printing, Prn());
}

WindowPlacement TMainForm::PreviewPlacement() {
    PreviewForm();
    return printing_->formSave->Placement();
}

void TMainForm::SetPreviewPlacement(const WindowPlacement& placement) {
    PreviewForm();
    printing_->formSave->ApplyPlacement(placement);
}

void TMainForm::Print1Click(PrintSender sender) {
    // Print1 shows the dialog; Preview skips the dialog and previews; any other sender prints at
    // once.
    PrintPage(ActivePage(), /*skipDialog=*/sender != PrintSender::Print1,
              /*preview=*/sender == PrintSender::Preview);
    UpdateStatus();
}

bool TMainForm::RunPrintDialog(PrintChoice& choice) {
    QPrinter& printer = SharedPrinter();
    printer.setCopyCount(static_cast<int>(choice.copies));
    printer.setCollateCopies(choice.collate);
    printer.setFromTo(1, 1);
    // The dialog offers a PDF file where the last one went.
    const bool toPdf = printer.outputFormat() == QPrinter::PdfFormat;
    // A name is proposed only for a PDF job that has no file yet and when a folder is remembered:
    // that folder plus the PDF name made from the page's file name.
    if (toPdf && printer.outputFileName().isEmpty() && !printing_->pdfFolder.empty()) {
        printer.setOutputFileName(FileNameToQString(printing_->pdfFolder + "/" +
                                                    PdfFileName(CurrentMemoProperties().FileName)));
    }
    QPrintDialog dialog(&printer, this);
    // Lets the range fields take any page number from 1 up.
    dialog.setMinMax(1, INT_MAX);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    dialog.setOption(QAbstractPrintDialog::PrintCollateCopies, true);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, choice.selectionOffered);
    dialog.setPrintRange(choice.range == PrintRange::Selection ? QAbstractPrintDialog::Selection
                                                               : QAbstractPrintDialog::AllPages);
    // On Cancel the PDF name is cleared, so a proposed name does not count as a chosen file later.
    if (dialog.exec() != QDialog::Accepted) {
        if (toPdf) {
            printer.setOutputFileName(QString());
        }
        return false;
    }
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        printing_->pdfFolder = ExtractFileDir(QStringToFileName(printer.outputFileName()));
    }
    // A copy count below 1 becomes 1.
    choice.copies = static_cast<unsigned>(std::max(1, printer.copyCount()));
    choice.collate = printer.collateCopies();
    switch (dialog.printRange()) {
        case QAbstractPrintDialog::Selection:
            choice.range = PrintRange::Selection;
            break;
        case QAbstractPrintDialog::PageRange:
            choice.range = PrintRange::PageNums;
            choice.fromPage = static_cast<unsigned>(std::max(1, dialog.fromPage()));
            // A to-page below the from-page is raised to it: from 5, to 3 prints page 5 only.
            choice.toPage = static_cast<unsigned>(std::max(dialog.fromPage(), dialog.toPage()));
            break;
        // Any other range counts as all pages.
        default:
            choice.range = PrintRange::AllPages;
            break;
    }
    return true;
}

// Returns false only when the save dialog is cancelled; returns true when no file is needed or one
// is already set.
bool TMainForm::ChoosePdfFile() {
    QPrinter& printer = SharedPrinter();
    // Without a printer queue the printer object writes PDF, and a PDF needs a file.
    if (printer.outputFormat() != QPrinter::PdfFormat || !printer.outputFileName().isEmpty()) {
        return true;
    }
    const std::string& documentName = CurrentMemoProperties().FileName;
    FileDialogRequest request;
    request.title = "Print To PDF File";
    // Offers the last PDF folder, or the document's own folder when none is remembered yet.
    request.folder =
        printing_->pdfFolder.empty() ? ExtractFileDir(documentName) : printing_->pdfFolder;
    request.fileName = PdfFileName(documentName);
    request.filters = "PDF files (*.pdf);;All files (*)";
    const std::optional<std::string> name = prompts().SaveFileName(request);
    if (!name) {
        return false;
    }
    printing_->pdfFolder = ExtractFileDir(*name);
    printer.setOutputFileName(FileNameToQString(*name));
    return true;
}

// skipDialog keeps the preset choices as they are; a preview asks for no file.
void TMainForm::PrintPage(QWidget* sheet, bool skipDialog, bool preview) {
    const TMemoProperties& page = GetMemoProperties(sheet);
    TPagePrinter& prn = Prn();
    PrintChoice choice = PresetPrintChoice(prn, *page.Memo, documents_.PrintSelectedText);
    if (!skipDialog && !RunPrintDialog(choice)) {
        return;
    }
    if (!preview && !ChoosePdfFile()) {
        return;
    }
    QPrinter& printer = SharedPrinter();
    // A file chosen for this job only: the next job asks again.
    const bool askedForFile = !preview && printer.outputFormat() == QPrinter::PdfFormat;
    // The guard clears the name on every way out of this function, after the preview or print call
    // has used it.
    auto forgetFile = ScopeGuard([&] {
        if (askedForFile) {
            printer.setOutputFileName(QString());
        }
    });
    {
        // The busy cursor lasts only while the page is laid out.
        auto busy = ShowBusyCursor();
        LayOutPageForPrinting(prn, page, choice,
                              preview ? PrintOutput::Preview : PrintOutput::Printer);
    }
    if (preview) {
        PreviewForm().ShowPreview();
    } else {
        prn.Print();
    }
}

void TMainForm::PageSetup1Click() {
    TPagePrinter& prn = Prn();
    // Saved so that Cancel can put it back.
    const TPrinterOrientation orientation = prn.GetOrientation();
    TPageDlg dialog(printing_->device, printing_->locale, this);
    dialog.Fill(TakePageSetup(prn, documents_.PrintSelectedText),
                Utf8ToQString(DisplayName(CurrentMemoProperties().FileName)));
    if (dialog.exec() == QDialog::Accepted) {
        // An open preview is closed, since its pages were laid out with the old setup.
        PreviewForm().close();
        const TPageSetup setup = dialog.Result();
        // The selected-text flag is kept in the document settings as well as on the printer.
        documents_.PrintSelectedText = setup.PrintSelectedText;
        ApplyPageSetup(setup, prn);
    } else {
        // The sample page turned the shared printer object.
        prn.SetOrientation(orientation);
    }
    UpdateStatus();
}

}  // namespace vell
