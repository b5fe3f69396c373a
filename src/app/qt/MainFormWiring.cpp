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

    // Files (MainFormFiles.cpp), recent documents, drops and editor input
    Wire("Open1Click", &TMainForm::Open1Click);
    Wire("OpenFile1Click", &TMainForm::OpenFile1Click);
    Wire("Save1Click", &TMainForm::Save1Click);
    Wire("SaveAs1Click", &TMainForm::SaveAs1Click);
    Wire("SaveAll1Click", &TMainForm::SaveAll1Click);
    WireDocuments();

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
    Wire("ChangeCase1Click", &TMainForm::ChangeCase1Click);
    Wire("InsertSymbol1Click", &TMainForm::InsertSymbol1Click);
    Wire("ShortFormat1Click", &TMainForm::ShortFormat1Click);
    Wire("LongFormat1Click", &TMainForm::LongFormat1Click);
    Wire("Statistics1Click", &TMainForm::Statistics1Click);
    Wire("GoToLine1Click", &TMainForm::GoToLine1Click);
    Wire("WordWrap1Click", &TMainForm::WordWrap1Click);
    Wire("Left1Click", &TMainForm::Left1Click);
    Wire("Center1Click", &TMainForm::Center1Click);
    Wire("Right1Click", &TMainForm::Right1Click);
    Wire("Font1Click", &TMainForm::Font1Click);
    Wire("Tabs1Click", &TMainForm::Tabs1Click);
    Wire("MovePage1Click", &TMainForm::MovePage1Click);

    // Search (MainFormSearch.cpp)
    Wire("Find1Click", &TMainForm::Find1Click);
    Wire("Replace1Click", &TMainForm::Replace1Click);
    Wire("SearchAgain1Click", &TMainForm::SearchAgain1Click);

    // Settings, options and shell (MainFormSettings.cpp)

    // Printing (MainFormPrint.cpp)
}

}  // namespace vell
