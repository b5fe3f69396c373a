#pragma once

#include <QObject>
#include <QString>

#include "platform/SettingsStore.h"
#include "settings/WindowPlacement.h"

#include <stdexcept>

class QWidget;

namespace vell {

/// A component was used against its rules.
class EComponentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Keeps a top-level window's position, size and state in the settings store. The
/// window's owner decides when: LoadSettings when it is first shown, SaveSettings when
/// it closes. One per window; a second one fails at creation.
///
/// The normal rectangle is stored even for a maximised or minimised window. On loading
/// it is clamped into the screens there are now; on Wayland, where a program cannot
/// place its window, only size and state are applied.
class TFormSave : public QObject {
    Q_OBJECT
public:
    /// `store` may be null: then nothing is loaded or saved.
    TFormSave(QWidget* owner, SettingsStore* store);

    SettingsRoot RegRootKey = SettingsRoot::CurrentUser;
    /// Nothing is loaded or saved while the key is blank.
    QString RegKey;
    QString RegSection;
    WindowPlacement Defaults;  ///< DefaultLeft ... DefaultWindowState
    /// Whether the position is applied too; not on Wayland, where the compositor places
    /// windows.
    bool PlacesWindow;

    void LoadSettings();
    /// Throws ESettingsStore when the store refuses.
    void SaveSettings();

    /// The owner's normal rectangle and state now.
    WindowPlacement Placement() const;
    /// Gives the owner the rectangle (clamped to the screens) and then the state.
    void ApplyPlacement(const WindowPlacement& placement);

private:
    bool Active() const;

    QWidget* owner_;
    SettingsStore* store_;
};

}  // namespace vell
