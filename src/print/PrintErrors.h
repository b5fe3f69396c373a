#pragma once

#include <stdexcept>
#include <string>

namespace vell {

/// The printer cannot answer: no printer is installed or the job was refused.
class EPrinter : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A request the page printer refuses, with the user's message.
class EPagePrinter : public EPrinter {
public:
    using EPrinter::EPrinter;
};

/// The user cancelled a print job between two pages.
class ECancelPrinting : public EPagePrinter {
public:
    using EPagePrinter::EPagePrinter;
};

/// Writing the plain-text print file failed; the message names the file and the reason.
class EPrintFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace vell
