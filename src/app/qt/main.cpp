#include <QDir>
#include <exception>

#include "app/qt/MainCode.h"
#include "app/qt/Pictures.h"
#include "app/qt/TerminationSignals.h"
#include "app/qt/VellApplication.h"
#include "base/TempFiles.h"
#include "base/qt/QtStrings.h"
#include "platform/qt/QtPrompts.h"
#include "settings/qt/QtSettingsStore.h"
#include "settings/qt/QtShell.h"
#include "text/qt/QtClipboard.h"

int main(int argc, char** argv) {
    // A write past the file-size limit fails with a message instead of killing the
    // program with its pages; a save killed earlier may have left its temporary file.
    vell::IgnoreFileSizeSignal();
    vell::RemoveLeftoverTempFiles();
    vell::QtPrompts prompts;
    vell::VellApplication app(argc, argv, prompts);
    // File names are bytes: taken from argv as they are, not from Qt's decoded copy (a
    // name that is not UTF-8 would come back as another name). Qt has removed the
    // arguments that are its own.
    std::vector<std::string> arguments(argv + 1, argv + argc);
    try {
        QApplication::setOrganizationName(QStringLiteral("Korvan"));
        QApplication::setApplicationName(QStringLiteral("Vell"));
        QApplication::setApplicationDisplayName(QStringLiteral("Vell"));
        QApplication::setWindowIcon(vell::ApplicationPicture());

        vell::QtClipboard clipboard;
        vell::QtShell shell;
        vell::QtSettingsStore settings;
        if (!settings.DamageReport().empty())
            prompts.Warn(settings.DamageReport());
        vell::TMainForm mainForm({&prompts, &clipboard, &shell, &settings});
        mainForm.SetCommandLine(std::move(arguments));
        vell::TerminationSignals termination;
        QObject::connect(&termination, &vell::TerminationSignals::requested, &mainForm, [&] {
            mainForm.EndWithoutQuestions();
            QApplication::quit();
        });
        mainForm.show();
        QApplication::exec();
        return 0;
    } catch (const std::exception& error) {
        prompts.Fail(error.what());
        return 1;
    }
}
