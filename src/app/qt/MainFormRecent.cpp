/*
 * Keeps the Documents menu in step with the recent-documents list. Adding a name, or loading the
 * list from settings, rebuilds the menu from scratch. Each menu action carries its entry's tag,
 * and a click opens the name stored under that tag. Without a settings store the list is neither
 * loaded nor saved.
 */
#include <QAction>
#include <QFileInfo>
#include <QMenu>

#include <exception>

#include "app/FileReading.h"
#include "app/qt/MainCode.h"
#include "base/qt/QtStrings.h"
#include "platform/Prompts.h"
#include "platform/SettingsStore.h"

namespace vell {

RecentDocumentOptions TMainForm::RecentOptions() const {
    return {documents_.MaxRecentDocs, documents_.AddToShellMenu, documents_.PurgeNonExistentFiles};
}

void TMainForm::AddRecentDocument(const std::string& fileName, TellShell tellShell) {
    recentDocs_.Add(fileName, tellShell, RecentOptions());
    RebuildDocumentsMenu();
}

void TMainForm::RebuildDocumentsMenu() {
    QMenu* documents = Menu("Documents");
    // A window without a Documents menu shows no list.
    if (documents == nullptr)
        return;
    // The old actions go first, and their connections with them, before the new ones are added.
    documents->clear();
    for (const RecentMenuEntry& entry : recentDocs_.MenuEntries()) {
        // A '&' in a name is a literal one, not a mnemonic.
        QString caption = FileNameToQString(entry.caption);
        caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction* action = documents->addAction(caption);
        action->setData(entry.tag);
        action->setEnabled(entry.enabled);
        const int tag = entry.tag;
        // The tag is copied into the lambda, so each action opens its own entry.
        connect(action, &QAction::triggered, this, [this, tag] { RecentDocClick(tag); });
    }
}

void TMainForm::RecentDocClick(int tag) {
    // A tag with no name behind it opens nothing.
    if (const auto name = recentDocs_.NameAt(tag))
        OpenFile(*name);
    UpdateStatus();
}

void TMainForm::LoadRecentDocuments() {
    if (services_.settings == nullptr) {
        // Without a store, an empty name goes through Add, which also rebuilds the menu.
        AddRecentDocument({}, TellShell::No);
        return;
    }
    vell::LoadRecentDocuments(recentDocs_, *services_.settings, RecentOptions(), &FileExists);
    RebuildDocumentsMenu();
}

void TMainForm::SaveRecentDocuments() {
    if (services_.settings != nullptr)
        vell::SaveRecentDocuments(recentDocs_, *services_.settings);
}

}  // namespace vell
