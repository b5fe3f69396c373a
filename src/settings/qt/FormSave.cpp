/*
 * Saves and restores a top-level widget's rectangle and state through a SettingsStore. Placement
 * reads the normal rectangle and state, and WritePlacement stores them. LoadSettings reads them
 * back, and ApplyPlacement clamps them to the available screen areas, primary screen first, and
 * applies them. Both load and save switch the store's root to RegRootKey and restore the previous
 * root through a ScopeGuard, even when an exception is thrown.
 */
#include "settings/qt/FormSave.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "base/ScopeGuard.h"
#include "base/qt/QtStrings.h"

namespace vell {
namespace {

TWindowState StateOf(Qt::WindowStates states) {
    // Minimized is tested first, so a window flagged both minimized and maximized is stored as
    // minimized.
    if (states & Qt::WindowMinimized)
        return TWindowState::wsMinimized;
    if (states & Qt::WindowMaximized)
        return TWindowState::wsMaximized;
    return TWindowState::wsNormal;
}

Qt::WindowState QtStateOf(TWindowState state) {
    switch (state) {
        case TWindowState::wsMinimized:
            return Qt::WindowMinimized;
        case TWindowState::wsMaximized:
            return Qt::WindowMaximized;
        case TWindowState::wsNormal:
            break;
    }
    return Qt::WindowNoState;
}

std::vector<ScreenArea> AvailableAreas() {
    std::vector<ScreenArea> areas;
    // The primary screen first: a window off every screen goes there.
    QList<QScreen*> screens = QGuiApplication::screens();
    // The primary screen goes to the front, so ClampToScreens' no-overlap fallback to the first
    // area lands there.
    if (QScreen* primary = QGuiApplication::primaryScreen()) {
        screens.removeAll(primary);
        screens.prepend(primary);
    }
    for (const QScreen* screen : screens) {
        const QRect area = screen->availableGeometry();
        areas.push_back({area.x(), area.y(), area.width(), area.height()});
    }
    return areas;
}

bool CanPlaceWindows() {
    // The prefix test also matches variant names such as "wayland-egl".
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

}  // namespace

TFormSave::TFormSave(QWidget* owner, SettingsStore* store)
    : QObject(owner), PlacesWindow(CanPlaceWindows()), owner_(owner), store_(store) {
    // The new object is already a child of the owner through QObject(owner), hence the skip of
    // `this`; any other TFormSave among the children throws.
    for (const QObject* sibling : owner->children()) {
        if (sibling != this && qobject_cast<const TFormSave*>(sibling) != nullptr)
            throw EComponentError("Unable to create a new TFormSave.  There can be only one..");
    }
}

bool TFormSave::Active() const {
    // A null store, or a key that is empty or only whitespace, makes LoadSettings and SaveSettings
    // do nothing.
    return store_ != nullptr && !RegKey.trimmed().isEmpty();
}

void TFormSave::LoadSettings() {
    if (!Active())
        return;
    const SettingsRoot previous = store_->Root();
    store_->SetRoot(RegRootKey);
    const ScopeGuard restoreRoot([&] { store_->SetRoot(previous); });
    ApplyPlacement(ReadPlacement(*store_, QStringToUtf8(RegSection), Defaults));
}

void TFormSave::SaveSettings() {
    if (!Active())
        return;
    const SettingsRoot previous = store_->Root();
    store_->SetRoot(RegRootKey);
    const ScopeGuard restoreRoot([&] { store_->SetRoot(previous); });
    WritePlacement(*store_, QStringToUtf8(RegSection), Placement());
}

WindowPlacement TFormSave::Placement() const {
    // normalGeometry is the restored rectangle of a maximised window and the current
    // one otherwise; the client area, as setGeometry takes it back.
    const QRect normal =
        owner_->normalGeometry().isValid() ? owner_->normalGeometry() : owner_->geometry();
    return {normal.x(), normal.y(), normal.width(), normal.height(),
            StateOf(owner_->windowState())};
}

void TFormSave::ApplyPlacement(const WindowPlacement& placement) {
    const WindowPlacement clamped = ClampToScreens(placement, AvailableAreas());
    // The state is cleared first so the rectangle lands on a normal window; the stored state is
    // set last, over it.
    owner_->setWindowState(Qt::WindowNoState);
    if (PlacesWindow)
        owner_->setGeometry(clamped.Left, clamped.Top, clamped.Width, clamped.Height);
    else
        owner_->resize(clamped.Width, clamped.Height);
    owner_->setWindowState(QtStateOf(clamped.WindowState));
}

}  // namespace vell
