#pragma once

#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <optional>
#include <string>

#include "settings/SettingsValues.h"

class QSettings;

namespace vell {

/// The settings store as INI files: the user's at $XDG_CONFIG_HOME/Korvan/Vell.ini,
/// the machine's (read only) in the first folder of $XDG_CONFIG_DIRS. Sections are INI
/// groups and every value is written as text.
///
/// The values are held in a working copy of the user's file, and Flush puts that copy in
/// place with the safe writer: a full disk or a crash never leaves a truncated file.
///
/// A user file that cannot be read whole (bad syntax, bytes that are not UTF-8) is
/// copied aside before anything is written over it, and DamageReport says so; when
/// no copy can be made, nothing is written at all.
class QtSettingsStore final : public TextSettingsStore {
public:
    QtSettingsStore();
    QtSettingsStore(const QString& userFile, const QString& machineFile);
    ~QtSettingsStore() override;

    void EraseSection(std::string_view section) override;
    void SetRoot(SettingsRoot root) override { root_ = root; }
    SettingsRoot Root() const override { return root_; }
    void Flush() override;

    /// Empty, or a message for the user about a damaged settings file.
    const std::string& DamageReport() const { return damageReport_; }

    static QString DefaultUserFile();
    static QString DefaultMachineFile();

protected:
    std::optional<std::string> ReadText(std::string_view section, std::string_view name) override;
    void WriteText(std::string_view section, std::string_view name,
                   std::string_view value) override;

private:
    void CheckUserFile();
    QSettings* Current() const;
    QSettings& Writable();
    /// Whether `bytes` hold every value of the working copy.
    bool ReadsBackWhole(const QByteArray& bytes);

    QString userFile_;
    QTemporaryDir workingDir_;
    QString workingFile_;
    std::unique_ptr<QSettings> user_;
    std::unique_ptr<QSettings> machine_;
    SettingsRoot root_ = SettingsRoot::CurrentUser;
    std::string damageReport_;
    bool writesBlocked_ = false;
    bool changed_ = false;  ///< written to since the last Flush
    int checks_ = 0;
};

}  // namespace vell
