/*
 * Checks how text is prepared for mail. Page text is converted to UTF-8 with CR LF pairs turned
 * into line feeds. Text whose mailto-encoded length is over MailAddressBodyLimit moves to an
 * attachment, and only result codes above 1 or below 0 become error messages.
 */
#include "settings/MailMessage.h"

#include <gtest/gtest.h>

namespace vell {
namespace {

TEST(MailMessage, PageTextBecomesUtf8WithLineFeeds) {
    // A lone carriage return is kept; only the CR LF pair becomes one line feed.
    EXPECT_EQ(MailTextOfPage("caf\xE9 \x80\r\nline\rtwo\n"),
              "caf\xC3\xA9 \xE2\x82\xAC\nline\rtwo\n");
    EXPECT_EQ(MailTextOfPage(""), "");
}

TEST(MailMessage, ALongTextGoesAsAttachment) {
    EXPECT_EQ(MailtoEncodedLength("aZ9-._~"), 7U);
    // Unreserved characters count one, and every other byte counts three: a 1, space 3, b 1, line
    // feed 3, and the two-byte character 6.
    EXPECT_EQ(MailtoEncodedLength("a b\n\xC3\xA9"), 1U + 3 + 1 + 3 + 6);

    const MailMessage empty = MailForText("");
    EXPECT_EQ(empty.Body, "");
    EXPECT_EQ(empty.Attachment, "");

    // The limit is on the encoded length: a text of spaces is three times as long.
    const std::string fits(MailAddressBodyLimit, 'x');
    EXPECT_EQ(MailForText(fits).Body, fits);
    const std::string spaces(MailAddressBodyLimit / 3 + 1, ' ');
    const MailMessage attached = MailForText(spaces);
    EXPECT_EQ(attached.Attachment, spaces);
    EXPECT_NE(attached.Body.find("attached"), std::string::npos);
    EXPECT_EQ(MailForText(fits + "x").Attachment.size(), MailAddressBodyLimit + 1);
}

TEST(MailMessage, OnlyErrorsAreReported) {
    EXPECT_EQ(MailErrorMessage(0), std::nullopt);
    EXPECT_EQ(MailErrorMessage(1), std::nullopt);
    EXPECT_EQ(MailErrorMessage(2), "Error sending mail.  Mapi Error Code: 2");
    EXPECT_EQ(MailErrorMessage(-1), "Error sending mail.  Mapi Error Code: -1");
}

}  // namespace
}  // namespace vell
