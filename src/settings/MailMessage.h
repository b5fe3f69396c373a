#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Shell.h"

namespace vell {

/// The longest body that goes in the message itself. The mail program receives the
/// body inside one mailto: address, percent-encoded, and one argument of a Linux
/// command line holds at most 128 KiB, so the limit is on the encoded length.
inline constexpr std::size_t MailAddressBodyLimit = 120000;

/// The length of a UTF-8 text once percent-encoded for a mailto: address.
std::size_t MailtoEncodedLength(std::string_view utf8);

/// A page's text (code page, CR LF breaks) as mail text: UTF-8 with LF breaks.
std::string MailTextOfPage(std::string_view codePageText);

/// The message for a text: the text as body when it fits, otherwise attached,
/// with a body that says so.
MailMessage MailForText(std::string utf8Text);

/// The message box text for a mail result; none for success (0) and abandon (1).
std::optional<std::string> MailErrorMessage(int result);

}  // namespace vell
