#include "tools/WholeLinePass.h"

namespace vell {

void WholeLinePass(TextControl& control, const LinesTransform& transform) {
    // The source is let go before the write-back, so a big document is not held three
    // times over (source, result and the control's own copy).
    const bool selected = control.SelLength() > 0;
    std::string result;
    {
        const std::string source = selected ? control.SelText() : control.Text();
        result = transform(source);
    }
    if (selected)
        control.ReplaceSelection(result);
    else
        control.ChangeText(result);
    control.SetModified(true);
}

}  // namespace vell
