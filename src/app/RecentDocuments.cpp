/*
 * Keeps the recent-documents list in memory and moves it to and from the settings section
 * "RecentFiles". Add keeps each name once and bounds the list, while MenuEntries and NameAt map it
 * to menu entries by position. Loading clears the list, fills it with unchecked Append calls, then
 * re-adds the first name through Add.
 */
#include "app/RecentDocuments.h"

#include <algorithm>

#include "base/FileNames.h"
#include "platform/SettingsStore.h"
#include "platform/Shell.h"

namespace vell {

namespace {
constexpr const char* kSection = "RecentFiles";
// A damaged NumFiles of two billion would otherwise hang the start-up.
constexpr int kMostStoredNames = 1000;
}  // namespace

RecentDocuments::RecentDocuments(Shell* shell) : shell_(shell) {}

void RecentDocuments::Add(const std::string& nameToAdd, TellShell tellShell,
                          const RecentDocumentOptions& options) {
    // A copy: the name may be one of the list's own, which the erase below would free.
    const std::string name = nameToAdd;
    if (name.empty() || options.maxRecentDocs <= 0) {
        names_.clear();
        return;
    }
    if (options.addToShellMenu && tellShell == TellShell::Yes && shell_)
        shell_->AddToRecentDocuments(name);
    // Moving an existing name to the top: with {a, b, c}, adding b erases it and inserts it first,
    // giving {b, a, c} with no growth.
    const auto same = std::find(names_.begin(), names_.end(), name);
    if (same != names_.end())
        names_.erase(same);
    names_.insert(names_.begin(), name);
    // With a maximum of 3, adding d to {a, b, c} gives {d, a, b, c}, and the last name, c, is
    // dropped.
    if (names_.size() > static_cast<std::size_t>(options.maxRecentDocs))
        names_.pop_back();
}

std::vector<RecentMenuEntry> RecentDocuments::MenuEntries() const {
    if (names_.empty())
        return {{"(Empty)", -1, false}};
    std::vector<RecentMenuEntry> entries;
    for (std::size_t i = 0; i < names_.size(); ++i)
        entries.push_back({std::to_string(i + 1) + ":  " + names_[i], static_cast<int>(i), true});
    return entries;
}

std::optional<std::string> RecentDocuments::NameAt(int tag) const {
    if (tag < 0 || static_cast<std::size_t>(tag) >= names_.size())
        return std::nullopt;
    return names_[static_cast<std::size_t>(tag)];
}

void LoadRecentDocuments(RecentDocuments& list, SettingsStore& store,
                         const RecentDocumentOptions& options,
                         const std::function<bool(const std::string&)>& fileExists) {
    // An empty name clears the list, so loading replaces whatever it held.
    list.Add({}, TellShell::No, options);
    // A missing NumFiles reads as 0 and a negative one runs no iteration, so both load nothing.
    const int count = std::min(store.ReadInteger(kSection, "NumFiles", 0), kMostStoredNames);
    for (int i = 0; i < count; ++i) {
        const std::string name = StoredTextToFileName(
            TrimName(store.ReadString(kSection, "File" + std::to_string(i), "")));
        if (!name.empty() && (!options.purgeNonExistentFiles || fileExists(name)))
            list.Append(name);
    }
    if (!list.Names().empty())
        list.Add(list.Names().front(), TellShell::No, options);
}

void SaveRecentDocuments(const RecentDocuments& list, SettingsStore& store) {
    // Erasing first leaves no FileN entries from an earlier, longer list.
    store.EraseSection(kSection);
    const auto& names = list.Names();
    store.WriteInteger(kSection, "NumFiles", static_cast<int>(names.size()));
    for (std::size_t i = 0; i < names.size(); ++i)
        store.WriteString(kSection, "File" + std::to_string(i), FileNameToStoredText(names[i]));
}

}  // namespace vell
