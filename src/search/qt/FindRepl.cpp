/*
 * Builds the modal dialog that edits FindOptions for a find or a replace. ExecuteFindDialog
 * creates a TFindDlg, fills it through SetOptions and can preset the find text from the cursor. It
 * then runs exec and, on OK, reads the values back with Options over the caller's copy. The
 * constructor hides and disables the replace-only controls in Find mode, and Find In All Files in
 * Replace mode. It wires edit changes and the ASCII Codes toggle to FindEditChange, which enables
 * OK by the InputAcceptable rule. While ASCII Codes is checked, the event filter of both edits
 * drops typed characters other than digits, spaces and editing keys.
 */
#include "search/qt/FindRepl.h"

#include <QCheckBox>
#include <QGridLayout>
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

// Converts to code page before the code-list test, so it judges the same code-page text that
// Options later hands on.
bool IsCodeList(const QString& text) {
    return vell::IsCodeList(QStringToCodePage(text));
}

}  // namespace

TFindDlg::TFindDlg(QWidget* parent, Prompts& prompts, const QString& caption, SearchMode mode)
    : QDialog(parent), prompts_(prompts), mode_(mode) {
    setWindowTitle(caption);

    FindEdit = new QLineEdit(this);
    FindLabel = new QLabel(QStringLiteral("&Find what:"), this);
    FindLabel->setBuddy(FindEdit);
    ReplaceEdit = new QLineEdit(this);
    ReplaceLabel = new QLabel(QStringLiteral("&Replace with:"), this);
    ReplaceLabel->setBuddy(ReplaceEdit);

    // Each box gets the dialog as its parent, so Qt deletes it with the dialog.
    const auto check = [&](const char* text) { return new QCheckBox(Utf8ToQString(text), this); };
    cbMatchCase = check("&Match Case");
    cbFromCursor = check("From &Cursor");
    cbPromptOnReplace = check("Prompt On Replace");
    cbAsciiCodes = check("A&SCII Codes");
    cbFindInAllFiles = check("Find In &All Files");
    cbReplaceAll = check("Replace &All");

    btnOK = new QPushButton(QStringLiteral("&OK"), this);
    btnOK->setDefault(true);
    // OK starts off and is switched by FindEditChange as SetOptions fills the edits, and again by
    // FormShow on the first show.
    btnOK->setEnabled(false);
    btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    btnSwap = new QPushButton(QStringLiteral("Swap"), this);

    // The options in two columns, set in under the captions.
    auto* checks = new QGridLayout;
    // Indents the check boxes by three average character widths of the label font.
    checks->setContentsMargins(FindLabel->fontMetrics().averageCharWidth() * 3, 0, 0, 0);
    checks->addWidget(cbMatchCase, 0, 0);
    checks->addWidget(cbFromCursor, 1, 0);
    checks->addWidget(cbPromptOnReplace, 2, 0);
    checks->addWidget(cbAsciiCodes, 0, 1);
    checks->addWidget(cbFindInAllFiles, 1, 1);
    checks->addWidget(cbReplaceAll, 2, 1);

    auto* layout = new QGridLayout(this);
    layout->addWidget(FindLabel, 0, 0);
    layout->addWidget(FindEdit, 0, 1);
    layout->addWidget(btnOK, 0, 2);
    layout->addLayout(checks, 1, 0, 1, 2);
    layout->addWidget(btnCancel, 1, 2, Qt::AlignTop);
    layout->addWidget(ReplaceLabel, 2, 0);
    layout->addWidget(ReplaceEdit, 2, 1);
    layout->addWidget(btnSwap, 2, 2);
    // Laid out at the desktop's font and scale; the window keeps the size it needs.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The tab order follows both edits, then the boxes column by column, then the buttons,
    // whatever their grid cells.
    QWidget* const order[] = {
        FindEdit,     ReplaceEdit,      cbMatchCase,  cbFromCursor, cbPromptOnReplace,
        cbAsciiCodes, cbFindInAllFiles, cbReplaceAll, btnOK,        btnCancel,
        btnSwap};
    // Chains each adjacent pair; stopping at i + 1 keeps the last widget from pairing with
    // anything past the end.
    for (std::size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(order[i], order[i + 1]);

    // The hidden boxes still keep what SetOptions gave them, and Options reads them back
    // unchanged.
    const bool replacing = mode == SearchMode::Replace;
    for (QWidget* w : {static_cast<QWidget*>(ReplaceLabel), static_cast<QWidget*>(ReplaceEdit),
                       static_cast<QWidget*>(cbReplaceAll),
                       static_cast<QWidget*>(cbPromptOnReplace), static_cast<QWidget*>(btnSwap)}) {
        w->setVisible(replacing);
        w->setEnabled(replacing);
    }
    cbFindInAllFiles->setVisible(!replacing);
    cbFindInAllFiles->setEnabled(!replacing);

    // Both edits and the ASCII Codes toggle rerun the OK rule; the replace text only matters with
    // ASCII Codes on in Replace mode.
    connect(FindEdit, &QLineEdit::textChanged, this, &TFindDlg::FindEditChange);
    connect(ReplaceEdit, &QLineEdit::textChanged, this, &TFindDlg::FindEditChange);
    connect(cbAsciiCodes, &QCheckBox::toggled, this, &TFindDlg::FindEditChange);
    connect(btnOK, &QPushButton::clicked, this, &TFindDlg::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnSwap, &QPushButton::clicked, this, &TFindDlg::btnSwapClick);
    // The dialog filters both edits so that eventFilter sees their keys before the edits do.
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

// Takes the caller's options by value, so fields the dialog does not show pass through as they
// came.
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

// With ASCII Codes off, "x" passes and "" fails. With it on, the find text must be a code list; in
// Replace mode the replace text must be empty or a code list too, while Find mode ignores it.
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
    // Checks again at the click, since pasted text passes the key filter; with ASCII Codes off an
    // empty find text has already disabled OK.
    if (cbAsciiCodes->isChecked() && !InputAcceptable()) {
        prompts_.Warn("To use ASCII Codes, the input must contain only numbers and spaces.");
        return;
    }
    accept();
}

// Swaps through a copy; each setText fires textChanged, so the OK rule runs after each half of the
// swap.
void TFindDlg::btnSwapClick() {
    const QString findText = FindEdit->text();
    FindEdit->setText(ReplaceEdit->text());
    ReplaceEdit->setText(findText);
}

void TFindDlg::FormShow() {
    FindEdit->setFocus();
    // An empty find text keeps OK off; a filled one is selected so that typing replaces it.
    if (FindEdit->text().isEmpty()) {
        btnOK->setEnabled(false);
    } else {
        btnOK->setEnabled(true);
        FindEdit->selectAll();
    }
}

void TFindDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Only the first show runs FormShow, after the base handling, so later shows leave focus and
    // selection as they are.
    if (!shownOnce_) {
        shownOnce_ = true;
        FormShow();
    }
}

// Returns true, meaning swallow the event, at the first character that is not an editing key, a
// space or an ASCII digit. "12 a" stops at 'a'; an empty text, as from a bare modifier key,
// returns false and passes.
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
    // Filters only while ASCII Codes is checked; every other event goes to the base filter.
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

// The dialog lives on the stack for exec. The cursor preset overwrites the find text set by
// SetOptions. Cancel gives nullopt; OK gives Options applied over `options`.
std::optional<FindOptions> ExecuteFindDialog(QWidget* parent, Prompts& prompts,
                                             const QString& caption, SearchMode mode,
                                             const FindOptions& options,
                                             const TextControl& current) {
    TFindDlg dialog(parent, prompts, caption, mode);
    dialog.SetOptions(options);
    if (options.FindTextAtCursor)
        dialog.FindEdit->setText(CodePageToQString(PresetFindText(options, current)));
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Options(options);
}

}  // namespace vell
