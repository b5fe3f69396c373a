#include "settings/qt/QtShell.h"

#include <QApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QTimer>
#include <QUrl>

#include "base/CurrentFolder.h"
#include "base/qt/QtStrings.h"
#include "settings/qt/RecentlyUsedXbel.h"

namespace vell {

namespace {

QString InFolder(const QString& path, const QString& folder) {
    return folder.isEmpty() ? path : QDir(folder).absoluteFilePath(path);
}

// A program to start rather than a document to open: a path to an executable file, or
// a bare name found on PATH.
QString ProgramPath(const QString& file, const QString& folder) {
    if (file.contains(QLatin1Char('/'))) {
        const QFileInfo info(InFolder(file, folder));
        return info.isFile() && info.isExecutable() ? info.absoluteFilePath() : QString();
    }
    const QFileInfo local(InFolder(file, folder));
    if (local.isFile() && local.isExecutable())
        return local.absoluteFilePath();
    if (local.exists())
        return {};  // a document in the folder, not a program of that name
    return QStandardPaths::findExecutable(file);
}

// The attachment goes to a private file that outlives this call: the mail program
// reads it after xdg-email has returned. The runtime folder is the user's own and is
// emptied at log-out.
QString WriteAttachment(const std::string& text) {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return {};
    QTemporaryFile file(folder + QStringLiteral("/vell-mail-XXXXXX.txt"));
    file.setAutoRemove(false);
    if (!file.open())
        return {};
    const auto written = file.write(text.data(), static_cast<qint64>(text.size()));
    if (written != static_cast<qint64>(text.size()) || !file.flush()) {
        file.remove();
        return {};
    }
    return file.fileName();
}

// The desktop's handler for a document, folder or address. Qt's platform services
// reach it (through xdg-open or a portal); a platform without them, such as the
// offscreen one, falls back to xdg-open itself.
void OpenWithDesktop(const QUrl& url) {
    if (!QDesktopServices::openUrl(url))
        QProcess::startDetached(QStringLiteral("xdg-open"), {url.toString(QUrl::FullyEncoded)});
}

}  // namespace

QtShell::QtShell(QString recentlyUsedFile) : recentlyUsedFile_(std::move(recentlyUsedFile)) {}

QtShell::~QtShell() {
    Flush();
}

void QtShell::AddToRecentDocuments(const std::string& fileName) {
    if (pending_.empty())
        QTimer::singleShot(0, &context_, [this] { Flush(); });
    pending_.push_back(AbsoluteFileName(fileName, CurrentFolder()));
}

void QtShell::Flush() {
    if (pending_.empty())
        return;
    std::vector<std::string> names;
    names.swap(pending_);
    const QString list =
        recentlyUsedFile_.isEmpty() ? DefaultRecentlyUsedPath() : recentlyUsedFile_;
    // The desktop's list is a convenience: failing to update it must not disturb an
    // open or a save, so the reason is dropped.
    AddToRecentlyUsed(list, names, {QStringLiteral("Vell"), QStringLiteral("'vell %u'")},
                      QDateTime::currentDateTimeUtc());
}

void QtShell::Execute(const std::string& verb, const std::string& file,
                      const std::string& parameters, const std::string& folder) {
    const QString target = FileNameToQString(file);
    const QString workFolder = FileNameToQString(folder);
    if (target.isEmpty())
        return;
    if (verb == "explore") {
        OpenWithDesktop(QUrl::fromLocalFile(InFolder(target, workFolder)));
        return;
    }
    // Never through a shell: the program is started with its own argument list, so the
    // text of a document can run no more than the one program it names.
    const QString program = ProgramPath(target, workFolder);
    if (!program.isEmpty() || !parameters.empty()) {
        QProcess::startDetached(program.isEmpty() ? target : program,
                                QProcess::splitCommand(FileNameToQString(parameters)), workFolder);
        return;
    }
    OpenWithDesktop(QUrl::fromUserInput(target, workFolder, QUrl::AssumeLocalFile));
}

bool QtShell::IsFolder(const std::string& path, const std::string& folder) {
    return QFileInfo(InFolder(FileNameToQString(path), FileNameToQString(folder))).isDir();
}

std::string QtShell::FolderVerb() {
    // A freedesktop desktop opens a folder with the handler of inode/directory, its
    // file manager; that is its one folder action.
    return "open";
}

bool QtShell::CanSendMail() {
    return !QStandardPaths::findExecutable(QStringLiteral("xdg-email")).isEmpty();
}

void QtShell::SendMail(const MailMessage& message, std::function<void(int result)> done) {
    QStringList arguments{QStringLiteral("--utf8"), QStringLiteral("--body"),
                          Utf8ToQString(message.Body)};
    if (!message.Attachment.empty()) {
        const QString attachment = WriteAttachment(message.Attachment);
        if (attachment.isEmpty()) {
            done(2);  // the text could not be handed over
            return;
        }
        arguments << QStringLiteral("--attach") << attachment;
    }
    // Parented to the application, so the process object lives as long as the
    // program even if the window that asked is closed first.
    auto* process = new QProcess(qApp);
    QObject::connect(process, &QProcess::finished, process,
                     [process, done](int exitCode, QProcess::ExitStatus status) {
                         process->deleteLater();
                         done(status == QProcess::NormalExit ? exitCode : 2);
                     });
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [process, done](QProcess::ProcessError error) {
                         if (error != QProcess::FailedToStart)
                             return;
                         process->deleteLater();
                         done(1);  // no mail program: as if the user abandoned the message
                     });
    process->start(QStringLiteral("xdg-email"), arguments);
}

}  // namespace vell
