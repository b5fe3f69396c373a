/*
 * Checks the menu and toolbar tables: which entry owns a shortcut that several entries list, and
 * that names are unique and picture indexes fit the picture list.
 */
#include <gtest/gtest.h>

#include <set>

#include "app/CommandTable.h"

namespace vell {
namespace {

TEST(CommandTable, FirstEntryInMenuOrderOwnsASharedShortcut) {
    // When entries share a shortcut, the first one met in menu order owns it.
    const auto owners = ShortcutOwners(StartMenuEntries());
    EXPECT_EQ(owners.at("F5"), "Run1");  // Time/Date > Short Format only shows it
    EXPECT_EQ(owners.at("F6"), "LongFormat1");
    EXPECT_EQ(owners.at("Ctrl+N"), "New1");
}

TEST(CommandTable, NamesAreUniqueAndPicturesInRange) {
    std::set<std::string> names;
    for (const auto* menu : {&StartMenuEntries(), &EditorMenuEntries()}) {
        for (const MenuEntry* entry : FlattenMenu(*menu)) {
            // Entries with an empty name are skipped, so only named entries must be unique.
            if (entry->name.empty())
                continue;
            EXPECT_TRUE(names.insert(entry->name).second) << entry->name;
            // Menu entries may use -1 as their picture; toolbar buttons are checked only against
            // the upper bound.
            EXPECT_GE(entry->picture, -1) << entry->name;
            EXPECT_LT(entry->picture, PictureCount) << entry->name;
        }
    }
    for (const auto& button : ToolButtonEntries()) {
        EXPECT_TRUE(names.insert(button.name).second) << button.name;
        EXPECT_LT(button.picture, PictureCount) << button.name;
    }
}

}  // namespace
}  // namespace vell
