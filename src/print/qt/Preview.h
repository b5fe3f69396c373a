#pragma once

#include <QWidget>
#include <functional>

#include "print/qt/PagePrinterView.h"
#include "print/qt/Pgprnprg.h"

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QTimer;
class QToolButton;

namespace vell {

/// The print preview window. It lives for the whole run and owns the document page
/// printer `Prn`, which holds every page setup and print setting.
class TPreviewForm : public QWidget {
    Q_OBJECT
public:
    /// `onPrint` runs the main window's Print command, print dialog included.
    TPreviewForm(PrinterDevice& printer, const PrintLocale& locale, std::function<void()> onPrint,
                 QWidget* parent = nullptr);
    ~TPreviewForm() override;

    TPagePrinter& Prn() { return view_->Printer(); }
    TPagePrinterView* PrnView() { return view_; }

    /// Shows the window in its kept placement.
    void ShowPreview();
    void UpdatePageButtons();

    void btnFirstClick();
    void btnPrevClick();
    void btnNextClick();
    void btnLastClick();
    void btnPrintClick();
    void ZoomListClick(int index);
    /// The Enter key in the zoom box.
    void ZoomListEnter();
    void ZoomTimerTimer();

    QFrame* pnlButtonBar;
    QFrame* pnlPageBtns;
    QToolButton* btnFirst;
    QToolButton* btnPrev;
    QToolButton* btnNext;
    QToolButton* btnLast;
    QLabel* lblPage;
    QComboBox* ZoomList;
    QPushButton* btnPrint;
    QPushButton* btnClose;
    QTimer* ZoomTimer;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TPagePrinterView* view_;
    QtPrintProgressHost progressHost_;
    std::function<void()> onPrint_;
};

}  // namespace vell
