/*
 * Prepares text for mail. MailTextOfPage turns a page's code-page text with CR LF breaks into
 * UTF-8 with LF breaks. MailForText puts the text in the body only when its percent-encoded length
 * fits MailAddressBodyLimit, and otherwise attaches it. MailErrorMessage turns a mail result code
 * into message-box text.
 */
#include "settings/MailMessage.h"

#include "base/CodePage.h"

namespace vell {

namespace {

bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

}  // namespace

// Counts 1 for each unreserved byte and 3, as %XX, for any other byte, so a two-byte UTF-8 letter
// counts 6.
std::size_t MailtoEncodedLength(std::string_view utf8) {
    std::size_t length = 0;
    for (const char c : utf8)
        length += IsUnreserved(static_cast<unsigned char>(c)) ? 1 : 3;
    return length;
}

std::string MailTextOfPage(std::string_view codePageText) {
    std::string lf;
    lf.reserve(codePageText.size());
    for (std::size_t i = 0; i < codePageText.size(); ++i) {
        // Drops only a CR that directly precedes an LF; a lone CR is kept.
        if (codePageText[i] == '\r' && i + 1 < codePageText.size() && codePageText[i + 1] == '\n')
            continue;
        lf += codePageText[i];
    }
    return CodePageToUtf8(lf);
}

MailMessage MailForText(std::string utf8Text) {
    if (MailtoEncodedLength(utf8Text) <= MailAddressBodyLimit)
        return {std::move(utf8Text), {}};
    return {"The text is too long for the body of a message; it is attached as a file.",
            std::move(utf8Text)};
}

std::optional<std::string> MailErrorMessage(int result) {
    if (result == 0 || result == 1)
        return std::nullopt;
    return "Error sending mail.  Mapi Error Code: " + std::to_string(result);
}

}  // namespace vell
