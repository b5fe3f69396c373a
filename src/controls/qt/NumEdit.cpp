/*
 * Binds NumEditField's rules to a Qt line edit. TNumEdit acts as the field's host, converting text
 * and selection between QString and code-page bytes. Every way text can enter is routed through
 * the field: typed keys pass AcceptKey one character at a time, and the paste shortcut, the
 * context menu's Paste and a middle click all end in PasteFrom. Focus changes drive Entered and
 * Exiting, guarded by entered_, so a pop-up or a window switch neither validates nor resets the
 * entry value.
 */
#include "controls/qt/NumEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <QMimeData>

#include "base/qt/CodePageQt.h"

namespace vell {

namespace {

// Anything but a single byte other than '?' falls back to '.', since the field needs one code-page
// character.
char LocaleDecimalSeparator() {
    const std::string sep = QStringToCodePage(QLocale().decimalPoint());
    return sep.size() == 1 && sep[0] != '?' ? sep[0] : '.';
}

}  // namespace

// field_ keeps a reference to this object as its host, so it reads and writes this edit's own
// text.
TNumEdit::TNumEdit(QWidget* parent) : QLineEdit(parent), field_(*this, LocaleDecimalSeparator()) {
    field_.SetIntValue(0);
    setText(QStringLiteral("0"));
    // Text may only come in through the key filter and the paste rule.
    setAcceptDrops(false);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    // A default width of 75 pixels at the style's preferred height.
    resize(75, sizeHint().height());
}

void TNumEdit::PasteNumber() {
    const QMimeData* data = QApplication::clipboard()->mimeData(QClipboard::Clipboard);
    // A clipboard without text reaches the field as an empty optional rather than an empty string.
    const QString text = data && data->hasText() ? data->text() : QString();
    PasteFrom(data && data->hasText() ? &text : nullptr);
}

void TNumEdit::PasteFrom(const QString* text) {
    // All paste routes come here, so a read-only field takes no paste from any of them.
    if (isReadOnly())
        return;
    field_.Paste(text ? std::optional<std::string>(QStringToCodePage(*text)) : std::nullopt);
}

void TNumEdit::keyPressEvent(QKeyEvent* event) {
    // Caught before the base class sees it, since QLineEdit's own paste would bypass the paste
    // rule.
    if (event->matches(QKeySequence::Paste)) {
        PasteNumber();
        event->accept();
        return;
    }
    const QString typed = event->text();
    if (!typed.isEmpty() && !isReadOnly()) {
        // Each character of the key's text goes through the filter; a key that types
        // several (a composed sequence) is taken only when all of them pass.
        std::string bytes = QStringToCodePage(typed);
        const std::string original = bytes;
        // AcceptKey may rewrite the character: with a ',' separator, a typed '.' becomes ','.
        for (char& ch : bytes) {
            if (!field_.AcceptKey(ch)) {
                if (field_.BeepOnError)
                    Beep();
                event->accept();
                return;
            }
        }
        // A rewritten key is inserted here because the event still carries the old text. An
        // unchanged key, or one without text such as an arrow, goes to the base class.
        if (bytes != original) {
            insert(CodePageToQString(bytes));
            event->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

void TNumEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    // Focus coming back from a pop-up or another window finds entered_ still set, so the entry
    // value is not taken again.
    if (!entered_) {
        entered_ = true;
        field_.Entered();
    }
}

void TNumEdit::focusOutEvent(QFocusEvent* event) {
    // Only these two reasons keep the field entered; a Tab, a click elsewhere and the rest
    // validate.
    const bool leaves =
        event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason;
    if (leaves && entered_) {
        entered_ = false;
        field_.Exiting();
    }
    QLineEdit::focusOutEvent(event);
}

void TNumEdit::contextMenuEvent(QContextMenuEvent* event) {
    // The stock menu's Paste calls the non-virtual QLineEdit::paste and its actions carry
    // no names to find it by, so the field builds its own with Paste routed here.
    auto* menu = new QMenu(this);
    // The menu deletes itself once closed, since popup does not wait for it.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const bool editable = !isReadOnly();
    auto add = [&](const QString& text, QKeySequence::StandardKey key, bool enabled, auto slot) {
        QAction* action = menu->addAction(text, this, slot);
        action->setShortcut(key);
        action->setEnabled(enabled);
        return action;
    };
    add(tr("&Undo"), QKeySequence::Undo, editable && isUndoAvailable(), &QLineEdit::undo);
    add(tr("&Redo"), QKeySequence::Redo, editable && isRedoAvailable(), &QLineEdit::redo);
    menu->addSeparator();
    add(tr("Cu&t"), QKeySequence::Cut, editable && hasSelectedText(), &QLineEdit::cut);
    add(tr("&Copy"), QKeySequence::Copy, hasSelectedText(), &QLineEdit::copy);
    // The name lets code find the routed Paste action, which the stock actions do not allow.
    add(tr("&Paste"), QKeySequence::Paste, editable, &TNumEdit::PasteNumber)
        ->setObjectName(QStringLiteral("edit-paste"));
    add(tr("Delete"), QKeySequence::Delete, editable && hasSelectedText(), &QLineEdit::del);
    menu->addSeparator();
    // Select All is offered whenever there is text, even in a read-only field.
    add(tr("Select All"), QKeySequence::SelectAll, !text().isEmpty(), &QLineEdit::selectAll);
    menu->popup(event->globalPos());
}

void TNumEdit::mouseReleaseEvent(QMouseEvent* event) {
    // X11 middle-click paste of the primary selection is a paste request too.
    if (event->button() == Qt::MiddleButton && QApplication::clipboard()->supportsSelection()) {
        const QMimeData* data = QApplication::clipboard()->mimeData(QClipboard::Selection);
        const QString text = data && data->hasText() ? data->text() : QString();
        PasteFrom(data && data->hasText() ? &text : nullptr);
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void TNumEdit::Beep() {
    QApplication::beep();
}

std::string TNumEdit::Text() const {
    return QStringToCodePage(text());
}

void TNumEdit::SetText(std::string_view value) {
    setText(CodePageToQString(value));
}

std::size_t TNumEdit::SelStart() const {
    // With no selection the caret position stands in, so there is always an insert point.
    return static_cast<std::size_t>(hasSelectedText() ? selectionStart() : cursorPosition());
}

std::string TNumEdit::SelText() const {
    return QStringToCodePage(selectedText());
}

void TNumEdit::InsertText(std::string_view value) {
    insert(CodePageToQString(value));
}

void TNumEdit::MoveCaretToEnd() {
    // Moves the caret without extending a selection.
    end(/*mark=*/false);
}

}  // namespace vell
