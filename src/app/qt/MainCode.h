#pragma once

#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/Command.h"
#include "app/EditorInput.h"
#include "app/EditorSettings.h"
#include "app/MemoProperties.h"
#include "app/PageSaving.h"
#include "app/RecentDocuments.h"
#include "app/RecoveryJournal.h"
#include "print/PrintSettings.h"
#include "search/FindOptions.h"
#include "settings/WindowPlacement.h"
#include "text/CaretHelpers.h"
#include "text/RefusedInput.h"

class QAction;
class QPrinter;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTabWidget;
class QToolButton;

namespace vell {

class Clipboard;
class MemoControl;
class Prompts;
class SettingsStore;
class Shell;
class TFormSave;
struct MenuEntry;
class TPagePrinter;
class TPreviewForm;
struct PrintChoice;
struct MemoCharEvent;
struct MemoKeyEvent;
struct MemoMouseEvent;

/// The desktop services the main window works through; tests hand in fakes.
struct MainFormServices {
    Prompts* prompts = nullptr;
    Clipboard* clipboard = nullptr;
    Shell* shell = nullptr;             ///< none: nothing is handed to the desktop
    SettingsStore* settings = nullptr;  ///< none: the recent list is not kept
    /// Where unsaved pages are journaled against a crash; empty: they are not.
    std::string recoveryFolder = {};
};

/// The main window: Start button, tool buttons, status bar and one tab page per document.
///
/// The window only wires commands to logic. Its implementation is split by concern:
/// MainFormLayout.cpp (controls), MainFormMenus.cpp (menus, buttons, command states),
/// MainFormWiring.cpp (the handler of each command), MainFormPages.cpp (pages and edit
/// commands), MainFormStatus.cpp (status bar, text control events), MainFormStartup.cpp
/// (show, command line, closing) and MainFormFiles.cpp (opening files, the save
/// question). Each later subsystem adds its handlers in a file of its own, declares them
/// in its section below and returns them from HandlerOf; commands without a handler stay
/// disabled.
class TMainForm : public QWidget {
    Q_OBJECT
public:
    explicit TMainForm(const MainFormServices& services, QWidget* parent = nullptr);
    ~TMainForm() override;

    /// The file names given on the command line, opened when the window is first shown.
    void SetCommandLine(std::vector<std::string> arguments);

    // ---- Settings, read and written whole ----
    const PageDefaults& NewPageDefaults() const { return pageDefaults_; }
    void SetNewPageDefaults(const PageDefaults& defaults) { pageDefaults_ = defaults; }
    const DocumentSettings& Documents() const { return documents_; }
    void SetDocuments(const DocumentSettings& documents) { documents_ = documents; }
    const ToolSettings& Tools() const { return tools_; }
    void SetTools(const ToolSettings& tools) { tools_ = tools; }
    const ViewSettings& View() const { return view_; }
    /// Takes effect at once on every page, the tabs and the status bar.
    void SetView(const ViewSettings& view);
    /// The find and replace options.
    const FindOptions& FindSettings() const { return findSettings_; }
    void SetFindSettings(const FindOptions& options) { findSettings_ = options; }
    /// Page setup and print choices; the page printer takes them over.
    /// The page printer's settings, read from and given to the preview window's Prn.
    PrintSettings Printing();
    void SetPrinting(const PrintSettings& printing);
    /// The print preview window's placement, kept in section "PreviewWin".
    WindowPlacement PreviewPlacement();
    void SetPreviewPlacement(const WindowPlacement& placement);
    /// Whether the machine-wide settings leave the mail interface installed (only an
    /// "Installed" value of "0" says it is not); read with the settings.
    bool MailInstalled() const { return mailInstalled_; }

    // ---- Commands (MainFormMenus.cpp, MainFormWiring.cpp) ----
    /// Runs the command's handler, as its menu entry, shortcut or button does; nothing
    /// when it has none.
    void RunCommand(Command command);
    bool IsWired(Command command) const;
    /// Brings every entry and button to the state CommandStates gives.
    void UpdateCommandStates();
    void StartBtnClick();
    /// Opens the editor pop-up menu at `globalPos`.
    void EditorMenuPopup(const QPoint& globalPos);
    /// The Start menu and editor menu entries and their submenus' entries, by control
    /// name ("Open1", "Undo2", "File1").
    QAction* Action(const std::string& name) const;
    QToolButton* Button(const std::string& name) const;
    /// "StartMenu", "EditorMenu", or a submenu by its entry's name ("Documents").
    QMenu* Menu(const std::string& name) const;

    // ---- Pages (MainFormPages.cpp) ----
    /// Appends a page carrying `fileName` (empty: untitled), activates it; reads no file.
    QWidget* NewPage(const std::string& fileName);
    /// Throws when `sheet` is null or carries no record.
    TMemoProperties& GetMemoProperties(QWidget* sheet);
    /// The active page's record; creates an untitled page first when there is none.
    TMemoProperties& CurrentMemoProperties();
    MemoControl* CurrentMemo();
    MemoControl* MemoOf(QWidget* sheet);
    /// First page whose name equals `fileName` ignoring letter case; no path normalising.
    QWidget* FindPageByFileName(const std::string& fileName);
    /// Closes the page without asking; the page set never becomes empty.
    void ClosePage(QWidget* sheet);
    /// Page activation: status, focus, window caption and application title.
    void PageCtrlChange();
    int PageCount() const;
    QWidget* Page(int index) const;
    QWidget* ActivePage() const;
    bool IsPageVisible(int index) const;
    /// Makes `sheet` the active page and runs PageCtrlChange.
    void ActivatePage(QWidget* sheet);

    void New1Click();
    void Close1Click();
    void CloseAll1Click();
    void Undo1Click();
    void Redo1Click();
    void Cut1Click();
    void Copy1Click();
    void Paste1Click();
    void Delete1Click();
    void SelectAll1Click();

    // ---- Status bar and text control events (MainFormStatus.cpp, MainFormInput.cpp) ----
    void UpdateStatus();
    void MemoChange();
    void MemoClick();
    void MemoDblClick();
    void MemoKeyDown(MemoKeyEvent& event);
    void MemoKeyPress(MemoCharEvent& event);
    void MemoKeyUp(MemoKeyEvent& event);
    void MemoMouseDown(const MemoMouseEvent& event);
    void MemoMouseUp(const MemoMouseEvent& event);
    /// The insert/overwrite toggle, as the Insert key released alone.
    void pnlInsertDblClick();
    /// Shows `text` in the status bar until the text changes or another page is shown.
    void ShowNotice(const std::string& text);
    /// The notice shown now; empty when none.
    std::string Notice() const;
    /// A character or text the code page cannot hold was refused by a text control.
    void MemoInputRefused(const RefusedInput& refused);

    // ---- Start-up and shutdown (MainFormStartup.cpp) ----
    void FormShow();
    /// Opens the pages the command line names (wildcards expanded) against `currentDir`.
    void ProcessCommandLine(const std::vector<std::string>& arguments,
                            const std::string& currentDir);
    /// false when a page with changes was not allowed to go (Cancel).
    bool FormCloseQuery();
    void FormClose();
    void Exit1Click();
    /// Ends as closing the window does, but asks nothing: asked to stop by the system
    /// (SIGTERM, SIGHUP, SIGINT), pages with changes are let go; their journals stay.
    void EndWithoutQuestions();

    // ---- Files (MainFormFiles.cpp, MainFormDrop.cpp) ----
    /// Opens `fileName` in a new page; reports a missing or unreadable file.
    QWidget* OpenFile(const std::string& fileName);
    /// Asks whether a page with changes may be discarded.
    QuerySaveResult QuerySavePage(QWidget* sheet);
    SaveResult SavePage(QWidget* sheet, AskName askName);
    void Open1Click();
    void OpenFile1Click();
    void Save1Click();
    void SaveAs1Click();
    void SaveAll1Click();
    /// Files dropped on the window open as pages.
    void OpenDroppedFiles(const std::vector<std::string>& fileNames);

    // ---- Recent documents (MainFormRecent.cpp) ----
    void AddRecentDocument(const std::string& fileName, TellShell tellShell);
    void RecentDocClick(int tag);
    void LoadRecentDocuments();
    void SaveRecentDocuments();
    const RecentDocuments& RecentDocs() const { return recentDocs_; }

    // ---- Column and line tools (MainFormLines.cpp) ----
    void CutCol1Click();
    void CopyCol1Click();
    void PasteCol1Click();
    void DeleteCol1Click();
    void Trim1Click();
    void ExpandTabs1Click();
    void Sort1Click();
    /// Block Indent or Block Unindent.
    void IndentClick(Command command);

    // ---- Character and information tools, format (MainFormTools.cpp) ----
    void ChangeCase1Click();
    void InsertSymbol1Click();
    void ShortFormat1Click();
    void LongFormat1Click();
    void Statistics1Click();
    void GoToLine1Click();
    void WordWrap1Click();
    void Left1Click();
    void Center1Click();
    void Right1Click();
    void Font1Click();
    void Tabs1Click();
    void MovePage1Click();
    /// The Format menu's Line Ends and Encoding entries: the active page's file format.
    void SetPageLineEnds(LineEndStyle style);
    void SetPageEncoding(TextEncoding encoding);

    // ---- Search (MainFormSearch.cpp) ----
    void Find1Click();
    void Replace1Click();
    /// Repeats the last confirmed find or replace; opens Find when there is no find text.
    void SearchAgain1Click();
    /// Whether the last confirmed dialog was Replace; not kept in the settings.
    bool LastSearchWasReplace() const { return lastSearchWasReplace_; }

    // ---- Settings, options and shell (MainFormSettings.cpp, MainFormShell.cpp) ----
    /// The whole settings store, read once before the first page is made
    /// (MainFormStore.cpp).
    void ReadSettings();
    /// The whole store written once, first thing on closing; a store that refuses shows
    /// its message and the window closes all the same.
    void WriteSettings();
    /// The Options dialog; on OK its values take effect at once.
    void Options1Click();
    /// Saves the active page (asking a name only when it has none) and opens it.
    void Run1Click();
    void RunTextAtCursor1Click();
    void SendMail1Click();
    /// The command field got the focus: its text is selected once the focus has settled.
    void edtCmdEnter();
    /// Enter in the command field: runs its text, which stays, selected.
    void edtCmdKeyPress();
    /// The machine-wide mail setting; Send Mail shows only when it and the desktop allow.
    void SetMailInstalled(bool installed);
    QLineEdit* CommandField() const { return edtCmd; }

    // ---- Printing (MainFormPrint.cpp) ----
    /// Who asked to print: only the Print menu entry (and the preview's Print button)
    /// shows the print dialog.
    enum class PrintSender { Print1, Button, Preview };
    void Print1Click(PrintSender sender);
    /// Lays the page's text out in Prn and shows the preview or prints it.
    void PrintPage(QWidget* sheet, bool skipDialog, bool preview);
    void PageSetup1Click();
    /// The preview window, made hidden with the main window; its Prn holds the print
    /// settings.
    TPreviewForm& PreviewForm();
    TPagePrinter& Prn();
    /// The one printer object of the run.
    QPrinter& SharedPrinter();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    Prompts& prompts() { return *services_.prompts; }
    Clipboard& clipboard() { return *services_.clipboard; }

    // MainFormLayout.cpp
    void CreateControls();
    void FormCreate();
    void SizeStartButton();
    // MainFormMenus.cpp
    void CreateMenus();
    void AddMenuEntries(QMenu* menu, const std::vector<MenuEntry>& entries);
    void CreateToolButtons();
    void WireCommands();
    // MainFormWiring.cpp
    std::function<void()> HandlerOf(Command command);
    // MainFormPages.cpp
    MemoControl* CreateMemo(QWidget* sheet);
    void SetTabStops(MemoControl* memo, int tabSize);
    /// Tabs on one row or, as far as the tab bar can, all at once (MultiLinePages).
    void ApplyMultiLinePages();
    void ApplyFontAndColors(MemoControl* memo);
    void ApplyColors(MemoControl* memo);
    // MainFormStore.cpp
    void CreateFormSave();
    // MainFormRecent.cpp
    RecentDocumentOptions RecentOptions() const;
    void RebuildDocumentsMenu();
    // MainFormInput.cpp
    void WireDocuments();
    // MainFormTools.cpp
    void ApplyAlignment(TAlignment alignment);
    // MainFormShell.cpp
    void WireShell();
    void ShellRunText(const std::string& commandLine);
    void ApplyMailPresence();
    // MainFormPrint.cpp
    void CreatePrinting();
    /// The print dialog for `choice`; false when cancelled.
    bool RunPrintDialog(PrintChoice& choice);
    /// A PDF printer without a file asks where to save; false when the user cancelled.
    bool ChoosePdfFile();
    // MainFormSearch.cpp
    /// Shows the Find or Replace dialog; on OK stores the options and searches at once.
    void ShowFindDialog(const QString& caption, SearchMode mode);
    /// Searches `page`; `startPage` is the page a Find In All Files run began on.
    void SearchPage(QWidget* page, QWidget* startPage);

    struct PageRecord {
        std::unique_ptr<TMemoProperties> properties;
        MemoControl* memo = nullptr;
        std::unique_ptr<RecoveryRecorder> recovery;
    };

    // MainFormRecovery.cpp
    /// Starts the page's crash journal (kept only while it has unsaved changes).
    void StartRecovery(PageRecord& page);
    /// Journals are written about a second after the last change.
    void ScheduleRecoveryFlush();
    void FlushRecovery();
    /// Offers back the pages of journals that no running Vell keeps.
    void OfferRecovery();

    MainFormServices services_;

    // Settings
    PageDefaults pageDefaults_;
    DocumentSettings documents_;
    ToolSettings tools_;
    ViewSettings view_;
    FindOptions findSettings_;
    /// The preview window opens maximised until it has a placement of its own.
    static constexpr WindowPlacement kPreviewDefaults{20, 20, 600, 440, TWindowState::wsMaximized};
    bool mailInstalled_ = true;

    // Session state
    /// Made with the desktop shell and the name comparison in WireDocuments.
    RecentDocuments recentDocs_{nullptr};
    /// Where the Open dialog starts; the dialog leaves it at the folder last used.
    std::string openDialogFolder_;
    DoubleClickSelection doubleClick_;
    bool lastSearchWasReplace_ = false;

    // Controls
    QFrame* pnlEditor = nullptr;
    QTabWidget* PageCtrl = nullptr;
    QWidget* pnlStatus = nullptr;
    QLabel* pnlPos = nullptr;
    QLabel* pnlSize = nullptr;
    QLabel* pnlMod = nullptr;
    QLabel* pnlInsert = nullptr;
    QLabel* pnlLineEnds = nullptr;
    QLabel* pnlEncoding = nullptr;
    /// A one-time notice (a refused character, a file shown as bytes).
    QLabel* lblNotice = nullptr;
    QFrame* pnlMisc = nullptr;
    QLineEdit* edtCmd = nullptr;
    QWidget* pnlBtns = nullptr;
    QWidget* pnlStartBtn = nullptr;
    QPushButton* StartBtn = nullptr;
    QWidget* pnlToolbarBtns = nullptr;
    QMenu* StartMenu = nullptr;
    QMenu* EditorMenu = nullptr;
    TFormSave* FormSave = nullptr;  ///< the placement in section "Window"

    // Commands
    std::array<std::function<void()>, CommandCount> handlers_;
    std::array<std::vector<QAction*>, CommandCount> commandActions_;
    std::array<std::vector<QToolButton*>, CommandCount> commandButtons_;
    std::map<std::string, QAction*> actions_;
    std::map<std::string, QToolButton*> buttons_;
    std::map<std::string, QMenu*> menus_;

    struct PrintParts;
    struct PrintPartsDeleter {
        void operator()(PrintParts* printing) const;
    };
    std::unique_ptr<PrintParts, PrintPartsDeleter> printing_;

    std::map<const QWidget*, PageRecord> pages_;
    std::vector<std::string> commandLine_;
    int pageChangeSuppressed_ = 0;
    bool shown_ = false;
    bool closed_ = false;
    bool altAlone_ = false;
    QTimer* recoveryTimer_ = nullptr;
    int journalSerial_ = 0;
};

}  // namespace vell
