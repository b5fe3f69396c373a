#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/FileFormat.h"
#include "app/FormatDetection.h"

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
    /// Back to the first byte.
    void Rewind();

private:
    int fd_ = -1;
    std::uint64_t size_ = 0;
};

/// A document file read as its page holds it. Opening scans the file once for its line
/// ends and encoding; `Read` then gives the text in pieces, NUL bytes as spaces and
/// UTF-8 turned into the code page, for TextModel::LoadText (which makes every break
/// CR LF). Throws EFileError as DocumentFile does.
class DocumentReader {
public:
    DocumentReader(const std::string& name, const FormatChoice& choice);

    const FileFormat& Format() const { return format_; }
    const FormatScan& Scan() const { return scan_; }
    std::size_t Read(char* buffer, std::size_t size);

private:
    DocumentFile file_;
    FormatScan scan_;
    FileFormat format_;
    char tail_[4] = {};
    std::size_t tailSize_ = 0;
    bool atStart_ = true;
    bool atEnd_ = false;
};

/// The whole file as one string, NUL bytes turned into spaces. Throws EFileError.
std::string ReadDocumentFile(const std::string& name);

/// Every NUL byte becomes a space.
void NulsToSpaces(char* bytes, std::size_t size);

}  // namespace vell
