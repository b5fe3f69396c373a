/*
 * Builds the modeless print-progress dialog and the host that creates it and pumps events for the
 * print job. The job calls ShowWithCaption to show it, SetStatus, SetPageNumber and StepIt to
 * update it, RepaintNow to draw at once, and CloseDialog to hide it. The Cancel button, Esc
 * through reject and Enter through the default button all end in the onCancel_ callback, which the
 * dialog only calls and never acts on itself. HideCancel disables the button, so none of them
 * reach the callback afterwards.
 */
#include "print/qt/Pgprnprg.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "base/qt/CodePageQt.h"

namespace vell {

// CustomizeWindowHint with only WindowTitleHint gives a title bar without close, minimize or
// maximize buttons, so Cancel is the one way out.
TPPPrnPrgDlg::TPPPrnPrgDlg(std::function<void()> onCancel, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      onCancel_(std::move(onCancel)) {
    setObjectName(QStringLiteral("PPPrnPrgDlg"));
    setWindowTitle(tr("Print Progress"));
    setModal(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    Bevel = new QFrame(this);
    Bevel->setObjectName(QStringLiteral("Bevel"));
    Bevel->setFrameStyle(QFrame::Box | QFrame::Sunken);
    auto* bevelLayout = new QVBoxLayout(Bevel);
    bevelLayout->setContentsMargins(12, 10, 12, 10);
    lblStatus = new QLabel(Bevel);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    lblStatus->setAlignment(Qt::AlignCenter);
    lblPageNumber = new QLabel(Bevel);
    lblPageNumber->setObjectName(QStringLiteral("lblPageNumber"));
    lblPageNumber->setAlignment(Qt::AlignCenter);
    bevelLayout->addWidget(lblStatus);
    bevelLayout->addWidget(lblPageNumber);
    layout->addWidget(Bevel);
    ProgBar = new QProgressBar(this);
    ProgBar->setObjectName(QStringLiteral("ProgBar"));
    // The range 0..10 holds only until SetProgressMax replaces the maximum; the minimum stays 0.
    ProgBar->setRange(0, 10);
    ProgBar->setValue(0);
    ProgBar->setTextVisible(false);
    layout->addWidget(ProgBar);
    btnCancel = new QPushButton(tr("&Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setDefault(true);  // Enter presses it
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnCancel);
    buttons->addStretch();
    layout->addLayout(buttons);
    // Clicking only calls the job's callback; the dialog stays visible until CloseDialog.
    connect(btnCancel, &QPushButton::clicked, this, [this] { onCancel_(); });
    setMinimumWidth(293);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// Disabling matters as well as hiding, because reject checks isEnabled: after this, Esc does
// nothing.
void TPPPrnPrgDlg::HideCancel() {
    btnCancel->setEnabled(false);
    btnCancel->hide();
}

// Centring happens only on the first show, and frameGeometry is read after show() so the window
// frame is included; the caption is replaced on every call.
void TPPPrnPrgDlg::ShowWithCaption(const std::string& caption) {
    if (!isVisible()) {
        show();
        if (const QScreen* screen = QApplication::primaryScreen()) {
            QRect frame = frameGeometry();
            frame.moveCenter(screen->availableGeometry().center());
            move(frame.topLeft());
        }
    }
    setWindowTitle(CodePageToQString(caption));
}

void TPPPrnPrgDlg::SetStatus(const std::string& text) {
    lblStatus->setText(CodePageToQString(text));
}

void TPPPrnPrgDlg::SetPageNumber(const std::string& text) {
    lblPageNumber->setText(CodePageToQString(text));
}

void TPPPrnPrgDlg::SetProgressMax(int maximum) {
    ProgBar->setMaximum(maximum);
}

// With maximum 10 and value 10, next is 11, so the value becomes 1 (minimum 0 plus 1) rather than
// 0.
void TPPPrnPrgDlg::StepIt() {
    // Steps past the maximum wrap to the start, as a stepped progress bar does.
    const int next = ProgBar->value() + 1;
    ProgBar->setValue(next > ProgBar->maximum() ? ProgBar->minimum() + 1 : next);
}

// repaint paints at once, unlike update, so the new labels appear even while the job has not
// returned to the event loop.
void TPPPrnPrgDlg::RepaintNow() {
    if (isVisible()) {
        repaint();
    }
}

void TPPPrnPrgDlg::CloseDialog() {
    if (isVisible()) {
        hide();
    }
}

// Esc would otherwise close the dialog; routing it through the button runs the same callback, and
// does nothing once the button is disabled.
void TPPPrnPrgDlg::reject() {
    if (btnCancel->isEnabled()) {
        btnCancel->click();
    }
}

// No owner is passed, so the dialog is a top-level window owned only by the returned pointer.
std::unique_ptr<PrintProgressDialog> QtPrintProgressHost::CreateProgressDialog(
    std::function<void()> onCancel) {
    return std::make_unique<TPPPrnPrgDlg>(std::move(onCancel));
}

void QtPrintProgressHost::ProcessMessages() {
    QApplication::processEvents();
}

}  // namespace vell
