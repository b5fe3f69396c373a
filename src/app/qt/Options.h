#pragma once

#include <QDialog>
#include <functional>

#include "app/EditorOptions.h"
#include "app/FileGrid.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QToolButton;

namespace vell {

class TNumEdit;

/// The Options dialog: edits copies of the window's settings, which the window takes
/// back on OK (ApplyOptions). Only Clear acts at once, through the window's callback.
class TOptionsDlg : public QDialog {
    Q_OBJECT
public:
    explicit TOptionsDlg(QWidget* owner);

    /// Shows `options`; the colour sample is drawn in `options.View.Font`.
    /// `clearRecent` empties the window's recent list.
    void Fill(const EditorOptions& options, bool recentListEmpty,
              std::function<void()> clearRecent);
    /// The values as the user left them.
    EditorOptions Chosen() const;

    /// The File Types grid's rows in the order they are shown.
    FileGridRows ShownFileRows() const;

    /// Finishes an open cell editor and the numeric fields, as leaving them would.
    void accept() override;

    QTabWidget* PageCtrl;
    QPushButton* btnOK;
    QPushButton* btnCancel;
    // Settings
    QWidget* tabSettings;
    QGroupBox* GroupBox1;
    QToolButton* btnForeground;
    QToolButton* btnBackground;
    QToolButton* btnReset;
    QLabel* pnlColors;
    QGroupBox* GroupBox2;
    QCheckBox* chkStatus;
    QCheckBox* chkMultiLinePages;
    QCheckBox* chkTabsAsSpaces;
    QCheckBox* chkBackup;
    QCheckBox* chkSaveLineBreaks;
    QCheckBox* chkFindText;
    QCheckBox* chkOpenInPagesDir;
    QCheckBox* chkKeepLineEnds;
    QCheckBox* chkReadUtf8;
    QLabel* lblNewLineEnds;
    QComboBox* cbxNewLineEnds;  ///< items in LineEndStyle's order
    QLabel* lblNewEncoding;
    QComboBox* cbxNewEncoding;  ///< items in TextEncoding's order
    // More Settings
    QWidget* tabMoreSettings;
    QGroupBox* GroupBox3;
    QLabel* Label9;
    TNumEdit* edtNumDocs;
    QCheckBox* chkAddToShellMenu;
    QCheckBox* chkPurgeNonExistentFiles;
    QPushButton* btnClear;
    QGroupBox* GroupBox4;
    QCheckBox* chkUseFileGroups;
    QLabel* lblFileGroups;
    QLineEdit* edtFileGroupExt;
    QLabel* Label8;
    TNumEdit* edtBlockIndent;
    // File Types
    QWidget* tabFileTypes;
    QLabel* Label7;
    QTableWidget* FileGrid;
    // About
    QWidget* tabAbout;
    QLabel* Image1;
    QLabel* COFImage;
    QLabel* lblProduct;
    QLabel* lblVersionInfo;
    QLabel* lblCopyright;
    QFrame* Bevel1;
    QLabel* lblEMail;
    QLabel* lblComments;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* CreateSettingsTab();
    QWidget* CreateMoreSettingsTab();
    QWidget* CreateFileTypesTab();
    QWidget* CreateAboutTab();
    void SetTabOrder();

    void btnForegroundClick();
    void btnBackgroundClick();
    void btnResetClick();
    void btnClearClick();
    void UpdateControlStates();
    void ShowColors();
    void FillFileGrid(std::string_view filter);

    EditorOptions options_;
    bool recentListEmpty_ = true;
    std::function<void()> clearRecent_;
};

}  // namespace vell
