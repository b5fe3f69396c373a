#pragma once

#include <QDialog>

#include "print/PageSetup.h"
#include "print/qt/PagePrinterView.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QToolButton;

namespace vell {

class TNumEdit;

/// The page setup dialog: print font, options, margins with their border lines, header
/// and footer formats, and a sample page `View` rendered after each change.
class TPageDlg : public QDialog {
    Q_OBJECT
public:
    /// `printer` is the shared printer object; the sample changes its orientation.
    TPageDlg(PrinterDevice& printer, const PrintLocale& locale, QWidget* owner = nullptr);

    /// Fills the controls; `documentName` is shown in the print font.
    void Fill(const TPageSetup& setup, const QString& documentName);
    /// The controls' values.
    TPageSetup Result() const;

    TPagePrinter& View() { return view_->Printer(); }
    /// How often the sample was laid out; the tests watch it.
    int RenderCount() const { return renders_; }

    /// Brings the sample into line with the controls; lays it out again when anything
    /// differs or `fontChosen`.
    void UpdatePreview(bool fontChosen = false);
    void btnHeaderClick();
    void btnFooterClick();
    void FormatMenuClick(int tag);
    void btnFontClick();

    QGroupBox* grpPrintFont;
    QLabel* pnlPrintFont;
    QPushButton* btnFont;
    QGroupBox* grpOptions;
    QCheckBox* chkSelected;
    QCheckBox* chkLandscape;
    QCheckBox* chkWrapLines;
    QGroupBox* grpMargins;
    TNumEdit* edtLeft;
    TNumEdit* edtRight;
    TNumEdit* edtTop;
    TNumEdit* edtBottom;
    QCheckBox* chkLeft;
    QCheckBox* chkRight;
    QCheckBox* chkTop;
    QCheckBox* chkBottom;
    QGroupBox* grpHeaderFooter;
    QLineEdit* edtHeader;
    QLineEdit* edtFooter;
    QToolButton* btnHeader;
    QToolButton* btnFooter;
    QMenu* FormatPopup;
    QPushButton* btnOK;
    QPushButton* btnCancel;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void OpenFormatMenu(QLineEdit* target, QToolButton* button);
    void SetPrintFont(const TPrintFont& font);

    TPagePrinterView* view_;
    TPrintFont printFont_;
    QLineEdit* formatTarget_ = nullptr;
    int renders_ = 0;
};

}  // namespace vell
