/*
 * Holds the descriptions of control codes 1 to 31 for the symbol dialog, and inserts one chosen
 * character into a text control the way typing would.
 */
#include "tools/SymbolTable.h"

#include <string>

namespace vell {

// The array is a function-local constexpr, so the entries last for the whole program and callers
// may keep the returned views.
const std::array<std::string_view, 31>& ControlCharacterEntries() {
    static constexpr std::array<std::string_view, 31> kEntries = {
        "1     Start of heading (SQH) [Ctrl-A]",
        "2     Start of text (STX) [Ctrl-B]",
        "3     End of text (ETX) [Ctrl-C]",
        "4     End of trans. (EOT) [Ctrl-D]",
        "5     Enquiry (ENQ) [Ctrl-E]",
        "6     Acknowledge (ACK) [Ctrl-F]",
        "7     Bell (BEL) [Ctrl-G]",
        "8     Backspace  (BS) [Ctrl-H]",
        "9     Horz. tab  (HT) [Ctrl-I]",
        "10    New line  (LF) [Ctrl-J]",
        "11    Vert. tab  (VT) [Ctrl-K]",
        "12    Form feed  (FF) [Ctrl-L]",
        "13    Carriage return  (CR) [Ctrl-M]",
        "14    Shift out  (SO) [Ctrl-N]",
        "15    Shift in  (SI) [Ctrl-O]",
        "16    Data link esc. (DLE) [Ctrl-P]",
        "17    Dev. control 1 (DC1) [Ctrl-Q]",
        "18    Dev. control 2 (DC2) [Ctrl-R]",
        "19    Dev. control 3 (DC3) [Ctrl-S]",
        "20    Dev. control 4 (DC4) [Ctrl-T]",
        "21    Neg. Acknowledge (NAK) [Ctrl-U]",
        "22    Sync. idle (SYN) [Ctrl-V]",
        "23    End of trans. block (ETB) [Ctrl-W]",
        "24    Cancel (CAN) [Ctrl-X]",
        "25    End of medium  (EM) [Ctrl-Y]",
        "26    Substitute (SUB) [Ctrl-Z]",
        "27    Escape (ESC) [Escape]",
        "28    File separator  (FS) [      ]",
        "29    Group separator  (GS) [      ]",
        "30    Record separator  (RS) [      ]",
        "31    Unit separator (US) [      ]",
    };
    return kEntries;
}

void InsertSymbol(TextControl& memo, unsigned char code, bool insertMode) {
    // In insert mode, or with text selected, the selection is not widened: the character simply
    // replaces it, and an empty selection means a plain insert.
    if (!insertMode && memo.SelLength() == 0) {
        const std::size_t caret = memo.SelStart();
        // Replacing only the CR of a CR LF pair would leave a lone LF behind.
        const std::string next = memo.TextRange(caret, 1);
        if (!next.empty() && next != "\r")
            memo.SetSelLength(1);
    }
    // The code goes in as a single byte of the control's text.
    memo.ReplaceSelection(std::string(1, static_cast<char>(code)));
}

}  // namespace vell
