/*
 * Handles keyboard and mouse input from the page controls: overwrite mode, typing a tab as spaces,
 * Ctrl+Tab page switching, and the Insert key or a panel double click toggling the mode.
 * WireDocuments loads the recent documents list, enables drops and hooks the insert panel. Mouse
 * down, double click and up each go to doubleClick_ with the current page's control, followed by a
 * status refresh.
 */
#include <QEvent>
#include <QLabel>
#include <QTabWidget>

#include <set>

#include "app/PageOrder.h"
#include "app/qt/MainCode.h"
#include "base/qt/QtStrings.h"
#include "text/qt/MemoControl.h"

namespace vell {

namespace {

/// Keys that type no character, so that overwrite mode leaves the text alone for them.
bool KeyTypes(int key) {
    // KeyTypes returns false for the keys listed here and for F1 to F24; every other key code
    // counts as typing.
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

// Only these modifiers make a chord; others, such as the keypad flag, are masked off in
// MemoKeyDown.
constexpr Qt::KeyboardModifiers kChordKeys =
    Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

/// Double clicks on the mode panel toggle the mode.
class InsertPanelWatcher final : public QObject {
public:
    explicit InsertPanelWatcher(TMainForm* form) : QObject(form), form_(form) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The event is passed on, not consumed, so the panel still receives the double click.
        if (event->type() == QEvent::MouseButtonDblClick)
            form_->pnlInsertDblClick();
        return QObject::eventFilter(watched, event);
    }

private:
    TMainForm* form_;
};

}  // namespace

void TMainForm::WireDocuments() {
    recentDocs_ = RecentDocuments(services_.shell);
    RebuildDocumentsMenu();
    setAcceptDrops(true);
    // The watcher is parented to the form, which deletes it.
    pnlInsert->installEventFilter(new InsertPanelWatcher(this));
}

void TMainForm::MemoKeyDown(MemoKeyEvent& event) {
    const Qt::KeyboardModifiers chord = event.modifiers & kChordKeys;
    // Shift alone still types, so it counts as no chord. For a typing key, the character to
    // replace is selected, and the key is left unhandled for the control to type.
    if ((chord == Qt::NoModifier || chord == Qt::ShiftModifier) && KeyTypes(event.key)) {
        const TMemoProperties& properties = CurrentMemoProperties();
        SelectCharToOverwrite(*properties.Memo, properties.InsertMode);
        return;
    }
    const bool tab = event.key == Qt::Key_Tab || event.key == Qt::Key_Backtab;
    if (tab && (chord & Qt::ControlModifier)) {
        // Ctrl+Shift+Tab or a Backtab key steps back; Ctrl+Tab steps forward.
        const bool back = (chord & Qt::ShiftModifier) || event.key == Qt::Key_Backtab;
        ActivatePage(Page(AdjacentPage(PageCtrl->currentIndex(), PageCount(),
                                       back ? PageStep::Previous : PageStep::Next)));
        event.handled = true;
    }
}

void TMainForm::MemoKeyPress(MemoCharEvent& event) {
    // Only a typed tab with TabsAsSpaces set is rewritten. If TypeTabAsSpaces declines, the
    // control types the tab itself.
    if (event.ch != '\t' || !documents_.TabsAsSpaces)
        return;
    const TMemoProperties& properties = CurrentMemoProperties();
    if (TypeTabAsSpaces(*properties.Memo, properties.TabSize, properties.InsertMode)) {
        event.handled = true;
        MemoChange();
    }
}

void TMainForm::MemoKeyUp(MemoKeyEvent& event) {
    // Insert with no Shift, Ctrl or Alt toggles the mode on release by the same path as a panel
    // double click.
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
    pageDefaults_.LastInsertMode = properties.InsertMode;
    UpdateStatus();
}

void TMainForm::MemoMouseDown(const MemoMouseEvent&) {
    doubleClick_.MouseDown(*CurrentMemoProperties().Memo);
    UpdateStatus();
}

void TMainForm::MemoDblClick() {
    doubleClick_.DoubleClick(*CurrentMemoProperties().Memo);
}

void TMainForm::MemoMouseUp(const MemoMouseEvent&) {
    doubleClick_.MouseUp(*CurrentMemoProperties().Memo);
    UpdateStatus();
}

}  // namespace vell
