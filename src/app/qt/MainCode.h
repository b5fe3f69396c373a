#pragma once

#include <QColor>
#include <QFont>
#include <QPointer>
#include <QWidget>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/MemoProperties.h"
#include "app/PageSaving.h"
#include "app/RecentDocuments.h"
#include "search/FindOptions.h"
#include "text/CaretHelpers.h"

class QAction;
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
struct MenuEntry;
struct MemoCharEvent;
struct MemoKeyEvent;
struct MemoMouseEvent;

/// The desktop services the main window works through; tests hand in fakes.
struct MainFormServices {
    Prompts* prompts = nullptr;
    Clipboard* clipboard = nullptr;
    Shell* shell = nullptr;             ///< none: nothing is handed to the desktop
    SettingsStore* settings = nullptr;  ///< none: the recent list is not kept
};

/// The main window: Start button, tool buttons, status bar and one tab page per document.
///
/// The window only wires commands to logic. Its implementation is split by concern:
/// MainFormLayout.cpp (controls), MainFormMenus.cpp (menus, buttons, wiring),
/// MainFormPages.cpp (pages and edit commands), MainFormStatus.cpp (status bar, command
/// states, text control events), MainFormStartup.cpp (show, command line, closing) and
/// MainFormFiles.cpp (opening files, the save question). Each later subsystem adds its
/// handlers in a file of its own, declares them in its section below and wires them in
/// WireCommands (MainFormWiring.cpp) with one line per handler:
///     Wire("Find1Click", &TMainForm::Find1Click);
/// which connects every menu entry and tool button whose handler has that name and
/// enables it. Entries whose handler is not wired stay disabled.
class TMainForm : public QWidget {
    Q_OBJECT
public:
    explicit TMainForm(const MainFormServices& services, QWidget* parent = nullptr);
    ~TMainForm() override;

    /// The file names given on the command line, opened when the window is first shown.
    void SetCommandLine(std::vector<std::string> arguments);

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
    void SetTabStops(MemoControl* memo, int tabSize);
    void ApplyColors();
    int PageCount() const;
    QWidget* Page(int index) const;
    QWidget* ActivePage() const;
    /// Makes `sheet` the active page and runs PageCtrlChange.
    void ActivatePage(QWidget* sheet);
    /// Tabs on one row or, as far as the tab bar can, all at once (MultiLinePages).
    void ApplyMultiLinePages();

    void New1Click();
    void Close1Click();
    void CloseAll1Click();
    void Undo1Click();
    void Cut1Click();
    void Copy1Click();
    void Paste1Click();
    void Delete1Click();
    void SelectAll1Click();

    // ---- Status bar, command states, text control events (MainFormStatus.cpp) ----
    void UpdateStatus();
    void UpdateCommandStates();
    void MemoChange();
    void MemoClick();
    void MemoDblClick();
    void MemoKeyDown(MemoKeyEvent& event);
    void MemoKeyPress(MemoCharEvent& event);
    void MemoKeyUp(MemoKeyEvent& event);
    void MemoMouseDown(const MemoMouseEvent& event);
    void MemoMouseUp(const MemoMouseEvent& event);

    // ---- Start-up and shutdown (MainFormStartup.cpp) ----
    void FormCreate();
    void FormShow();
    /// Opens the pages the command line names (wildcards expanded) against `currentDir`.
    void ProcessCommandLine(const std::vector<std::string>& arguments,
                            const std::string& currentDir);
    /// false when a page with changes was not allowed to go (Cancel).
    bool FormCloseQuery();
    void FormClose();
    void Exit1Click();

    // ---- Menus (MainFormMenus.cpp) ----
    void StartBtnClick();
    /// Opens the editor pop-up menu at `globalPos`.
    void EditorMenuPopup(const QPoint& globalPos);
    /// The Start menu and editor menu entries and their submenus' entries, by control
    /// name ("Open1", "Undo2", "File1").
    QAction* Action(const std::string& name) const;
    QToolButton* Button(const std::string& name) const;
    /// "StartMenu", "EditorMenu", or a submenu by its entry's name ("Documents").
    QMenu* Menu(const std::string& name) const;
    /// Enables an entry or button, as far as its handler is wired.
    void SetCommandEnabled(const std::string& name, bool enabled);
    void SetCommandChecked(const std::string& name, bool checked);
    bool IsWired(const std::string& handler) const;

    // ---- Files (MainFormFiles.cpp) ----
    enum class QuerySaveResult { PageClosable, PageSaved, Cancelled };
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
    /// Files dropped on the window open as pages (MainFormDrop.cpp).
    void OpenDroppedFiles(const std::vector<std::string>& fileNames);

    // ---- Recent documents (MainFormRecent.cpp) ----
    void AddRecentDocument(const std::string& fileName, TellShell tellShell);
    void RecentDocClick(int tag);
    void LoadRecentDocuments();
    void SaveRecentDocuments();
    RecentDocumentOptions RecentOptions() const;
    /// The Documents submenu from the list.
    void RebuildDocumentsMenu();
    /// Made with the desktop shell and the name comparison in WireDocuments.
    RecentDocuments RecentDocs{nullptr, nullptr};

    // ---- Editor input (MainFormInput.cpp) ----
    void pnlInsertDblClick();
    /// Drops, the mode panel double click and the Documents submenu.
    void WireDocuments();

    // ---- Document settings (loaded and saved with the settings) ----
    bool SaveWithLineBreaks = false;
    bool BackupFiles = false;
    bool OpenInPagesDir = true;
    bool UseFileGroups = true;
    std::string FileGroupExt = ".GRU";
    bool AddToShellMenu = true;
    std::string FileTypes;  ///< empty: the built-in filter list
    bool TabsAsSpaces = false;
    int MaxRecentDocs = 10;
    bool PurgeNonExistentFiles = true;
    /// Where the Open dialog starts; the dialog leaves it at the folder last used.
    std::string OpenDialogFolder;
    /// Caret position (column, line) after the last single mouse press in a text
    /// control, and whether a double click is waiting for its button release.
    LineCol MouseDownPos;
    bool DoubleClickPending = false;

    // ---- Column and line tools (MainFormLines.cpp) ----
    void CutCol1Click();
    void CopyCol1Click();
    void PasteCol1Click();
    void DeleteCol1Click();
    void Trim1Click();
    void ExpandTabs1Click();
    void Sort1Click();
    /// Block Indent when the BlockIndent1 entry ran it, else Block Unindent.
    void IndentClick();
    /// Spaces that Block Indent adds and Block Unindent removes (1 to 99).
    int IndentLength = 1;
    /// The Trim dialog's last answers.
    bool TrimLeft = true;
    bool TrimRight = true;

    // ---- Character and information tools (MainFormTools.cpp) ----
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

    // ---- Search (MainFormSearch.cpp) ----
    void Find1Click();
    void Replace1Click();
    /// Repeats the last confirmed find or replace; opens Find when there is no find text.
    void SearchAgain1Click();
    /// Shows the Find or Replace dialog; on OK stores the options and searches at once.
    void ShowFindDialog(const QString& caption, SearchMode mode, int clientHeight);
    /// Searches `page`; `startPage` is the page a Find In All Files run began on.
    void SearchPage(QWidget* page, QWidget* startPage);
    /// btnSearchAgain is enabled while there is a find text.
    void UpdateSearchCommands();
    /// The find and replace options (persisted by the settings).
    FindOptions FindSettings;
    /// Whether the last confirmed dialog was Replace; not persisted.
    bool LastSearchWasReplace = false;

    // ---- Settings, options and shell (MainFormSettings.cpp) ----

    // ---- Printing (MainFormPrint.cpp) ----

    // ---- Main-window state that seeds new pages (loaded and saved with the settings) ----
    bool LastInsertMode = true;
    bool LastWordWrap = true;
    int LastAlignment = 0;  ///< 0 left, 1 right, 2 centre
    int LastTabSize = 8;
    QFont EditorFont;
    QColor ForegroundColor;
    QColor BackgroundColor;
    bool MultiLinePages = false;
    bool ShowStatusBar = true;

    // ---- Controls ----
    QFrame* pnlEditor = nullptr;
    QTabWidget* PageCtrl = nullptr;
    QWidget* pnlStatus = nullptr;
    QLabel* pnlPos = nullptr;
    QLabel* pnlSize = nullptr;
    QLabel* pnlMod = nullptr;
    QLabel* pnlInsert = nullptr;
    QFrame* pnlMisc = nullptr;
    QLineEdit* edtCmd = nullptr;
    QWidget* pnlBtns = nullptr;
    QWidget* pnlStartBtn = nullptr;
    QPushButton* StartBtn = nullptr;
    QWidget* pnlToolbarBtns = nullptr;
    QMenu* StartMenu = nullptr;
    QMenu* EditorMenu = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

    Prompts& prompts() { return *services_.prompts; }
    Clipboard& clipboard() { return *services_.clipboard; }

private:
    using Handler = void (TMainForm::*)();

    // MainFormLayout.cpp
    void CreateControls();
    void SizeStartButton();
    // MainFormMenus.cpp
    void CreateMenus();
    void AddMenuEntries(QMenu* menu, const std::vector<MenuEntry>& entries);
    void CreateToolButtons();
    void Wire(const std::string& handler, Handler method);
    // MainFormWiring.cpp
    void WireCommands();
    // MainFormPages.cpp
    MemoControl* CreateMemo(QWidget* sheet);

    struct PageRecord {
        std::unique_ptr<TMemoProperties> properties;
        MemoControl* memo = nullptr;
    };

    MainFormServices services_;
    std::map<const QWidget*, PageRecord> pages_;
    std::map<std::string, QAction*> actions_;
    std::map<std::string, QToolButton*> buttons_;
    std::map<std::string, QMenu*> menus_;
    std::set<std::string> wired_;
    std::vector<std::string> commandLine_;
    int pageChangeSuppressed_ = 0;
    bool shown_ = false;
    bool closed_ = false;
    bool altAlone_ = false;
};

}  // namespace vell
