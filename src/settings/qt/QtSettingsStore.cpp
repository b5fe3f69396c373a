#include "settings/qt/QtSettingsStore.h"

#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QStringDecoder>

#include "base/qt/QtStrings.h"

namespace vell {

namespace {

QString Key(std::string_view section, std::string_view name) {
    return Utf8ToQString(section) + QLatin1Char('/') + Utf8ToQString(name);
}

bool ReadableWhole(const QByteArray& bytes) {
    if (bytes.contains('\0'))
        return false;
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder.decode(bytes);
    return !decoder.hasError();
}

/// A free name beside the file for its damaged copy.
QString DamagedCopyName(const QString& file) {
    QString name = file + QStringLiteral(".damaged");
    for (int i = 1; QFile::exists(name); ++i)
        name = file + QStringLiteral(".damaged.") + QString::number(i);
    return name;
}

}  // namespace

QString QtSettingsStore::DefaultUserFile() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Korvan/Vell.ini");
}

QString QtSettingsStore::DefaultMachineFile() {
    const QStringList folders =
        QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation);
    return folders.value(1, QStringLiteral("/etc/xdg")) + QStringLiteral("/Korvan/Vell.ini");
}

QtSettingsStore::QtSettingsStore() : QtSettingsStore(DefaultUserFile(), DefaultMachineFile()) {}

QtSettingsStore::QtSettingsStore(const QString& userFile, const QString& machineFile)
    : userFile_(userFile),
      user_(std::make_unique<QSettings>(userFile, QSettings::IniFormat)),
      machine_(std::make_unique<QSettings>(machineFile, QSettings::IniFormat)) {
    CheckUserFile();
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
    if (!file.exists())
        return;
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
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
        case SettingsRoot::Classes:
            break;
    }
    return nullptr;
}

QSettings& QtSettingsStore::Writable() {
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
}

void QtSettingsStore::EraseSection(std::string_view section) {
    QSettings& settings = Writable();
    if (writesBlocked_)
        return;
    settings.remove(Utf8ToQString(section));
}

void QtSettingsStore::Flush() {
    if (writesBlocked_)
        throw ESettingsStore(damageReport_);
    user_->sync();
    if (user_->status() == QSettings::AccessError)
        throw ESettingsStore("Unable to write the settings file " + QStringToFileName(userFile_) +
                             ".");
}

}  // namespace vell
