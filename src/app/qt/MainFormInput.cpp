#include <QEvent>
#include <QLabel>
#include <QTabWidget>

#include <algorithm>
#include <set>

#include "app/qt/MainCode.h"
#include "text/CaretHelpers.h"
#include "text/qt/MemoControl.h"

namespace vell {

namespace {

/// Keys that type no character, so that overwrite mode leaves the text alone for them.
bool KeyTypes(int key) {
    static const std::set<int> silent = {
        Qt::Key_Cancel,     Qt::Key_Backspace, Qt::Key_Clear,  Qt::Key_Shift,    Qt::Key_Control,
        Qt::Key_Alt,        Qt::Key_AltGr,     Qt::Key_Meta,   Qt::Key_Super_L,  Qt::Key_Super_R,
        Qt::Key_Hyper_L,    Qt::Key_Hyper_R,   Qt::Key_Pause,  Qt::Key_CapsLock, Qt::Key_Escape,
        Qt::Key_PageUp,     Qt::Key_PageDown,  Qt::Key_End,    Qt::Key_Home,     Qt::Key_Left,
        Qt::Key_Up,         Qt::Key_Right,     Qt::Key_Down,   Qt::Key_Select,   Qt::Key_Execute,
        Qt::Key_Print,      Qt::Key_Insert,    Qt::Key_Delete, Qt::Key_Help,     Qt::Key_NumLock,
        Qt::Key_ScrollLock, Qt::Key_Menu,
    };
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return false;
    return silent.count(key) == 0;
}

constexpr Qt::KeyboardModifiers kChordKeys =
    Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

/// Double clicks on the mode panel toggle the mode.
class InsertPanelWatcher final : public QObject {
public:
    explicit InsertPanelWatcher(TMainForm* form) : QObject(form), form_(form) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonDblClick)
            form_->pnlInsertDblClick();
        return QObject::eventFilter(watched, event);
    }

private:
    TMainForm* form_;
};

/// Selects the identifier at (column, line), or the whole line when there is none.
void SelectWordAt(TextControl& memo, LineCol at) {
    const std::string text = GetLineText(memo, at.line);
    int column = at.column;
    const std::string word = WordAt(text, column, WordKind::Identifier);
    const std::size_t start = memo.LineStart(at.line - 1);
    if (word.empty()) {
        memo.SetSelStart(start);
        memo.SetSelLength(text.size());
    } else {
        memo.SetSelStart(start + static_cast<std::size_t>(column - 1));
        memo.SetSelLength(word.size());
    }
}

}  // namespace

void TMainForm::WireDocuments() {
    RecentDocs = RecentDocuments(services_.shell, [](const std::string& a, const std::string& b) {
        return QString::fromStdString(a).compare(QString::fromStdString(b), Qt::CaseInsensitive) ==
               0;
    });
    RebuildDocumentsMenu();
    setAcceptDrops(true);
    pnlInsert->installEventFilter(new InsertPanelWatcher(this));
}

void TMainForm::MemoKeyDown(MemoKeyEvent& event) {
    const Qt::KeyboardModifiers chord = event.modifiers & kChordKeys;
    if ((chord == Qt::NoModifier || chord == Qt::ShiftModifier) && KeyTypes(event.key)) {
        TMemoProperties& properties = CurrentMemoProperties();
        TextControl& memo = *properties.Memo;
        if (properties.InsertMode || memo.SelLength() > 0)
            return;
        // The typed character replaces the one after the caret; a line break is never
        // taken apart, so at the end of a line the character goes in before it.
        const std::size_t caret = memo.SelStart();
        const std::string next = memo.TextRange(caret, 1);
        if (!next.empty() && next != "\r")
            memo.SetSelLength(1);
        return;
    }
    const bool tab = event.key == Qt::Key_Tab || event.key == Qt::Key_Backtab;
    if (tab && (chord & Qt::ControlModifier)) {
        const int count = PageCount();
        const int step = (chord & Qt::ShiftModifier) || event.key == Qt::Key_Backtab ? -1 : 1;
        ActivatePage(Page((PageCtrl->currentIndex() + step + count) % count));
        event.handled = true;
    }
}

void TMainForm::MemoKeyPress(MemoCharEvent& event) {
    if (event.ch != '\t' || !TabsAsSpaces)
        return;
    TMemoProperties& properties = CurrentMemoProperties();
    // A tab size of 0 has no stops to reach: the tab goes in as it is.
    if (properties.TabSize <= 0)
        return;
    event.handled = true;
    TextControl& memo = *properties.Memo;
    if (!properties.InsertMode) {
        memo.SetSelStart(memo.GetSelection().start);  // drop what overwrite selected
        const LineCol at = GetCaretLineCol(memo);
        const int size = properties.TabSize;
        const int spaces = size - (at.column - 1) % size;
        const int rest = static_cast<int>(GetLineText(memo, at.line).size()) - at.column + 1;
        memo.SetSelLength(static_cast<std::size_t>(std::max(0, std::min(spaces, rest))));
        memo.ReplaceSelection(std::string(static_cast<std::size_t>(spaces), ' '));
    } else {
        const LineCol at = GetCaretLineCol(memo);
        const int size = properties.TabSize;
        memo.ReplaceSelection(
            std::string(static_cast<std::size_t>(size - (at.column - 1) % size), ' '));
    }
    MemoChange();
}

void TMainForm::MemoKeyUp(MemoKeyEvent& event) {
    if (event.key == Qt::Key_Insert && (event.modifiers & (Qt::ShiftModifier | Qt::ControlModifier |
                                                           Qt::AltModifier)) == Qt::NoModifier) {
        pnlInsertDblClick();
        return;
    }
    UpdateStatus();
}

void TMainForm::pnlInsertDblClick() {
    TMemoProperties& properties = CurrentMemoProperties();
    properties.InsertMode = !properties.InsertMode;
    LastInsertMode = properties.InsertMode;
    UpdateStatus();
}

void TMainForm::MemoMouseDown(const MemoMouseEvent&) {
    if (!DoubleClickPending)
        MouseDownPos = GetCaretLineCol(*CurrentMemoProperties().Memo);
    UpdateStatus();
}

void TMainForm::MemoDblClick() {
    DoubleClickPending = true;
    SelectWordAt(*CurrentMemoProperties().Memo, MouseDownPos);
}

void TMainForm::MemoMouseUp(const MemoMouseEvent&) {
    if (DoubleClickPending) {
        DoubleClickPending = false;
        SelectWordAt(*CurrentMemoProperties().Memo, MouseDownPos);
    }
    UpdateStatus();
}

}  // namespace vell
