/*
 * Prepares printing of a page. PresetPrintChoice fills a print choice's starting values from the
 * printer and the page's selection. LayOutPageForPrinting copies a choice and the page's text,
 * split into lines, into the printer and prints it in one BeginDoc, WriteLines, EndDoc pass.
 * PdfFileName derives a PDF name from a page's file name.
 */
#include "app/PrintCommand.h"

#include "app/DisplayName.h"
#include "print/PagePrinter.h"
#include "text/LineBreaks.h"

namespace vell {

PrintChoice PresetPrintChoice(const TPagePrinter& printer, const TextControl& memo,
                              bool printSelectedText) {
    PrintChoice choice;
    choice.copies = printer.GetCopies();
    choice.collate = printer.GetCollate();
    // Selection is offered only when text is selected, and chosen only when the caller also asks
    // for it.
    choice.selectionOffered = memo.SelLength() != 0;
    choice.range =
        choice.selectionOffered && printSelectedText ? PrintRange::Selection : PrintRange::AllPages;
    return choice;
}

void LayOutPageForPrinting(TPagePrinter& printer, const TMemoProperties& page,
                           const PrintChoice& choice, PrintOutput output) {
    const TextControl& memo = *page.Memo;
    printer.SetCopies(choice.copies);
    printer.SetCollate(choice.collate);
    {
        // Scoped so the full text copy is freed before printing. The lines are copied into strings
        // because SplitLines' views point into `text`, which ends with the block.
        const std::string text =
            choice.range == PrintRange::Selection ? memo.SelText() : memo.Text();
        std::vector<std::string> lines;
        for (std::string_view line : SplitLines(text)) {
            lines.emplace_back(line);
        }
        printer.SetLines(std::move(lines));
    }
    if (choice.range == PrintRange::PageNums) {
        printer.SetPrintFromPage(choice.fromPage);
        printer.SetPrintToPage(choice.toPage);
    } else {
        // Every other range resets both page bounds to 0.
        printer.SetPrintFromPage(0);
        printer.SetPrintToPage(0);
    }
    printer.SetFileName(page.FileName);
    printer.SetTitle(DisplayName(page.FileName));
    printer.SetTabSize(static_cast<unsigned>(page.TabSize));
    printer.SetAlignment(memo.Alignment());
    // Progress is shown only when printing to the printer.
    printer.SetShowProgress(output == PrintOutput::Printer);
    printer.BeginDoc();
    printer.WriteLines(false);
    printer.EndDoc();
}

}  // namespace vell

namespace vell {

std::string PdfFileName(const std::string& fileName) {
    std::string name = DisplayName(fileName);
    const std::size_t dot = name.rfind('.');
    // dot > 0 keeps a name that only starts with a dot whole: ".profile" gives ".profile.pdf",
    // while "notes.txt" gives "notes.pdf".
    if (dot != std::string::npos && dot > 0) {
        name.erase(dot);
    }
    return name + ".pdf";
}

}  // namespace vell
