#pragma once

#include <string>

#include "app/FileFormat.h"
#include "text/TextControl.h"

namespace vell {

/// What a page holds beyond its text control. One per tab page, owned by the main
/// window and destroyed with the page.
struct TMemoProperties {
    /// The page's text control; owned by the page, not by the record.
    TextControl* Memo = nullptr;
    /// Full path of the document in the file system's encoding (UTF-8); empty while
    /// the page is untitled.
    std::string FileName;
    /// Tab width in character cells.
    int TabSize = 8;
    /// true = insert, false = overwrite.
    bool InsertMode = true;
    /// The line ends and encoding the page's file has (or gets): the text itself is
    /// always held as code-page bytes with CR LF breaks.
    FileFormat Format;
};

}  // namespace vell
