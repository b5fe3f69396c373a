/*
 * Builds the print preview window: a button bar with page navigation, an editable zoom box, Print
 * and Close, above a TPagePrinterView whose TPagePrinter holds the pages. Each navigation handler
 * sets the printer's page number and then calls UpdatePageButtons, which reads the page number and
 * count back to enable the buttons and set the label. A zoom is chosen from the list or typed and
 * confirmed with Enter, which the event filter catches; both restart ZoomTimer, whose timeout
 * writes the printer's actual zoom back into the box. Closing the window clears the printer's
 * pages.
 */
#include "print/qt/Preview.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "base/qt/QtStrings.h"
#include "print/PreviewZoom.h"

namespace vell {

namespace {

// Makes a flat tool button for the page panel; NoFocus keeps clicks from taking keyboard focus
// away from the zoom box.
QToolButton* PageButton(QWidget* parent, const char* name, QStyle::StandardPixmap icon,
                        const QString& tip) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setIcon(parent->style()->standardIcon(icon));
    button->setToolTip(tip);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

}  // namespace

TPreviewForm::TPreviewForm(PrinterDevice& printer, const PrintLocale& locale,
                           std::function<void()> onPrint, QWidget* parent)
    : QWidget(parent, Qt::Window), onPrint_(std::move(onPrint)) {
    setObjectName(QStringLiteral("PreviewForm"));
    setWindowTitle(tr("Print Preview"));
    resize(424, 344);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    pnlButtonBar = new QFrame(this);
    pnlButtonBar->setObjectName(QStringLiteral("pnlButtonBar"));
    auto* bar = new QHBoxLayout(pnlButtonBar);
    bar->setContentsMargins(8, 5, 8, 5);
    bar->setSpacing(8);
    pnlPageBtns = new QFrame(pnlButtonBar);
    pnlPageBtns->setObjectName(QStringLiteral("pnlPageBtns"));
    pnlPageBtns->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pnlPageBtns->setLineWidth(2);
    pnlPageBtns->setAutoFillBackground(true);
    pnlPageBtns->setBackgroundRole(QPalette::Base);
    auto* pages = new QHBoxLayout(pnlPageBtns);
    pages->setContentsMargins(2, 0, 2, 0);
    pages->setSpacing(0);
    btnFirst = PageButton(pnlPageBtns, "btnFirst", QStyle::SP_MediaSkipBackward, tr("First Page"));
    btnPrev = PageButton(pnlPageBtns, "btnPrev", QStyle::SP_MediaSeekBackward, tr("Previous Page"));
    // The placeholder text only sizes the label: its width plus 8 becomes the minimum, so labels
    // up to "999 of 999" do not resize the panel. UpdatePageButtons replaces the text.
    lblPage = new QLabel(QStringLiteral("999 of 999"), pnlPageBtns);
    lblPage->setObjectName(QStringLiteral("lblPage"));
    lblPage->setAlignment(Qt::AlignCenter);
    lblPage->setMinimumWidth(lblPage->sizeHint().width() + 8);
    btnNext = PageButton(pnlPageBtns, "btnNext", QStyle::SP_MediaSeekForward, tr("Next Page"));
    btnLast = PageButton(pnlPageBtns, "btnLast", QStyle::SP_MediaSkipForward, tr("Last Page"));
    pages->addWidget(btnFirst);
    pages->addWidget(btnPrev);
    pages->addWidget(lblPage);
    pages->addWidget(btnNext);
    pages->addWidget(btnLast);
    bar->addWidget(pnlPageBtns);

    ZoomList = new QComboBox(pnlButtonBar);
    ZoomList->setObjectName(QStringLiteral("ZoomList"));
    ZoomList->setEditable(true);
    // NoInsert keeps typed text out of the list, so item indexes stay in kZoomItems order for
    // ApplyZoomItem.
    ZoomList->setInsertPolicy(QComboBox::NoInsert);
    // Completing "100" to the entry "100%" would turn a typed zoom into one that is not
    // a number.
    ZoomList->setCompleter(nullptr);
    for (const char* item : kZoomItems) {
        ZoomList->addItem(QString::fromLatin1(item));
    }
    ZoomList->setMinimumContentsLength(12);
    // The box takes the keys itself and hands them to its line edit directly, past any
    // filter of the line edit: Enter is caught on the box.
    ZoomList->installEventFilter(this);
    bar->addWidget(ZoomList);
    btnPrint = new QPushButton(tr("&Print..."), pnlButtonBar);
    btnPrint->setObjectName(QStringLiteral("btnPrint"));
    btnClose = new QPushButton(tr("&Close"), pnlButtonBar);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    bar->addWidget(btnPrint);
    bar->addWidget(btnClose);
    bar->addStretch();
    layout->addWidget(pnlButtonBar);

    view_ = new TPagePrinterView(printer, locale, this);
    view_->setObjectName(QStringLiteral("Prn"));
    view_->setFrameStyle(QFrame::NoFrame);
    layout->addWidget(view_, 1);
    TPagePrinter& prn = view_->Printer();
    // Starting font, equal margins and border offset for the page printer; margins are not drawn
    // in the preview.
    prn.SetFont(TPrintFont{});
    prn.SetMarginLeft(1.0);
    prn.SetMarginRight(1.0);
    prn.SetMarginTop(1.0);
    prn.SetMarginBottom(1.0);
    prn.SetPageBorderOffset(0.0625);
    prn.SetShowMargins(false);
    // Progress dialogs for printing from this printer come from the form's own host.
    prn.SetProgressHost(&progressHost_);

    ZoomTimer = new QTimer(this);
    ZoomTimer->setObjectName(QStringLiteral("ZoomTimer"));
    // The timer repeats, but ZoomTimerTimer stops it on the first timeout; start() on a running
    // timer restarts the 50 ms, so several quick zoom changes end in one refresh of the box.
    ZoomTimer->setInterval(50);
    ZoomTimer->setSingleShot(false);

    connect(btnFirst, &QToolButton::clicked, this, &TPreviewForm::btnFirstClick);
    connect(btnPrev, &QToolButton::clicked, this, &TPreviewForm::btnPrevClick);
    connect(btnNext, &QToolButton::clicked, this, &TPreviewForm::btnNextClick);
    connect(btnLast, &QToolButton::clicked, this, &TPreviewForm::btnLastClick);
    connect(btnPrint, &QPushButton::clicked, this, &TPreviewForm::btnPrintClick);
    connect(btnClose, &QPushButton::clicked, this, &QWidget::close);
    connect(ZoomList, &QComboBox::activated, this, &TPreviewForm::ZoomListClick);
    connect(ZoomTimer, &QTimer::timeout, this, &TPreviewForm::ZoomTimerTimer);
    // Esc closes, as the window's cancel button does.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
}

TPreviewForm::~TPreviewForm() {
    // QWidget's destructor closes the window, which takes the focus out of the zoom box,
    // and the box then reports an activation; by that time this object is only a QWidget.
    ZoomTimer->stop();
    // Blocking signals keeps that late activation from reaching ZoomListClick.
    ZoomList->blockSignals(true);
}

void TPreviewForm::ShowPreview() {
    // The window state (maximized at first) was set while the window was hidden.
    show();
    raise();
    activateWindow();
    // A window already showing gets no show event: bring its buttons up to date here.
    UpdatePageButtons();
    // Refreshes the zoom box text shortly after the window appears.
    ZoomTimer->start();
}

void TPreviewForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    UpdatePageButtons();
    ZoomTimer->start();
}

void TPreviewForm::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    // Runs after the base handling, and on every close, so the printer's pages are dropped
    // whenever the window goes away.
    Prn().Clear();
}

// Example: page 1 of 1 disables all four buttons and shows "1 of 1"; page 2 of 3 enables all four.
void TPreviewForm::UpdatePageButtons() {
    const int p = static_cast<int>(Prn().GetPageNumber());
    const int n = Prn().GetPageCount();
    btnFirst->setEnabled(p != 1);
    btnPrev->setEnabled(p > 1);
    btnNext->setEnabled(p < n);
    btnLast->setEnabled(p != n);
    lblPage->setText(QStringLiteral("%1 of %2").arg(p).arg(n));
}

void TPreviewForm::btnFirstClick() {
    Prn().SetPageNumber(1);
    UpdatePageButtons();
}

// Prev and Next check their bound before moving; First and Last set the page directly.
void TPreviewForm::btnPrevClick() {
    const int p = static_cast<int>(Prn().GetPageNumber());
    if (p > 1) {
        Prn().SetPageNumber(p - 1);
    }
    UpdatePageButtons();
}

void TPreviewForm::btnNextClick() {
    const int p = static_cast<int>(Prn().GetPageNumber());
    if (p < Prn().GetPageCount()) {
        Prn().SetPageNumber(p + 1);
    }
    UpdatePageButtons();
}

void TPreviewForm::btnLastClick() {
    Prn().SetPageNumber(Prn().GetPageCount());
    UpdatePageButtons();
}

// The buttons are refreshed after the command returns, so the page number and count are read
// again.
void TPreviewForm::btnPrintClick() {
    onPrint_();
    UpdatePageButtons();
}

// The box then shows the printer's resulting zoom formatted by ZoomText, not the item's own text.
void TPreviewForm::ZoomListClick(int index) {
    ApplyZoomItem(Prn(), index);
    ZoomList->setEditText(Utf8ToQString(ZoomText(Prn().GetZoomPercent())));
    ZoomTimer->start();
}

// TypedZoom receives the typed text and the current zoom; the timer later rewrites the box with
// the zoom the printer holds.
void TPreviewForm::ZoomListEnter() {
    Prn().SetZoomPercent(TypedZoom(QStringToUtf8(ZoomList->currentText()), Prn().GetZoomPercent()));
    ZoomTimer->start();
}

// Stopping first makes each start give exactly one refresh; selectAll lets the next typing replace
// the whole value.
void TPreviewForm::ZoomTimerTimer() {
    ZoomTimer->stop();
    ZoomList->setEditText(Utf8ToQString(ZoomText(Prn().GetZoomPercent())));
    ZoomList->lineEdit()->selectAll();
}

// Return and Enter on the box are consumed here, so the box's own Enter handling never runs; every
// other event goes on to the base filter.
bool TPreviewForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ZoomList && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            ZoomListEnter();
            return true;  // the key is consumed
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace vell
