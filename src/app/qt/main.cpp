#include <cstdio>
#include <cstdlib>
#include <exception>

#include "app/ProgramInfo.h"
#include "app/ProgramOptions.h"
#include "app/qt/MainCode.h"
#include "app/qt/Pictures.h"
#include "app/qt/TerminationSignals.h"
#include "app/qt/VellApplication.h"
#include "base/TempFiles.h"
#include "platform/qt/QtPrompts.h"
#include "settings/qt/QtSettingsStore.h"
#include "settings/qt/QtShell.h"
#include "text/qt/QtClipboard.h"

int main(int argc, char** argv) {
    // The options are read before the application object exists, so that --help and
    // --version work without a display. File names stay the bytes they were given.
    const vell::ProgramOptions options =
        vell::ParseProgramOptions(std::vector<std::string>(argv + 1, argv + argc));
    switch (options.action) {
        case vell::ProgramOptions::Action::ShowHelp:
            std::fputs(vell::UsageText().c_str(), stdout);
            return 0;
        case vell::ProgramOptions::Action::ShowVersion:
            std::fputs(vell::VersionText().c_str(), stdout);
            return 0;
        case vell::ProgramOptions::Action::Reject:
            std::fputs(options.error.c_str(), stderr);
            return 2;
        case vell::ProgramOptions::Action::Run:
            break;
    }

    // A write past the file-size limit fails with a message instead of killing the
    // program with its pages; a save killed earlier may have left its temporary file.
    vell::IgnoreFileSizeSignal();
    vell::RemoveLeftoverTempFiles();

    // Qt sees only the program name: it would otherwise take file names such as
    // "-style" or "-display" after "--" for its own options.
    int qtArgc = 1;
    vell::QtPrompts prompts;
    vell::VellApplication app(qtArgc, argv, prompts);
    try {
        QApplication::setOrganizationName(QStringLiteral("Korvan"));
        QApplication::setApplicationName(QStringLiteral("Vell"));
        // Qt appends a non-empty display name to every window title; the main window and
        // each dialog show their own caption only.
        QApplication::setApplicationDisplayName(QString());
        QApplication::setApplicationVersion(QString::fromStdString(vell::ProgramVersion()));
        QGuiApplication::setDesktopFileName(QString::fromStdString(vell::ApplicationId()));
        QApplication::setWindowIcon(vell::ApplicationPicture());

        vell::QtClipboard clipboard;
        vell::QtShell shell;
        vell::QtSettingsStore settings;
        vell::TMainForm mainForm(
            {&prompts, &clipboard, &shell, &settings,
             vell::RecoveryFolder(std::getenv("XDG_STATE_HOME"), std::getenv("HOME"))});
        prompts.SetOwner(&mainForm);
        mainForm.SetCommandLine(options.fileArguments);
        vell::TerminationSignals termination;
        QObject::connect(&termination, &vell::TerminationSignals::requested, &mainForm, [&] {
            mainForm.EndWithoutQuestions();
            QApplication::quit();
        });
        mainForm.show();
        // Over the shown main window, not alone somewhere on the screen.
        if (!settings.DamageReport().empty())
            prompts.Warn(settings.DamageReport());
        QApplication::exec();
        return 0;
    } catch (const std::exception& error) {
        prompts.Fail(error.what());
        return 1;
    }
}
