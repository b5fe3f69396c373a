/*
 * Builds the Start menu, the editor menu and the tool buttons from their entry tables, and routes
 * every command through one handler table. AddMenuEntries records named actions in actions_,
 * submenus in menus_ and each command's actions in commandActions_. CreateToolButtons fills
 * buttons_ and commandButtons_. WireCommands has to run after both, since it connects what those
 * lists hold and disables any command without a handler. UpdateCommandStates recomputes enabled
 * and checked states from the current page before menus open, and the application-wide event
 * filter turns a lone Alt tap into opening the Start menu.
 */
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <algorithm>

#include "app/CommandStates.h"
#include "app/CommandTable.h"
#include "app/qt/MainCode.h"
#include "app/qt/Pictures.h"
#include "base/qt/QtStrings.h"
#include "platform/Clipboard.h"
#include "text/qt/MemoControl.h"

namespace vell {
namespace {

// Each action and button carries its picture index under this property; an index below 0 gets no
// icon.
const char* const PictureProperty = "picture";

}  // namespace

void TMainForm::CreateMenus() {
    StartMenu = new QMenu(this);
    StartMenu->setObjectName(QStringLiteral("StartMenu"));
    menus_["StartMenu"] = StartMenu;
    // Submenus are registered in menus_ by the recursion inside AddMenuEntries.
    AddMenuEntries(StartMenu, StartMenuEntries());

    EditorMenu = new QMenu(this);
    EditorMenu->setObjectName(QStringLiteral("EditorMenu"));
    menus_["EditorMenu"] = EditorMenu;
    AddMenuEntries(EditorMenu, EditorMenuEntries());
    // States are refreshed on every show, whatever opened the menu.
    connect(EditorMenu, &QMenu::aboutToShow, this, &TMainForm::UpdateCommandStates);

    // Shortcuts work whenever the window has the focus, so the actions belong to the
    // window as well as to their (usually closed) menus. A key shared by two entries
    // goes to the first in menu order; the other only shows it.
    const auto owners = ShortcutOwners(StartMenuEntries());
    // Shortcuts are bound from the Start menu's table only. actions_.at throws if an entry with a
    // shortcut has no recorded action.
    for (const MenuEntry* entry : FlattenMenu(StartMenuEntries())) {
        if (entry->shortcut.empty())
            continue;
        QAction* action = actions_.at(entry->name);
        // The entry that loses a shared key only gets the key appended after a tab in its caption,
        // which menus draw as a right-aligned label; the key is not bound to it.
        if (owners.at(entry->shortcut) == entry->name) {
            QList<QKeySequence> keys{QKeySequence(Utf8ToQString(entry->shortcut))};
            if (!entry->alternateShortcut.empty())
                keys.append(QKeySequence(Utf8ToQString(entry->alternateShortcut)));
            action->setShortcuts(keys);
            // WindowShortcut, with the action added to the window, lets the key work anywhere in
            // this window while the menu is closed.
            action->setShortcutContext(Qt::WindowShortcut);
            addAction(action);
        } else {
            action->setText(Utf8ToQString(entry->caption) + u'\t' + Utf8ToQString(entry->shortcut));
        }
    }
}

void TMainForm::AddMenuEntries(QMenu* menu, const std::vector<MenuEntry>& entries) {
    // One group per menu level: every Radio entry of this menu shares it, even entries split by
    // separators. Submenus get their own group through the recursion.
    QActionGroup* radioGroup = nullptr;
    for (const MenuEntry& entry : entries) {
        QAction* action = nullptr;
        switch (entry.kind) {
            case MenuEntryKind::Separator:
                action = menu->addSeparator();
                break;
            case MenuEntryKind::Submenu: {
                QMenu* submenu = menu->addMenu(Utf8ToQString(entry.caption));
                submenu->setObjectName(Utf8ToQString(entry.name));
                menus_[entry.name] = submenu;
                AddMenuEntries(submenu, entry.children);
                // The submenu's own action then takes the name, picture and check settings below
                // like any other entry.
                action = submenu->menuAction();
                break;
            }
            case MenuEntryKind::Command:
                action = menu->addAction(Utf8ToQString(entry.caption));
                // A command may appear in several menus; each of its actions is listed under the
                // command's index.
                commandActions_[Index(*entry.command)].push_back(action);
                break;
        }
        action->setObjectName(Utf8ToQString(entry.name));
        action->setProperty(PictureProperty, entry.picture);
        if (entry.picture >= 0)
            action->setIcon(Picture(entry.picture));
        if (entry.check != CheckKind::None)
            action->setCheckable(true);
        if (entry.check == CheckKind::Radio) {
            if (radioGroup == nullptr)
                radioGroup = new QActionGroup(menu);
            radioGroup->addAction(action);
        }
        // Unnamed entries are not recorded, and a repeated name keeps the last action added.
        if (!entry.name.empty())
            actions_[entry.name] = action;
    }
    // Opening the Edit submenu refreshes its entries.
    if (menu->objectName() == QStringLiteral("Edit1"))
        connect(menu, &QMenu::aboutToShow, this, &TMainForm::UpdateCommandStates);
}

void TMainForm::CreateToolButtons() {
    // Right edge of the furthest button. geometry().right() is the last pixel, so adding 1 gives
    // the width used: a button at x 50 ends at 74, giving 75.
    int right = 0;
    for (const ToolButtonEntry& entry : ToolButtonEntries()) {
        auto* button = new QToolButton(pnlToolbarBtns);
        button->setObjectName(Utf8ToQString(entry.name));
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::NoFocus);
        // Buttons are placed at their table x directly, not by a layout.
        button->setGeometry(entry.x, 1, 25, 25);
        button->setIconSize(QSize(16, 16));
        button->setIcon(Picture(entry.picture));
        button->setToolTip(Utf8ToQString(entry.hint));
        button->setCheckable(entry.toggle);
        button->setProperty(PictureProperty, entry.picture);
        buttons_[entry.name] = button;
        commandButtons_[Index(entry.command)].push_back(button);
        right = std::max(right, button->geometry().right() + 1);
    }
    // The bar is as wide as its buttons, so a button added to the table is never cut off.
    pnlToolbarBtns->setFixedWidth(right);
}

void TMainForm::WireCommands() {
    // handlers_ is indexed by command number. An empty handler from HandlerOf leaves that
    // command's actions and buttons disabled, because UpdateCommandStates also requires IsWired.
    for (std::size_t i = 0; i < CommandCount; ++i) {
        const auto command = static_cast<Command>(i);
        handlers_[i] = HandlerOf(command);
        const bool wired = IsWired(command);
        for (QAction* action : commandActions_[i]) {
            action->setEnabled(wired);
            // Connections look the handler up in handlers_ at trigger time through RunCommand.
            connect(action, &QAction::triggered, this, [this, command] { RunCommand(command); });
        }
        for (QToolButton* button : commandButtons_[i]) {
            button->setEnabled(wired);
            connect(button, &QToolButton::clicked, this, [this, command] { RunCommand(command); });
        }
    }
}

void TMainForm::RunCommand(Command command) {
    // A command with an empty handler does nothing.
    if (const auto& handler = handlers_[Index(command)])
        handler();
}

bool TMainForm::IsWired(Command command) const {
    return static_cast<bool>(handlers_[Index(command)]);
}

void TMainForm::UpdateCommandStates() {
    // Once closed_ is set nothing is refreshed, as the refresh reads the current page.
    if (closed_)
        return;
    const TMemoProperties& page = CurrentMemoProperties();
    EditorState state;
    ReadPageState(*page.Memo, state);
    state.insertMode = page.InsertMode;
    state.format = page.Format;
    state.clipboardHasText = clipboard().HasText();
    state.pageCount = PageCount();
    // Tells the state table whether any find text has been entered.
    state.hasFindText = !findSettings_.FindEditText.empty();

    const CommandStateTable states = CommandStates(state);
    for (std::size_t i = 0; i < CommandCount; ++i) {
        const bool wired = IsWired(static_cast<Command>(i));
        for (QAction* action : commandActions_[i]) {
            // Menu actions and buttons use separate enabled flags from the table but share the
            // checked flag, applied only where the item is checkable.
            action->setEnabled(wired && states[i].enabled);
            if (action->isCheckable())
                action->setChecked(states[i].checked);
        }
        for (QToolButton* button : commandButtons_[i]) {
            button->setEnabled(wired && states[i].buttonEnabled);
            if (button->isCheckable())
                button->setChecked(states[i].checked);
        }
    }
}

QAction* TMainForm::Action(const std::string& name) const {
    const auto it = actions_.find(name);
    // Unlike actions_.at in CreateMenus, these lookups return nullptr for an unknown name.
    return it == actions_.end() ? nullptr : it->second;
}

QToolButton* TMainForm::Button(const std::string& name) const {
    const auto it = buttons_.find(name);
    return it == buttons_.end() ? nullptr : it->second;
}

QMenu* TMainForm::Menu(const std::string& name) const {
    const auto it = menus_.find(name);
    return it == menus_.end() ? nullptr : it->second;
}

void TMainForm::StartBtnClick() {
    // The Start menu itself has no aboutToShow hook, so states are refreshed here.
    UpdateCommandStates();
    // The menu opens above the button bar, its bottom at the Start button's top.
    const QPoint corner = StartBtn->mapToGlobal(QPoint(0, 0));
    // A button top at screen y 500 and a menu 300 high make the menu open at y 200.
    StartMenu->popup(QPoint(corner.x(), corner.y() - StartMenu->sizeHint().height()));
}

void TMainForm::EditorMenuPopup(const QPoint& globalPos) {
    UpdateCommandStates();
    EditorMenu->popup(globalPos);
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
    // Alt pressed and released with nothing in between, in this window, opens the
    // Start menu. The filter sees an event once per receiver it propagates through,
    // which the flag absorbs.
    switch (event->type()) {
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            // Auto-repeat of a held Alt neither starts nor ends the chance; any other key ends it.
            if (key->key() == Qt::Key_Alt)
                altAlone_ = altAlone_ || !key->isAutoRepeat();
            else
                altAlone_ = false;
            break;
        }
        // A press elsewhere, or the desktop taking the keys (Alt+Tab), ends the chance.
        case QEvent::MouseButtonPress:
        case QEvent::Wheel:
        case QEvent::WindowDeactivate:
        case QEvent::ApplicationDeactivate:
            altAlone_ = false;
            break;
        case QEvent::KeyRelease: {
            const auto* key = static_cast<QKeyEvent*>(event);
            // The release counts only when it is delivered to a widget inside this window.
            const auto* widget = qobject_cast<QWidget*>(watched);
            if (key->key() != Qt::Key_Alt || !altAlone_ || widget == nullptr ||
                widget->window() != this)
                break;
            // Cleared before the remaining checks, so further deliveries of the same release
            // cannot open the menu again.
            altAlone_ = false;
            // Shift or Ctrl still held, an inactive window, an open popup or a modal dialog keeps
            // the menu shut. When the menu opens, returning true consumes the release.
            if ((key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier)) == 0 &&
                isActiveWindow() && QApplication::activePopupWidget() == nullptr &&
                QApplication::activeModalWidget() == nullptr) {
                StartBtnClick();
                return true;
            }
            break;
        }
        default:
            break;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace vell
