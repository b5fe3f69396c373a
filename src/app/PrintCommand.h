#pragma once

#include <string>

#include "app/MemoProperties.h"

namespace vell {

class TPagePrinter;

enum class PrintRange { AllPages, Selection, PageNums };

/// The choices of the print dialog: how it is preset and what the user confirmed.
struct PrintChoice {
    unsigned copies = 1;
    bool collate = true;
    /// The dialog offers printing the selection.
    bool selectionOffered = false;
    PrintRange range = PrintRange::AllPages;
    unsigned fromPage = 1;
    unsigned toPage = 1;
};

/// The print dialog's preset for a page: copies and collation from the printer, the
/// selection offered only when there is one and chosen when `printSelectedText`.
PrintChoice PresetPrintChoice(const TPagePrinter& printer, const TextControl& memo,
                              bool printSelectedText);

enum class PrintOutput { Printer, Preview };

/// Lays the page's text (or its selection, when that is the range) out in `printer` with
/// the confirmed choice, ready for the preview or for Print.
void LayOutPageForPrinting(TPagePrinter& printer, const TMemoProperties& page,
                           const PrintChoice& choice, PrintOutput output);

}  // namespace vell

namespace vell {

/// The name a PDF of the page is first offered under: its own name with ".pdf".
std::string PdfFileName(const std::string& fileName);

}  // namespace vell
