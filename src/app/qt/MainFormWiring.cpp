/*
 * Maps each Command value to a callable that runs the matching TMainForm handler.
 */
#include "app/qt/MainCode.h"

namespace vell {

// The dispatch table: the handler of every command. The switch names every command, so a
// new command without a line here does not compile (-Wswitch); a command whose handler
// is not built yet returns none, and its entries and buttons stay disabled.
std::function<void()> TMainForm::HandlerOf(Command command) {
    // Every case below returns, so the switch never falls through to the next group.
    switch (command) {
        // Pages and editing (MainFormPages.cpp)
        case Command::New:
            // Each lambda captures only the form pointer, so a returned function must not be
            // called after the form is destroyed.
            return [this] { New1Click(); };
        case Command::Close:
            return [this] { Close1Click(); };
        case Command::CloseAll:
            return [this] { CloseAll1Click(); };
        case Command::Undo:
            return [this] { Undo1Click(); };
        case Command::Redo:
            return [this] { Redo1Click(); };
        case Command::Cut:
            return [this] { Cut1Click(); };
        case Command::Copy:
            return [this] { Copy1Click(); };
        case Command::Paste:
            return [this] { Paste1Click(); };
        case Command::Delete:
            return [this] { Delete1Click(); };
        case Command::SelectAll:
            return [this] { SelectAll1Click(); };
        case Command::Exit:
            return [this] { Exit1Click(); };

        // Files (MainFormFiles.cpp)
        case Command::Open:
            return [this] { Open1Click(); };
        case Command::OpenFileAtCursor:
            // The handler name differs from the command name here; the mapping is by this line,
            // not by name.
            return [this] { OpenFile1Click(); };
        case Command::Save:
            return [this] { Save1Click(); };
        case Command::SaveAs:
            return [this] { SaveAs1Click(); };
        case Command::SaveAll:
            return [this] { SaveAll1Click(); };

        // Column and line tools (MainFormLines.cpp)
        case Command::CutColumns:
            return [this] { CutCol1Click(); };
        case Command::CopyColumns:
            return [this] { CopyCol1Click(); };
        case Command::PasteColumns:
            return [this] { PasteCol1Click(); };
        case Command::DeleteColumns:
            return [this] { DeleteCol1Click(); };
        case Command::Trim:
            return [this] { Trim1Click(); };
        case Command::ExpandTabs:
            return [this] { ExpandTabs1Click(); };
        case Command::Sort:
            return [this] { Sort1Click(); };
        case Command::BlockIndent:
        // BlockIndent falls through to BlockUnindent: both share one lambda, which copies command
        // so that IndentClick can tell the two apart.
        case Command::BlockUnindent:
            return [this, command] { IndentClick(command); };

        // Character and information tools, format (MainFormTools.cpp)
        case Command::ChangeCase:
            return [this] { ChangeCase1Click(); };
        case Command::InsertSymbol:
            return [this] { InsertSymbol1Click(); };
        case Command::ShortTimeDate:
            return [this] { ShortFormat1Click(); };
        case Command::LongTimeDate:
            return [this] { LongFormat1Click(); };
        case Command::Statistics:
            return [this] { Statistics1Click(); };
        case Command::GoToLine:
            return [this] { GoToLine1Click(); };
        case Command::WordWrap:
            return [this] { WordWrap1Click(); };
        case Command::AlignLeft:
            return [this] { Left1Click(); };
        case Command::AlignCenter:
            return [this] { Center1Click(); };
        case Command::AlignRight:
            return [this] { Right1Click(); };
        case Command::Font:
            return [this] { Font1Click(); };
        case Command::Tabs:
            return [this] { Tabs1Click(); };
        case Command::MovePage:
            return [this] { MovePage1Click(); };
        case Command::LineEndsCrLf:
            // The line-end and encoding commands have no handler of their own; each passes a fixed
            // value to the shared setter, e.g. LineEndsLf calls SetPageLineEnds with
            // LineEndStyle::Lf.
            return [this] { SetPageLineEnds(LineEndStyle::CrLf); };
        case Command::LineEndsLf:
            return [this] { SetPageLineEnds(LineEndStyle::Lf); };
        case Command::LineEndsCr:
            return [this] { SetPageLineEnds(LineEndStyle::Cr); };
        case Command::EncodingWindows1252:
            return [this] { SetPageEncoding(TextEncoding::Windows1252); };
        case Command::EncodingUtf8:
            return [this] { SetPageEncoding(TextEncoding::Utf8); };

        // Search (MainFormSearch.cpp)
        case Command::Find:
            return [this] { Find1Click(); };
        case Command::Replace:
            return [this] { Replace1Click(); };
        case Command::SearchAgain:
            return [this] { SearchAgain1Click(); };

        // Shell (MainFormShell.cpp)
        case Command::Run:
            return [this] { Run1Click(); };
        case Command::RunTextAtCursor:
            return [this] { RunTextAtCursor1Click(); };
        case Command::SendMail:
            return [this] { SendMail1Click(); };

        // Settings and options (MainFormSettings.cpp)
        case Command::Options:
            return [this] { Options1Click(); };

        // Printing (MainFormPrint.cpp)
        case Command::PageSetup:
            return [this] { PageSetup1Click(); };
        case Command::PrintPreview:
            // The three print commands share Print1Click and differ only in the PrintSender value:
            // Preview, Print1 or Button.
            return [this] { Print1Click(PrintSender::Preview); };
        case Command::Print:
            return [this] { Print1Click(PrintSender::Print1); };
        case Command::PrintNow:
            return [this] { Print1Click(PrintSender::Button); };
    }
    // Reached only by a value that matches no case label, such as an integer cast to Command. The
    // empty function returned is what callers test to leave a command disabled.
    return {};
}

}  // namespace vell
