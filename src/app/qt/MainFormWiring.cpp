#include "app/qt/MainCode.h"

namespace vell {

// Every handler named in the command table that exists is wired here, one line each;
// Wire connects all menu entries and tool buttons that name it and enables them.
void TMainForm::WireCommands() {
    // Pages and editing (MainFormPages.cpp)
    Wire("New1Click", &TMainForm::New1Click);
    Wire("Close1Click", &TMainForm::Close1Click);
    Wire("CloseAll1Click", &TMainForm::CloseAll1Click);
    Wire("Undo1Click", &TMainForm::Undo1Click);
    Wire("Cut1Click", &TMainForm::Cut1Click);
    Wire("Copy1Click", &TMainForm::Copy1Click);
    Wire("Paste1Click", &TMainForm::Paste1Click);
    Wire("Delete1Click", &TMainForm::Delete1Click);
    Wire("SelectAll1Click", &TMainForm::SelectAll1Click);

    // Start-up and shutdown (MainFormStartup.cpp)
    Wire("Exit1Click", &TMainForm::Exit1Click);

    // Files (MainFormFiles.cpp)

    // Column and line tools (MainFormLines.cpp)
    Wire("CutCol1Click", &TMainForm::CutCol1Click);
    Wire("CopyCol1Click", &TMainForm::CopyCol1Click);
    Wire("PasteCol1Click", &TMainForm::PasteCol1Click);
    Wire("DeleteCol1Click", &TMainForm::DeleteCol1Click);
    Wire("Trim1Click", &TMainForm::Trim1Click);
    Wire("ExpandTabs1Click", &TMainForm::ExpandTabs1Click);
    Wire("Sort1Click", &TMainForm::Sort1Click);
    Wire("IndentClick", &TMainForm::IndentClick);

    // Character and information tools (MainFormTools.cpp)

    // Search (MainFormSearch.cpp)
    Wire("Find1Click", &TMainForm::Find1Click);
    Wire("Replace1Click", &TMainForm::Replace1Click);
    Wire("SearchAgain1Click", &TMainForm::SearchAgain1Click);

    // Settings, options and shell (MainFormSettings.cpp)

    // Printing (MainFormPrint.cpp)
}

}  // namespace vell
