/*
 * Keeps settings in INI files through QSettings. User values are edited in a working copy inside a
 * private temporary folder, and the machine file is read-only. The constructor checks the user
 * file for damage: a damaged file is copied aside with a report, and when the copy fails, writes
 * are blocked. Reads follow the current root, while writes require the user root. Flush syncs the
 * copy, checks that its bytes read back whole through a fresh QSettings, and writes them to the
 * user file through SafeFileWriter; the destructor flushes and swallows ESettingsStore.
 */
#include "settings/qt/QtSettingsStore.h"

#include <algorithm>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringDecoder>

#include "base/FileError.h"
#include "base/SafeFileWriter.h"
#include "base/ScopeGuard.h"
#include "base/qt/QtStrings.h"

namespace vell {

namespace {

// Joins section and name as "section/name", QSettings' group path.
QString Key(std::string_view section, std::string_view name) {
    return Utf8ToQString(section) + QLatin1Char('/') + Utf8ToQString(name);
}

// Rejects any NUL byte and any invalid UTF-8; empty bytes count as readable.
bool ReadableWhole(const QByteArray& bytes) {
    if (bytes.contains('\0'))
        return false;
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder.decode(bytes);
    return !decoder.hasError();
}

/// A free name beside the file for its damaged copy.
QString DamagedCopyName(const QString& file) {
    // When "x.damaged" and "x.damaged.1" exist, this gives "x.damaged.2".
    QString name = file + QStringLiteral(".damaged");
    for (int i = 1; QFile::exists(name); ++i)
        name = file + QStringLiteral(".damaged.") + QString::number(i);
    return name;
}

/// Where the values are kept until Flush: a copy of the user's file in `workingDir`, or
/// the file itself when no private folder can be made.
QString WorkingCopy(const QString& userFile, const QTemporaryDir& workingDir) {
    // Without a private folder the store edits the user file itself, and Flush then only syncs.
    if (!workingDir.isValid())
        return userFile;
    const QString copy = workingDir.filePath(QStringLiteral("Vell.ini"));
    // When there is no user file yet, the copy fails and the working file starts out absent.
    QFile::copy(userFile, copy);
    // A copy keeps the original's permissions; the working copy must be writable.
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    return copy;
}

}  // namespace

QString QtSettingsStore::DefaultUserFile() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Korvan/Vell.ini");
}

QString QtSettingsStore::DefaultMachineFile() {
    // The first folder is the user's own; the machine's follow in order of precedence.
    const QStringList folders =
        QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation).mid(1);
    const QString name = QStringLiteral("/Korvan/Vell.ini");
    // The first machine folder that holds the file wins.
    for (const QString& folder : folders) {
        if (QFile::exists(folder + name))
            return folder + name;
    }
    // When none holds it, the file is named in the first machine folder, or in /etc/xdg when the
    // list is empty.
    return folders.value(0, QStringLiteral("/etc/xdg")) + name;
}

QtSettingsStore::QtSettingsStore() : QtSettingsStore(DefaultUserFile(), DefaultMachineFile()) {}

QtSettingsStore::QtSettingsStore(const QString& userFile, const QString& machineFile)
    : userFile_(userFile),
      workingFile_(WorkingCopy(userFile, workingDir_)),
      user_(std::make_unique<QSettings>(workingFile_, QSettings::IniFormat)),
      machine_(std::make_unique<QSettings>(machineFile, QSettings::IniFormat)) {
    // Runs after both QSettings exist, since the check consults user_'s status.
    CheckUserFile();
}

bool QtSettingsStore::ReadsBackWhole(const QByteArray& bytes) {
    // QSettings does not notice a short write (a full disk): read the bytes back through
    // a fresh name, which no cached copy of QSettings knows, and compare every value.
    const QString name = workingDir_.filePath(QStringLiteral("check-%1.ini").arg(++checks_));
    const ScopeGuard removeCheck([&] { QFile::remove(name); });
    QFile file(name);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush())
        return false;
    file.close();
    QSettings check(name, QSettings::IniFormat);
    if (check.status() != QSettings::NoError)
        return false;
    // The count of keys and every value must match user_ as it stands in memory.
    const QStringList keys = user_->allKeys();
    if (check.allKeys().size() != keys.size())
        return false;
    return std::all_of(keys.begin(), keys.end(),
                       [&](const QString& key) { return check.value(key) == user_->value(key); });
}

QtSettingsStore::~QtSettingsStore() {
    try {
        Flush();
    } catch (const ESettingsStore&) {
        // Whoever wanted to know has called Flush already.
    }
}

void QtSettingsStore::CheckUserFile() {
    QFile file(userFile_);
    // A missing user file is not damage.
    if (!file.exists())
        return;
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    // A read error, a QSettings parse error, or NUL or invalid UTF-8 in the bytes each count as
    // damage.
    if (file.error() == QFileDevice::NoError && user_->status() == QSettings::NoError &&
        ReadableWhole(bytes))
        return;

    const QString copy = DamagedCopyName(userFile_);
    if (QFile::copy(userFile_, copy)) {
        damageReport_ = "The settings file " + QStringToFileName(userFile_) +
                        " is damaged; what could not be read is left at its default. "
                        "The damaged file was kept as " +
                        QStringToFileName(copy) + ".";
    } else {
        // Once blocked, writes are ignored and Flush throws this report, so the damaged file stays
        // as it is.
        writesBlocked_ = true;
        damageReport_ = "The settings file " + QStringToFileName(userFile_) +
                        " is damaged; what could not be read is left at its default, and "
                        "the file is left untouched: changed settings will not be saved.";
    }
}

QSettings* QtSettingsStore::Current() const {
    switch (root_) {
        case SettingsRoot::CurrentUser:
            return user_.get();
        case SettingsRoot::LocalMachine:
            return machine_.get();
        // The Classes root has no file: Current returns null and reads give nothing.
        case SettingsRoot::Classes:
            break;
    }
    return nullptr;
}

QSettings& QtSettingsStore::Writable() {
    // Throws before the writesBlocked_ test, so a write under another root is an error even when
    // writes are blocked.
    if (root_ != SettingsRoot::CurrentUser)
        throw ESettingsStore("Only the user's own settings can be changed.");
    return *user_;
}

std::optional<std::string> QtSettingsStore::ReadText(std::string_view section,
                                                     std::string_view name) {
    QSettings* settings = Current();
    if (!settings)
        return std::nullopt;
    const QVariant value = settings->value(Key(section, name));
    if (!value.isValid())
        return std::nullopt;
    // An unquoted comma typed by hand makes the INI reader return a list.
    if (value.typeId() == QMetaType::QStringList)
        return QStringToUtf8(value.toStringList().join(QStringLiteral(", ")));
    return QStringToUtf8(value.toString());
}

void QtSettingsStore::WriteText(std::string_view section, std::string_view name,
                                std::string_view value) {
    QSettings& settings = Writable();
    if (writesBlocked_)
        return;
    settings.setValue(Key(section, name), Utf8ToQString(value));
    // changed_ lets Flush skip the copy back when nothing was written.
    changed_ = true;
}

void QtSettingsStore::EraseSection(std::string_view section) {
    QSettings& settings = Writable();
    if (writesBlocked_)
        return;
    settings.remove(Utf8ToQString(section));
    changed_ = true;
}

void QtSettingsStore::Flush() {
    if (writesBlocked_)
        throw ESettingsStore(damageReport_);
    const std::string fileName = QStringToFileName(userFile_);
    user_->sync();
    if (user_->status() == QSettings::AccessError)
        throw ESettingsStore("Unable to write the settings file " + fileName + ".");
    // When the working file is the user file, sync has already written it.
    if (workingFile_ == userFile_ || !changed_)
        return;
    QFile working(workingFile_);
    if (working.exists() && !working.open(QIODevice::ReadOnly))
        throw ESettingsStore("Unable to write the settings file " + fileName + ": " +
                             QStringToUtf8(working.errorString()) + ".");
    // A missing working file gives empty bytes to check and write.
    const QByteArray bytes = working.isOpen() ? working.readAll() : QByteArray();
    if (!ReadsBackWhole(bytes))
        throw ESettingsStore("Unable to write the settings file " + fileName +
                             ": the settings could not be written whole (is the disk full?).");
    try {
        // Creates the user file's folder first, since it may not exist yet.
        QDir().mkpath(QFileInfo(userFile_).absolutePath());
        SafeFileWriter writer(fileName, BackupPolicy::None);
        writer.Write(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
        writer.Commit();
        // changed_ is cleared only after the commit, so a failed Flush writes again next time.
        changed_ = false;
    } catch (const EFileError& error) {
        throw ESettingsStore("Unable to write the settings file " + fileName + ": " + error.what());
    }
}

}  // namespace vell
