#include "search/qt/FindRepl.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "base/KeyText.h"
#include "base/qt/CodePageQt.h"
#include "base/qt/QtStrings.h"
#include "platform/Prompts.h"
#include "search/AsciiCodes.h"
#include "search/FindPreset.h"

namespace vell {

namespace {

constexpr int kClientWidth = 336;  // 342 with the dialog frame
constexpr int kEditHeight = 21;
constexpr int kCheckHeight = 17;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 25;

bool IsCodeList(const QString& text) {
    return vell::IsCodeList(QStringToCodePage(text));
}

}  // namespace

TFindDlg::TFindDlg(QWidget* parent, Prompts& prompts, const QString& caption, SearchMode mode,
                   int clientHeight, int pixelsPerInch)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint),
      prompts_(prompts),
      mode_(mode) {
    const auto px = [pixelsPerInch](int v) { return v * pixelsPerInch / 96; };
    const auto place = [&](QWidget* w, int left, int top, int width, int height) {
        w->setGeometry(px(left), px(top), px(width), px(height));
    };

    setWindowTitle(caption);
    // The positions were laid out for an 8-point dialog font; the desktop's larger
    // default would not fit the captions into them.
    QFont dialogFont = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    dialogFont.setPointSize(8);
    setFont(dialogFont);
    setFixedSize(px(kClientWidth), clientHeight * pixelsPerInch / 96);

    FindEdit = new QLineEdit(this);
    place(FindEdit, 80, 12, 169, kEditHeight);
    FindLabel = new QLabel(QStringLiteral("&Find what:"), this);
    FindLabel->setBuddy(FindEdit);
    FindLabel->move(px(8), px(14));
    FindLabel->adjustSize();

    ReplaceEdit = new QLineEdit(this);
    place(ReplaceEdit, 80, 104, 169, kEditHeight);
    ReplaceLabel = new QLabel(QStringLiteral("&Replace with:"), this);
    ReplaceLabel->setBuddy(ReplaceEdit);
    ReplaceLabel->move(px(8), px(106));
    ReplaceLabel->adjustSize();

    const auto check = [&](const char* text, int left, int top) {
        auto* box = new QCheckBox(Utf8ToQString(text), this);
        place(box, left, top, left < 152 ? 124 : 106, kCheckHeight);  // to the next column
        return box;
    };
    cbMatchCase = check("&Match Case", 28, 40);
    cbFromCursor = check("From &Cursor", 28, 60);
    cbPromptOnReplace = check("Prompt On Replace", 28, 80);
    cbAsciiCodes = check("A&SCII Codes", 152, 40);
    cbFindInAllFiles = check("Find In &All Files", 152, 60);
    cbReplaceAll = check("Replace &All", 152, 80);

    btnOK = new QPushButton(QStringLiteral("&OK"), this);
    place(btnOK, 260, 12, kButtonWidth, kButtonHeight);
    btnOK->setDefault(true);
    btnOK->setEnabled(false);
    btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    place(btnCancel, 260, 44, kButtonWidth, kButtonHeight);
    btnSwap = new QPushButton(QStringLiteral("Swap"), this);
    place(btnSwap, 260, 100, kButtonWidth, kButtonHeight);

    QWidget* const order[] = {
        FindEdit,     ReplaceEdit,      cbMatchCase,  cbFromCursor, cbPromptOnReplace,
        cbAsciiCodes, cbFindInAllFiles, cbReplaceAll, btnOK,        btnCancel,
        btnSwap};
    for (std::size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(order[i], order[i + 1]);

    const bool replacing = mode == SearchMode::Replace;
    for (QWidget* w : {static_cast<QWidget*>(ReplaceLabel), static_cast<QWidget*>(ReplaceEdit),
                       static_cast<QWidget*>(cbReplaceAll),
                       static_cast<QWidget*>(cbPromptOnReplace), static_cast<QWidget*>(btnSwap)}) {
        w->setVisible(replacing);
        w->setEnabled(replacing);
    }
    cbFindInAllFiles->setVisible(!replacing);
    cbFindInAllFiles->setEnabled(!replacing);

    connect(FindEdit, &QLineEdit::textChanged, this, &TFindDlg::FindEditChange);
    connect(ReplaceEdit, &QLineEdit::textChanged, this, &TFindDlg::FindEditChange);
    connect(cbAsciiCodes, &QCheckBox::toggled, this, &TFindDlg::FindEditChange);
    connect(btnOK, &QPushButton::clicked, this, &TFindDlg::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnSwap, &QPushButton::clicked, this, &TFindDlg::btnSwapClick);
    FindEdit->installEventFilter(this);
    ReplaceEdit->installEventFilter(this);
}

void TFindDlg::SetOptions(const FindOptions& options) {
    FindEdit->setText(CodePageToQString(options.FindEditText));
    ReplaceEdit->setText(CodePageToQString(options.ReplaceEditText));
    cbMatchCase->setChecked(options.FindMatchCase);
    cbFromCursor->setChecked(options.FindFromCursor);
    cbAsciiCodes->setChecked(options.FindAsciiCodes);
    cbReplaceAll->setChecked(options.FindReplaceAll);
    cbPromptOnReplace->setChecked(options.PromptOnReplace);
    cbFindInAllFiles->setChecked(options.FindInAllFiles);
}

FindOptions TFindDlg::Options(FindOptions options) const {
    options.FindEditText = QStringToCodePage(FindEdit->text());
    options.ReplaceEditText = QStringToCodePage(ReplaceEdit->text());
    options.FindMatchCase = cbMatchCase->isChecked();
    options.FindFromCursor = cbFromCursor->isChecked();
    options.FindAsciiCodes = cbAsciiCodes->isChecked();
    options.FindReplaceAll = cbReplaceAll->isChecked();
    options.PromptOnReplace = cbPromptOnReplace->isChecked();
    options.FindInAllFiles = cbFindInAllFiles->isChecked();
    return options;
}

bool TFindDlg::InputAcceptable() const {
    if (!cbAsciiCodes->isChecked())
        return !FindEdit->text().isEmpty();
    return IsCodeList(FindEdit->text()) &&
           (mode_ == SearchMode::Find || ReplaceEdit->text().isEmpty() ||
            IsCodeList(ReplaceEdit->text()));
}

void TFindDlg::FindEditChange() {
    btnOK->setEnabled(InputAcceptable());
}

void TFindDlg::btnOKClick() {
    if (cbAsciiCodes->isChecked() && !InputAcceptable()) {
        prompts_.Warn("To use ASCII Codes, the input must contain only numbers and spaces.");
        return;
    }
    accept();
}

void TFindDlg::btnSwapClick() {
    const QString findText = FindEdit->text();
    FindEdit->setText(ReplaceEdit->text());
    ReplaceEdit->setText(findText);
}

void TFindDlg::FormShow() {
    FindEdit->setFocus();
    if (FindEdit->text().isEmpty()) {
        btnOK->setEnabled(false);
    } else {
        btnOK->setEnabled(true);
        FindEdit->selectAll();
    }
}

void TFindDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!shownOnce_) {
        shownOnce_ = true;
        FormShow();
    }
}

bool TFindDlg::FindEditKeyPress(const QString& typed) const {
    for (const QChar c : typed) {
        const bool allowed = IsEditingKeyChar(c.unicode()) || c == QLatin1Char(' ') ||
                             (c >= QLatin1Char('0') && c <= QLatin1Char('9'));
        if (!allowed)
            return true;
    }
    return false;
}

bool TFindDlg::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == FindEdit || watched == ReplaceEdit) && cbAsciiCodes->isChecked()) {
        // Typed characters only: a paste arrives as a control key and is left to the
        // OK rule, and input-method text is typed text too.
        if (event->type() == QEvent::KeyPress &&
            FindEditKeyPress(static_cast<QKeyEvent*>(event)->text()))
            return true;
        if (event->type() == QEvent::InputMethod &&
            FindEditKeyPress(static_cast<QInputMethodEvent*>(event)->commitString()))
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

std::optional<FindOptions> ExecuteFindDialog(QWidget* parent, Prompts& prompts,
                                             const QString& caption, SearchMode mode,
                                             int clientHeight, const FindOptions& options,
                                             const TextControl& current) {
    const int pixelsPerInch = parent ? parent->logicalDpiY() : 96;
    TFindDlg dialog(parent, prompts, caption, mode, clientHeight, pixelsPerInch);
    dialog.SetOptions(options);
    if (options.FindTextAtCursor)
        dialog.FindEdit->setText(CodePageToQString(PresetFindText(options, current)));
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Options(options);
}

}  // namespace vell
