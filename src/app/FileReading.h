#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace vell {

/// True when something other than a folder exists under the name.
bool FileExists(const std::string& name);

/// A document file opened for reading, read in pieces so that a large file is never
/// held twice; NUL bytes come out as spaces (line ends are left to the text control).
/// Throws EFileError with the reason when the file cannot be opened or read or is not
/// a regular file (a pipe or device would block or never end).
class DocumentFile {
public:
    explicit DocumentFile(const std::string& name);
    ~DocumentFile();
    DocumentFile(const DocumentFile&) = delete;
    DocumentFile& operator=(const DocumentFile&) = delete;

    /// Fills up to `size` bytes; 0 at the end of the file.
    std::size_t Read(char* buffer, std::size_t size);
    /// The size when the file was opened.
    std::uint64_t Size() const { return size_; }

private:
    int fd_ = -1;
    std::uint64_t size_ = 0;
};

/// The whole file as one string, NUL bytes turned into spaces. Throws EFileError.
std::string ReadDocumentFile(const std::string& name);

/// Every NUL byte becomes a space.
void NulsToSpaces(char* bytes, std::size_t size);

}  // namespace vell
