/*
 * Opens files into tab pages and saves pages, serving the Open, Open-at-cursor, Save, Save As and
 * Save All commands. OpenFile always makes and activates a new page, then loads the file into it
 * in pieces. For a group file it also opens each member recursively, skipping any already open. A
 * lone untitled, unmodified page is replaced by the first file that loads. Saving goes through
 * SaveDocument with options taken from documents_, then retitles the tab and calls PageCtrlChange.
 */
#include <QTabWidget>

#include <exception>

#include "app/DisplayName.h"
#include "app/FileFilters.h"
#include "app/FileGroups.h"
#include "app/FileReading.h"
#include "app/qt/MainCode.h"
#include "base/CodePage.h"
#include "base/CurrentFolder.h"
#include "base/FileNames.h"
#include "base/qt/QtStrings.h"
#include "platform/Prompts.h"
#include "text/CaretHelpers.h"
#include "text/qt/MemoControl.h"

namespace vell {

QWidget* TMainForm::OpenFile(const std::string& fileName) {
    // The untitled start-up page gives way to the first file opened.
    QWidget* replaceable = nullptr;
    // Checked before NewPage adds a page, after which PageCount would be at least 2.
    if (PageCount() == 1) {
        const TMemoProperties& current = CurrentMemoProperties();
        if (current.FileName.empty() && !current.Memo->Modified())
            replaceable = ActivePage();
    }
    // The page is created and later activated whether or not the file can be read.
    QWidget* sheet = NewPage(fileName);

    if (!FileExists(fileName)) {
        prompts().Inform("Unable to open " + fileName);
    } else {
        try {
            // The untitled page closes only once the file is known to exist, and only if another
            // page remains.
            if (replaceable != nullptr && PageCount() > 1) {
                ClosePage(replaceable);
                ActivatePage(sheet);
            }
            TextModel& model = MemoOf(sheet)->Model();
            {
                // Read in pieces straight into the control: a large file is never held
                // twice. The file is closed before any group member is opened.
                DocumentFile file(fileName);
                model.LoadText(
                    [&file](char* buffer, std::size_t size) { return file.Read(buffer, size); });
            }
            model.SetTextLimit(0);
            if (IsGroupFile(fileName, documents_.UseFileGroups, documents_.FileGroupExt)) {
                // Read once, so every member resolves against the folder that was current when the
                // group file opened.
                const std::string current = CurrentFolder();
                // Members already shown in a page are skipped. Others go through a recursive
                // OpenFile, which can itself open nested groups.
                OpenGroupMembers(
                    model,
                    [&](const std::string& member) {
                        return ResolveGroupMember(member, fileName, current, &FileExists);
                    },
                    [this](const std::string& name) { return FindPageByFileName(name) != nullptr; },
                    [this](const std::string& name) { OpenFile(name); });
            }
            // Only a file that loaded without throwing joins the recent list.
            AddRecentDocument(TrimName(fileName), TellShell::Yes);
        } catch (const std::exception& error) {
            // Any std::exception from reading or from opening group members is reported, and the
            // new page stays.
            prompts().Inform("Unable to open " + fileName + "\n" + error.what());
        }
    }
    ActivatePage(sheet);
    return sheet;
}

SaveResult TMainForm::SavePage(QWidget* sheet, AskName askName) {
    TMemoProperties& properties = GetMemoProperties(sheet);
    const SaveOptions options{documents_.SaveWithLineBreaks, documents_.BackupFiles,
                              DialogFilters(documents_.FileTypes)};
    const SaveResult result =
        SaveDocument(*properties.Memo, properties.FileName, askName, options, prompts(),
                     [this](const std::string& name) { AddRecentDocument(name, TellShell::Yes); });
    // The tab is retitled whatever the result, from the FileName held after SaveDocument returns.
    PageCtrl->setTabText(PageCtrl->indexOf(sheet),
                         FileNameToQString(DisplayName(properties.FileName)));
    PageCtrlChange();
    return result;
}

QuerySaveResult TMainForm::QuerySavePage(QWidget* sheet) {
    const TMemoProperties& properties = GetMemoProperties(sheet);
    // When the user chooses to save, the page is saved under its stored name without asking for
    // one.
    return QuerySave(*properties.Memo, properties.FileName, prompts(),
                     [&] { return SavePage(sheet, AskName::No); });
}

void TMainForm::Open1Click() {
    // With OpenInPagesDir set, the dialog starts in the current page's folder rather than the last
    // folder used.
    if (documents_.OpenInPagesDir)
        openDialogFolder_ = ExtractFileDir(CurrentMemoProperties().FileName);
    FileDialogRequest request;
    request.title = "Open File";
    request.folder = openDialogFolder_;
    request.filters = DialogFilters(documents_.FileTypes);
    const std::vector<std::string> names = prompts().OpenFileNames(request, /*multiple=*/true);
    if (!names.empty()) {
        openDialogFolder_ = ExtractFileDir(names.back());
        ChangeCurrentFolder(openDialogFolder_);  // as the platform's dialogs do
    }
    for (const std::string& name : names)
        OpenFile(name);
    UpdateStatus();
}

void TMainForm::OpenFile1Click() {
    // Relative to the current folder, and made a full path as every page's name is.
    const std::string name = AbsoluteFileName(
        CodePageToUtf8(TextAtCursor(*CurrentMemoProperties().Memo, WordKind::NonBlank)),
        CurrentFolder());
    // Falls back to the Open dialog when the caret is on no name or the named file does not exist.
    if (name.empty() || !FileExists(name))
        Open1Click();
    else
        OpenFile(name);
    UpdateStatus();
}

void TMainForm::Save1Click() {
    SavePage(ActivePage(), AskName::No);
    UpdateStatus();
}

void TMainForm::SaveAs1Click() {
    SavePage(ActivePage(), AskName::Yes);
    UpdateStatus();
}

void TMainForm::SaveAll1Click() {
    // Pages are saved from last to first. Only a Cancelled result stops the rest; any other result
    // moves on.
    for (int i = PageCount() - 1; i >= 0; --i) {
        if (SavePage(Page(i), AskName::No) == SaveResult::Cancelled)
            break;
    }
    UpdateStatus();
}

}  // namespace vell
