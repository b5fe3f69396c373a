/*
 * Builds the four status-bar captions of one page from the text control's caret position,
 * selection length, text length and modified flag.
 */
#include "app/StatusTexts.h"

#include "text/CaretHelpers.h"

namespace vell {

StatusTexts MakeStatusTexts(const TextControl& memo, bool insertMode) {
    StatusTexts texts;
    const LineCol caret = GetCaretLineCol(memo);
    texts.position = std::to_string(caret.line) + " : " + std::to_string(caret.column);
    if (const std::size_t selected = memo.SelLength(); selected > 0)
        texts.position += " : " + std::to_string(selected);
    texts.size = std::to_string(memo.TextLength()) + " b";
    texts.modified = memo.Modified() ? "Modified" : "";
    texts.mode = insertMode ? "Insert" : "Overwrite";
    return texts;
}

}  // namespace vell
