#include "tools/WholeLinePass.h"

namespace vell {

void WholeLinePass(TextControl& control, const LinesTransform& transform) {
    if (control.SelLength() > 0) {
        control.ReplaceSelection(transform(control.SelText()));
    } else {
        control.SetText(transform(control.Text()));
    }
    control.SetModified(true);
}

}  // namespace vell
