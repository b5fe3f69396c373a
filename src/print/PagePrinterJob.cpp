/*
 * Sends the recorded pages to the printer. Print resolves the page range, then walks copies and
 * pages in collated or uncollated order, calling SendPage for each one; SendPage checks for
 * cancellation, updates the progress dialog and draws the page. The dialog's cancel callback,
 * OnCancelPrinting, sets FCancelRequested, and the next SendPage turns that flag into an
 * ECancelPrinting that Print catches.
 */
#include <algorithm>

#include "print/PagePrinter.h"

namespace vell {

namespace {

// A message value that makes UpdateProgressDlg close the dialog instead of updating it.
constexpr const char* kFinish = "<FINISH>";

}  // namespace

// Returns false only on cancellation; other exceptions propagate after clean-up. A document with
// no pages returns true without starting a job.
bool TPagePrinter::Print() {
    if (GetPrinting()) {
        EndDoc();
    }
    const int count = GetPageCount();
    if (count == 0) {
        return true;
    }
    const unsigned pages = static_cast<unsigned>(count);
    // 0 means the first or last page, and values past the end are clamped: with 5 pages,
    // FPrintToPage 9 gives to = 5.
    const unsigned from = FPrintFromPage == 0 ? 1 : std::min(FPrintFromPage, pages);
    const unsigned to = FPrintToPage == 0 ? pages : std::min(FPrintToPage, pages);

    // Copies are made by sending the pages repeatedly, so the device makes one.
    const int deviceCopies = FPrinter.Copies();
    FPrinter.SetCopies(1);
    FCancelRequested = false;
    // The clean-up runs before a cancellation is handled, while the job is still open,
    // so the device keeps one copy after a cancelled job.
    auto cleanUp = [&] {
        UpdateProgressDlg(kFinish, 0, 0, 0);
        if (!FPrinter.Printing()) {
            FPrinter.SetCopies(deviceCopies);
        }
    };
    try {
        try {
            FPrinter.BeginDoc();
            const unsigned span = to - from + 1;
            // Collated prints copy by copy (1,2,3,1,2,3); uncollated prints page by page
            // (1,1,2,2,3,3).
            for (unsigned outer = 1; outer <= (FCollate ? FCopies : span); ++outer) {
                for (unsigned inner = 1; inner <= (FCollate ? span : FCopies); ++inner) {
                    const unsigned page = from + (FCollate ? inner : outer) - 1;
                    const unsigned copy = FCollate ? outer : inner;
                    // Only the final page of the final copy skips NewPage, so no blank page is
                    // added at the end.
                    SendPage(page, from, to, page == to && copy == FCopies);
                }
            }
            FPrinter.EndDoc();
        } catch (...) {
            cleanUp();
            throw;
        }
        cleanUp();
    } catch (const ECancelPrinting&) {
        // Abort discards the job, while EndDoc completes the pages sent so far.
        if (FPrinter.Printing()) {
            if (FAbortOnCancel) {
                FPrinter.Abort();
            } else {
                FPrinter.EndDoc();
            }
        }
        return false;
    }
    return true;
}

void TPagePrinter::SendPage(unsigned page, unsigned from, unsigned to, bool last) {
    // Processing messages lets a click on Cancel run OnCancelPrinting between pages.
    if (FShowProgress && FShowCancel && FProgressHost != nullptr) {
        FProgressHost->ProcessMessages();
    }
    if (FCancelRequested) {
        throw ECancelPrinting("Printing Cancelled");
    }
    UpdateProgressDlg(FProgressMessage, page, from, to);
    FPrinter.DrawPage(GetPages(static_cast<int>(page)));
    if (!last) {
        FPrinter.NewPage();
    }
}

void TPagePrinter::UpdateProgressDlg(const std::string& message, unsigned pageNum,
                                     unsigned fromPage, unsigned toPage) {
    // The dialog is created on first use; kFinish, disabled progress or a missing host closes and
    // releases it.
    if (FShowProgress && message != kFinish && FProgressHost != nullptr) {
        if (!FProgressDlg) {
            FProgressDlg = FProgressHost->CreateProgressDialog([this] { OnCancelPrinting(); });
            if (!FShowCancel) {
                FProgressDlg->HideCancel();
            }
        }
        FProgressDlg->ShowWithCaption(GetTitle());
        FProgressDlg->SetStatus(message.empty() ? "Sending Pages To Printer" : message);
        const unsigned span = toPage - fromPage + 1;
        // The maximum is copies × pages in range, and the bar steps once for each page sent.
        FProgressDlg->SetProgressMax(static_cast<int>(FCopies * span));
        FProgressDlg->StepIt();
        std::string label = "Page " + std::to_string(pageNum);
        // The total is shown only when the range starts at page 1, for example "Page 2 of 5 x 3
        // Copies".
        if (fromPage == 1) {
            label += " of " + std::to_string(span);
            if (FCopies > 1) {
                label += " x " + std::to_string(FCopies) + " Copies";
            }
        }
        FProgressDlg->SetPageNumber(label);
        FProgressDlg->RepaintNow();
    } else if (FProgressDlg) {
        FProgressDlg->CloseDialog();
        FProgressDlg.reset();
    }
}

void TPagePrinter::OnCancelPrinting() {
    FCancelRequested = true;
}

}  // namespace vell
