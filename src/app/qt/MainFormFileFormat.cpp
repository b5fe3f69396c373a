#include "app/FileFormat.h"
#include "app/qt/MainCode.h"

namespace vell {

// The Format menu's Line Ends and Encoding: only what the page's file will be changes,
// never the text held, so the page has changes to save but nothing to undo.

void TMainForm::SetPageLineEnds(LineEndStyle style) {
    TMemoProperties& page = CurrentMemoProperties();
    if (ChangeLineEnds(page.Format, style))
        page.Memo->SetModified(true);
    UpdateStatus();
}

void TMainForm::SetPageEncoding(TextEncoding encoding) {
    TMemoProperties& page = CurrentMemoProperties();
    if (ChangeEncoding(page.Format, encoding))
        page.Memo->SetModified(true);
    UpdateStatus();
}

}  // namespace vell
