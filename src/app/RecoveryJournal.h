#pragma once

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "text/TextModel.h"

namespace vell {

/// What a journal keeps of its page besides the text.
struct RecoveryHeader {
    std::string fileName;  ///< empty for an untitled page
    std::string lineEnds;  ///< the page's line-end style, as the page names it
    std::string encoding;  ///< the page's encoding, as the page names it
    std::size_t caret = 0;

    bool operator==(const RecoveryHeader&) const = default;
};

/// The records of a journal. A journal is its header, then a whole text (none means an
/// empty one), then the edits since, each record length-prefixed so that any bytes fit:
///   VELL-JOURNAL 1\n
///   H caret nameLength lineEndsLength encodingLength\n name lineEnds encoding \n
///   T length\n bytes \n                 the whole text
///   R pos removed length\n bytes \n     `removed` characters at pos replaced
namespace journal {
std::string Header(const RecoveryHeader& header);
std::string WholeText(std::string_view text);
std::string Replace(std::size_t pos, std::size_t removed,
                    const std::vector<std::string_view>& inserted);
}  // namespace journal

/// Where journals live: $XDG_STATE_HOME/vell/recovery, else ~/.local/state/vell/recovery.
std::string RecoveryFolder(const char* xdgStateHome, const char* home);
/// A journal's file name: the process that keeps it, then a number of its own.
std::string JournalName(long pid, int serial);
/// Journals in `names` whose process is not running (by `running(pid)`), in order.
std::vector<std::string> OrphanJournals(std::vector<std::string> names,
                                        const std::function<bool(long pid)>& running);
/// Whether `pid` is a process running this same program.
bool SameProgramRunning(long pid);

/// A page rebuilt from a journal.
struct RecoveredPage {
    RecoveryHeader header;
    std::string text;
    /// false when the journal ended in a damaged or cut-off record: the text is what
    /// the records before it give.
    bool complete = true;
};

RecoveredPage ReadJournal(std::string_view bytes);

/// Appends to a journal file on a thread of its own, so that writing never makes the
/// editor wait; each batch is flushed to the disk before the next is taken.
class JournalFile {
public:
    explicit JournalFile(std::string path);
    ~JournalFile();
    JournalFile(const JournalFile&) = delete;
    JournalFile& operator=(const JournalFile&) = delete;

    /// Hands bytes to the writer, in pieces taken over as they are; `replace` starts the
    /// file afresh with them (all of them, or the old file stays).
    void Write(std::vector<std::string> pieces, bool replace);
    /// Waits until everything handed over is on the disk (tests, a clean exit).
    void Drain();
    /// Bytes the file holds once the writer is done.
    std::size_t Size() const { return size_; }
    const std::string& Path() const { return path_; }
    /// The last write that failed, or empty.
    std::string Error() const;

private:
    void Run();

    const std::string path_;
    std::size_t size_ = 0;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    std::vector<std::string> pending_;  ///< taken over as they come, never joined
    bool pendingReplace_ = false;
    bool busy_ = false;
    bool stop_ = false;
    std::string error_;
    std::thread thread_;
};

/// Keeps a page's journal as the text changes: edits are gathered as they happen and
/// go to the file at Flush (the window calls it about a second after typing pauses).
/// A change larger than the text written once as a whole text; when the file grows
/// past the text's size it starts afresh from the whole text.
class RecoveryRecorder final : public TextEditListener {
public:
    RecoveryRecorder(TextModel& model, std::string path);
    ~RecoveryRecorder() override;

    void SetHeader(const RecoveryHeader& header);
    /// Whether the page has anything a crash would lose: changed since written or saved.
    bool Active() const { return active_; }
    /// Sends what was gathered to the writer; starts the journal on the first change.
    void Flush();
    /// A page restored from a journal has changes before any edit.
    void MarkChanged();
    /// The program is stopped by the system with unsaved pages: the journal is brought
    /// up to date and stays, for the next start to offer back.
    void Keep();
    /// The page was saved or is closed: the journal goes.
    void Discard();
    JournalFile* File() { return file_.get(); }

    void TextReplacing(std::size_t pos, std::size_t removed,
                       const std::vector<std::string_view>& inserted) override;
    void TextRewritten() override;

private:
    TextModel& model_;
    const std::string path_;
    RecoveryHeader header_;
    std::unique_ptr<JournalFile> file_;
    std::string gathered_;
    bool active_ = false;
    bool needWholeText_ = true;
    bool kept_ = false;  ///< the journal must start again from the whole text
};

}  // namespace vell
