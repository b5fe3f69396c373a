#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vell {

class SettingsStore;
class Shell;

struct RecentDocumentOptions {
    int maxRecentDocs = 10;  ///< 0 turns the list off
    bool addToShellMenu = true;
    bool purgeNonExistentFiles = true;
};

/// One entry of the Documents submenu.
struct RecentMenuEntry {
    std::string caption;
    int tag = -1;  ///< position in the list; -1 for the "(Empty)" entry
    bool enabled = true;
};

enum class TellShell { No, Yes };

/// The recent-documents list, most recent first; a name is held at most once. Names
/// are compared byte for byte, as the file system does: "A.txt" and "a.txt" are two
/// files.
class RecentDocuments {
public:
    explicit RecentDocuments(Shell* shell);

    /// Puts the name at the top. An empty name, or a maximum of 0, empties the list.
    /// A list longer than the maximum loses one name, its last, per addition.
    void Add(const std::string& name, TellShell tellShell, const RecentDocumentOptions& options);

    /// Adds to the end, without any check: the list as stored.
    void Append(const std::string& name) { names_.push_back(name); }

    const std::vector<std::string>& Names() const { return names_; }

    /// The Documents submenu: "1:  name", ... or one disabled "(Empty)" entry.
    std::vector<RecentMenuEntry> MenuEntries() const;

    /// The name behind a menu entry's tag, if the tag is a position in the list.
    std::optional<std::string> NameAt(int tag) const;

private:
    Shell* shell_;
    std::vector<std::string> names_;
};

/// Reads section "RecentFiles": the stored names, trimmed, empty ones skipped and, when
/// purging, those naming no existing file; then the first is re-added without telling
/// the shell.
void LoadRecentDocuments(RecentDocuments& list, SettingsStore& store,
                         const RecentDocumentOptions& options,
                         const std::function<bool(const std::string&)>& fileExists);

/// Rewrites section "RecentFiles" from scratch: NumFiles, then File0, File1, ...
void SaveRecentDocuments(const RecentDocuments& list, SettingsStore& store);

}  // namespace vell
