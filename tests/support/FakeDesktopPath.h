#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <optional>

namespace vell::test {

/// Sets PATH, for its lifetime, to a folder holding only fake desktop programs
/// (xdg-open, xdg-email, and any others made). Each records its working folder and
/// arguments, one per line, for Recorded to read.
class FakeDesktopPath {
public:
    FakeDesktopPath() : savedPath_(qgetenv("PATH")) {
        EXPECT_TRUE(bin_.isValid() && logs_.isValid());
        qputenv("PATH", bin_.path().toLocal8Bit());
        qputenv("VELL_TEST_LOGS", logs_.path().toLocal8Bit());
        for (const char* name : {"xdg-open", "xdg-email", "prog"})
            Make(name, 0);
    }
    ~FakeDesktopPath() {
        qputenv("PATH", savedPath_);
        qunsetenv("VELL_TEST_LOGS");
    }
    FakeDesktopPath(const FakeDesktopPath&) = delete;
    FakeDesktopPath& operator=(const FakeDesktopPath&) = delete;

    /// (Re)makes a fake program that exits with `exitCode`.
    void Make(const char* name, int exitCode) {
        QFile script(bin_.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // Written under a temporary name and moved, so a reader never sees half a log.
        script.write(QStringLiteral("#!/bin/sh\n"
                                    "{ pwd; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } "
                                    "> \"$VELL_TEST_LOGS/%1.tmp\"\n"
                                    "/bin/mv \"$VELL_TEST_LOGS/%1.tmp\" \"$VELL_TEST_LOGS/%1\"\n"
                                    "exit %2\n")
                         .arg(QString::fromLatin1(name))
                         .arg(exitCode)
                         .toUtf8());
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    void Remove(const char* name) { QFile::remove(bin_.filePath(QString::fromLatin1(name))); }

    /// What the fake recorded on its last run (its folder, then its arguments), taken
    /// away so the next run records afresh; none when it did not run within 10 s.
    std::optional<QStringList> Recorded(const char* name) {
        const QString path = logs_.filePath(QString::fromLatin1(name));
        QDeadlineTimer deadline(10000);
        while (!QFile::exists(path) && !deadline.hasExpired()) {
            QCoreApplication::processEvents();
            QThread::msleep(10);
        }
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        lines.removeLast();
        file.remove();
        return lines;
    }

private:
    QByteArray savedPath_;
    QTemporaryDir bin_, logs_;
};

/// Runs the event loop until `done` holds or 10 s have passed.
template <typename F>
void WaitFor(F&& done) {
    QDeadlineTimer deadline(10000);
    while (!done() && !deadline.hasExpired()) {
        QCoreApplication::processEvents();
        QThread::msleep(1);
    }
}

}  // namespace vell::test
