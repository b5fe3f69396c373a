#include "app/FileReading.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>

#include "app/FormatConversion.h"
#include "base/FileError.h"

namespace vell {

bool FileExists(const std::string& name) {
    struct stat st {};
    return !name.empty() && ::stat(name.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

void NulsToSpaces(char* bytes, std::size_t size) {
    // memchr skips the long runs without NUL far faster than a byte-by-byte replace.
    char* const end = bytes + size;
    for (char* nul = bytes; (nul = static_cast<char*>(std::memchr(
                                 nul, '\0', static_cast<std::size_t>(end - nul)))) != nullptr;)
        *nul++ = ' ';
}

DocumentFile::DocumentFile(const std::string& name) {
    // Non-blocking, so that opening a FIFO does not wait for a writer.
    fd_ = ::open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd_ < 0)
        ThrowFileError(errno);
    struct stat st {};
    const int error = ::fstat(fd_, &st) != 0 ? errno
                      : S_ISDIR(st.st_mode)  ? EISDIR
                      : !S_ISREG(st.st_mode) ? -1
                                             : 0;
    if (error != 0) {
        ::close(fd_);
        fd_ = -1;
        if (error < 0)
            throw EFileError("Not a regular file");
        ThrowFileError(error);
    }
    size_ = static_cast<std::uint64_t>(st.st_size);
}

DocumentFile::~DocumentFile() {
    if (fd_ >= 0)
        ::close(fd_);
}

std::size_t DocumentFile::Read(char* buffer, std::size_t size) {
    for (;;) {
        const ssize_t got = ::read(fd_, buffer, size);
        if (got >= 0) {
            NulsToSpaces(buffer, static_cast<std::size_t>(got));
            return static_cast<std::size_t>(got);
        }
        if (errno != EINTR)
            ThrowFileError(errno);
    }
}

void DocumentFile::Rewind() {
    if (::lseek(fd_, 0, SEEK_SET) < 0)
        ThrowFileError(errno);
}

DocumentReader::DocumentReader(const std::string& name, const FormatChoice& choice) : file_(name) {
    // The scan reads the file once more than the load does; from the page cache that
    // costs far less than the load itself, and the load then needs no second look.
    FormatScanner scanner;
    std::vector<char> piece(std::size_t{1} << 20);
    while (const std::size_t got = file_.Read(piece.data(), piece.size()))
        scanner.Feed(std::string_view(piece.data(), got));
    scan_ = scanner.Finish();
    format_ = ChooseFileFormat(scan_, choice);
    file_.Rewind();
}

std::size_t DocumentReader::Read(char* buffer, std::size_t size) {
    if (format_.encoding != TextEncoding::Utf8)
        return file_.Read(buffer, size);
    // Decoded in place: UTF-8 only shrinks into the code page. A sequence cut off at the
    // end of a piece waits at the start of the next.
    while (!atEnd_ && size > sizeof tail_) {
        std::memcpy(buffer, tail_, tailSize_);
        const std::size_t got = file_.Read(buffer + tailSize_, size - tailSize_);
        std::size_t count = tailSize_ + got;
        tailSize_ = 0;
        if (got == 0) {
            atEnd_ = true;
            return count;  // a sequence cut off at the end of the file stays as bytes
        }
        if (atStart_) {
            atStart_ = false;
            if (format_.byteOrderMark &&
                std::string_view(buffer, count).starts_with(kUtf8ByteOrderMark)) {
                count -= kUtf8ByteOrderMark.size();
                std::memmove(buffer, buffer + kUtf8ByteOrderMark.size(), count);
            }
        }
        std::size_t used = 0;
        const std::size_t made = DecodeUtf8Sequences(buffer, count, buffer, used);
        tailSize_ = count - used;
        std::memcpy(tail_, buffer + used, tailSize_);
        if (made > 0)
            return made;
    }
    return 0;
}

std::string ReadDocumentFile(const std::string& name) {
    DocumentFile file(name);
    std::string bytes;
    try {
        // Read straight into a string of the size the file has now; a file that grows
        // meanwhile is caught by the tail reads, without copying what was read.
        bytes.resize(static_cast<std::size_t>(file.Size()));
        std::size_t filled = 0;
        while (filled < bytes.size()) {
            const std::size_t got = file.Read(bytes.data() + filled, bytes.size() - filled);
            if (got == 0)
                break;
            filled += got;
        }
        bytes.resize(filled);
        char tail[65536];
        while (const std::size_t got = file.Read(tail, sizeof tail))
            bytes.append(tail, got);
    } catch (const std::bad_alloc&) {
        ThrowFileError(ENOMEM);
    }
    return bytes;
}

}  // namespace vell
