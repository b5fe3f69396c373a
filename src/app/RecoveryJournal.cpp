/*
 * Keeps a crash-recovery journal for each page and reads one back. RecoveryRecorder, as the
 * TextModel's edit listener, gathers edits as R records and at Flush hands them, or a fresh header
 * and whole text, to a JournalFile. That writer's own thread appends each batch, or writes a
 * ".new" file and renames it over the journal, and syncs it. ReadJournal replays the records in
 * order, and the free functions name journal files and find those whose process has gone.
 */
#include "app/RecoveryJournal.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>

namespace vell {
namespace {

// Every journal starts with these bytes; ReadJournal returns an empty, incomplete page for
// anything else.
constexpr std::string_view kMagic = "VELL-JOURNAL 1\n";

// Formats a record line as its tag and each number after one space: Numbers('R', {4, 0, 3}) gives
// "R 4 0 3\n".
std::string Numbers(char tag, std::initializer_list<std::size_t> values) {
    std::string line(1, tag);
    for (std::size_t value : values)
        line += ' ' + std::to_string(value);
    line += '\n';
    return line;
}

/// Reads records from the front of a journal's bytes.
class Cursor {
public:
    explicit Cursor(std::string_view bytes) : rest_(bytes) {}
    bool Empty() const { return rest_.empty(); }

    /// A record's tag and numbers, up to its line end.
    bool Line(char& tag, std::vector<std::size_t>& numbers) {
        // A line must end in '\n' and hold its tag; each number needs exactly one space before it,
        // so "R 4  0" fails. The cursor moves only once the whole line has parsed.
        const std::size_t end = rest_.find('\n');
        if (end == std::string_view::npos || end == 0)
            return false;
        std::string_view line = rest_.substr(0, end);
        tag = line[0];
        line.remove_prefix(1);
        numbers.clear();
        while (!line.empty()) {
            if (line[0] != ' ')
                return false;
            line.remove_prefix(1);
            std::size_t value = 0;
            const auto [ptr, ec] = std::from_chars(line.data(), line.data() + line.size(), value);
            if (ec != std::errc() || ptr == line.data())
                return false;
            numbers.push_back(value);
            line.remove_prefix(static_cast<std::size_t>(ptr - line.data()));
        }
        rest_.remove_prefix(end + 1);
        return true;
    }
    /// `length` bytes and the line end after them.
    bool Bytes(std::size_t length, std::string_view& out) {
        // Requires the '\n' right after the bytes, so a cut-off text or a wrong length fails
        // instead of swallowing the next record.
        if (rest_.size() < length + 1 || rest_[length] != '\n')
            return false;
        out = rest_.substr(0, length);
        rest_.remove_prefix(length + 1);
        return true;
    }

private:
    std::string_view rest_;
};

}  // namespace

namespace journal {

std::string Header(const RecoveryHeader& header) {
    std::string out(kMagic);
    out += Numbers('H', {header.caret, header.fileName.size(), header.lineEnds.size(),
                         header.encoding.size()});
    // The three strings sit back to back, split later by their lengths: caret 7, "a.txt", "LF",
    // "UTF-8" gives "H 7 5 2 5\na.txtLFUTF-8\n" after the magic.
    out += header.fileName + header.lineEnds + header.encoding + '\n';
    return out;
}

std::string WholeText(std::string_view text) {
    std::string out = Numbers('T', {text.size()});
    out += text;
    out += '\n';
    return out;
}

std::string Replace(std::size_t pos, std::size_t removed,
                    const std::vector<std::string_view>& inserted) {
    std::size_t length = 0;
    for (std::string_view piece : inserted)
        length += piece.size();
    std::string out = Numbers('R', {pos, removed, length});
    for (std::string_view piece : inserted)
        out += piece;
    out += '\n';
    return out;
}

}  // namespace journal

RecoveredPage ReadJournal(std::string_view bytes) {
    RecoveredPage page;
    page.complete = false;
    // The page stays incomplete until every record has been applied; each early return keeps the
    // text built so far.
    if (bytes.substr(0, kMagic.size()) != kMagic)
        return page;
    Cursor cursor(bytes.substr(kMagic.size()));
    char tag = 0;
    std::vector<std::size_t> n;
    std::string_view data;
    if (!cursor.Line(tag, n) || tag != 'H' || n.size() != 4 ||
        !cursor.Bytes(n[1] + n[2] + n[3], data))
        return page;
    page.header.caret = n[0];
    page.header.fileName = std::string(data.substr(0, n[1]));
    page.header.lineEnds = std::string(data.substr(n[1], n[2]));
    page.header.encoding = std::string(data.substr(n[1] + n[2], n[3]));
    while (!cursor.Empty()) {
        if (!cursor.Line(tag, n))
            return page;
        if (tag == 'T' && n.size() == 1 && cursor.Bytes(n[0], data)) {
            page.text.assign(data);
        } else if (tag == 'R' && n.size() == 3 && n[0] <= page.text.size() &&
                   n[1] <= page.text.size() - n[0] && cursor.Bytes(n[2], data)) {
            // The checks keep pos and pos + removed within the text: on "hello", "R 1 3 2\nXY\n"
            // gives "hXYo".
            page.text.replace(n[0], n[1], data);
        } else {
            return page;
        }
    }
    // The caret was stored with the header, and later edits may have shortened the text below it.
    page.header.caret = std::min(page.header.caret, page.text.size());
    page.complete = true;
    return page;
}

std::string RecoveryFolder(const char* xdgStateHome, const char* home) {
    // The base-directory rules: a relative XDG path is to be ignored.
    std::string state = xdgStateHome && xdgStateHome[0] == '/' ? xdgStateHome : "";
    // A null or relative XDG_STATE_HOME falls back to the home folder: "rel/x" with home "/home/u"
    // gives "/home/u/.local/state/vell/recovery".
    if (state.empty())
        state = std::string(home ? home : "") + "/.local/state";
    return state + "/vell/recovery";
}

std::string JournalName(long pid, int serial) {
    return std::to_string(pid) + "-" + std::to_string(serial) + ".journal";
}

std::vector<std::string> OrphanJournals(std::vector<std::string> names,
                                        const std::function<bool(long pid)>& running) {
    std::vector<std::string> orphans;
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
        constexpr std::string_view kSuffix = ".journal";
        if (name.size() <= kSuffix.size() ||
            name.compare(name.size() - kSuffix.size(), kSuffix.size(), kSuffix) != 0)
            continue;
        long pid = 0;
        // The name must start with a positive pid followed by '-': "1234-0.journal" gives 1234,
        // while "abc.journal" and "0-1.journal" are skipped.
        const auto [ptr, ec] = std::from_chars(name.data(), name.data() + name.size(), pid);
        if (ec != std::errc() || *ptr != '-' || pid <= 0)
            continue;
        if (!running(pid))
            orphans.push_back(name);
    }
    return orphans;
}

bool SameProgramRunning(long pid) {
    // Compares command names from /proc; when the other process's name cannot be read, the answer
    // is false.
    const auto comm = [](const std::string& process) {
        std::FILE* file = std::fopen(("/proc/" + process + "/comm").c_str(), "r");
        if (!file)
            return std::string();
        char buffer[64] = {};
        const std::size_t n = std::fread(buffer, 1, sizeof buffer - 1, file);
        std::fclose(file);
        return std::string(buffer, n);
    };
    const std::string theirs = comm(std::to_string(pid));
    return !theirs.empty() && theirs == comm("self");
}

// --- JournalFile ---------------------------------------------------------------------------

JournalFile::JournalFile(std::string path) : path_(std::move(path)), thread_([this] { Run(); }) {}

// Setting stop_ under the lock keeps the wake-up from being lost; Run still writes whatever is
// pending first, so join waits for it.
JournalFile::~JournalFile() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void JournalFile::Write(std::vector<std::string> pieces, bool replace) {
    {
        std::lock_guard lock(mutex_);
        // A replace drops queued, unwritten pieces, which the new start supersedes, and counts the
        // size from the new pieces alone.
        if (replace) {
            pending_.clear();
            pendingReplace_ = true;
            size_ = 0;
        }
        for (std::string& piece : pieces) {
            size_ += piece.size();
            pending_.push_back(std::move(piece));
        }
    }
    wake_.notify_all();
}

void JournalFile::Drain() {
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] { return pending_.empty() && !pendingReplace_ && !busy_; });
}

std::string JournalFile::Error() const {
    std::lock_guard lock(mutex_);
    return error_;
}

void JournalFile::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || !pending_.empty() || pendingReplace_; });
        if (pending_.empty() && !pendingReplace_)
            return;  // stopping with nothing left to write
        // The lock is released during the file work so that Write can queue more; pieces queued
        // after a replace but before this point join its batch.
        std::vector<std::string> chunks = std::move(pending_);
        pending_.clear();
        const bool replace = pendingReplace_;
        pendingReplace_ = false;
        busy_ = true;
        lock.unlock();

        // A fresh start goes to a new file renamed over the old one, so that a crash
        // meanwhile leaves the old journal whole.
        const std::string target = replace ? path_ + ".new" : path_;
        const int flags = O_WRONLY | O_CREAT | O_CLOEXEC | (replace ? O_TRUNC : O_APPEND);
        std::string failure;
        const int fd = ::open(target.c_str(), flags, 0600);
        if (fd < 0) {
            failure = std::strerror(errno);
        } else {
            for (const std::string& bytes : chunks) {
                std::size_t done = 0;
                // Partial writes are continued and EINTR retried; any other failure stops the rest
                // of the batch.
                while (failure.empty() && done < bytes.size()) {
                    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
                    if (n < 0 && errno == EINTR)
                        continue;
                    if (n <= 0)
                        failure = std::strerror(errno);
                    else
                        done += static_cast<std::size_t>(n);
                }
            }
            // The data is synced before the rename, so the renamed journal is whole on disk; after
            // any failure the rename is skipped and the old journal stays.
            if (failure.empty() && ::fdatasync(fd) != 0)
                failure = std::strerror(errno);
            ::close(fd);
            if (failure.empty() && replace && std::rename(target.c_str(), path_.c_str()) != 0)
                failure = std::strerror(errno);
        }

        lock.lock();
        busy_ = false;
        if (!failure.empty())
            error_ = path_ + ": " + failure;
        done_.notify_all();
    }
}

// --- RecoveryRecorder --------------------------------------------------------------------

RecoveryRecorder::RecoveryRecorder(TextModel& model, std::string path)
    : model_(model), path_(std::move(path)) {
    // Registers itself so the model reports its changes to TextReplacing and TextRewritten; the
    // destructor unregisters it before anything else.
    model_.SetEditListener(this);
}

RecoveryRecorder::~RecoveryRecorder() {
    model_.SetEditListener(nullptr);
    // kept_ is set only by Keep, and only when the page had something to lose.
    if (!kept_)
        Discard();  // a page closed, or the program ending cleanly, leaves no journal
}

void RecoveryRecorder::SetHeader(const RecoveryHeader& header) {
    if (header_ == header)
        return;
    header_ = header;
    needWholeText_ = true;  // the header leads the file
}

void RecoveryRecorder::TextReplacing(std::size_t pos, std::size_t removed,
                                     const std::vector<std::string_view>& inserted) {
    active_ = true;
    if (needWholeText_)
        return;  // the whole text is written at the next flush anyway
    // Inserting 100000 bytes into a 50000-byte text exceeds both 65536 and half the length, so the
    // next Flush writes the whole text; 70000 into 200000 stays an R record.
    std::size_t size = 0;
    for (std::string_view piece : inserted)
        size += piece.size();
    // A change as large as the text is written once, as the text it leaves.
    if (size > 65536 && size > model_.TextLength() / 2) {
        needWholeText_ = true;
        gathered_.clear();
        return;
    }
    gathered_ += journal::Replace(pos, removed, inserted);
}

void RecoveryRecorder::TextRewritten() {
    Discard();
}

void RecoveryRecorder::Flush() {
    if (!active_)
        return;
    if (!model_.Modified()) {  // back at the saved text: nothing to lose
        Discard();
        return;
    }
    if (!file_)
        file_ = std::make_unique<JournalFile>(path_);
    // Grown past the text: start again from it.
    const std::size_t limit = std::max<std::size_t>(model_.TextLength(), 65536);
    // With a 10000-byte text the limit is 65536: a 60000-byte file plus 6000 gathered bytes makes
    // 66000, so the journal starts afresh.
    if (needWholeText_ || file_->Size() + gathered_.size() > limit) {
        RecoveryHeader header = header_;
        header.caret = model_.CaretPos();
        // The text goes over as it is read, not copied into a record first.
        std::string text = model_.Text();
        std::vector<std::string> pieces;
        // Header and T line form the first piece; the text and its line end follow, together the T
        // record ReadJournal expects.
        pieces.push_back(journal::Header(header) + "T " + std::to_string(text.size()) + "\n");
        pieces.push_back(std::move(text));
        pieces.push_back("\n");
        file_->Write(std::move(pieces), /*replace=*/true);
        needWholeText_ = false;
    } else if (!gathered_.empty()) {
        std::vector<std::string> pieces;
        pieces.push_back(std::move(gathered_));
        file_->Write(std::move(pieces), /*replace=*/false);
    }
    gathered_.clear();
}

void RecoveryRecorder::Keep() {
    Flush();
    if (file_)
        file_->Drain();
    // A page with nothing to lose is not kept, so its destructor still removes any journal.
    kept_ = active_;
}

void RecoveryRecorder::MarkChanged() {
    active_ = true;
    needWholeText_ = true;
}

void RecoveryRecorder::Discard() {
    active_ = false;
    needWholeText_ = true;
    gathered_.clear();
    file_.reset();  // lets the writer finish first
    // Removed only after the writer has stopped, so an unfinished write cannot create it again;
    // the return value is ignored.
    std::remove(path_.c_str());
}

}  // namespace vell
