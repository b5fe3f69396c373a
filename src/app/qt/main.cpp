#include <QDir>
#include <exception>

#include "app/qt/MainCode.h"
#include "app/qt/Pictures.h"
#include "app/qt/VellApplication.h"
#include "base/qt/QtStrings.h"
#include "platform/qt/QtPrompts.h"
#include "settings/qt/QtSettingsStore.h"
#include "settings/qt/QtShell.h"
#include "text/qt/QtClipboard.h"

int main(int argc, char** argv) {
    vell::QtPrompts prompts;
    vell::VellApplication app(argc, argv, prompts);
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
        std::vector<std::string> arguments;
        const QStringList args = QApplication::arguments();
        for (qsizetype i = 1; i < args.size(); ++i)
            arguments.push_back(vell::QStringToFileName(args[i]));
        mainForm.SetCommandLine(std::move(arguments));
        mainForm.show();
        QApplication::exec();
        return 0;
    } catch (const std::exception& error) {
        prompts.Fail(error.what());
        return 1;
    }
}
