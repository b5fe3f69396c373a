#include <gtest/gtest.h>

#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>
#include <string>
#include <string_view>

#include "base/qt/CodePageQt.h"
#include "base/qt/QtStrings.h"

namespace vell {
namespace {

TEST(QtStrings, Utf8RoundTrip) {
    const std::string text = "Gr\xC3\xBC\xC3\x9F\x65 \xE2\x82\xAC \xF0\x9F\x98\x80";  // Grüße € 😀
    const QString converted = Utf8ToQString(text);
    EXPECT_EQ(converted, QStringLiteral("Gr\u00FC\u00DFe \u20AC \U0001F600"));
    EXPECT_EQ(QStringToUtf8(converted), text);
    // A view ends where it says, not at a NUL.
    EXPECT_EQ(Utf8ToQString(std::string_view(text).substr(0, 2)), QStringLiteral("Gr"));
    EXPECT_TRUE(Utf8ToQString("").isEmpty());
    EXPECT_EQ(QStringToUtf8(QString()), "");
}

TEST(QtStrings, FileNamesReachTheFileSystemAsTheirBytes) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string name =
        QStringToFileName(folder.path()) + "/r\xC3\xA9sum\xC3\xA9 \xE2\x82\xAC.txt";

    QFile file(FileNameToQString(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_EQ(::access(name.c_str(), F_OK), 0);  // the same bytes name the file Qt made
    EXPECT_EQ(QStringToFileName(file.fileName()), name);
    EXPECT_TRUE(FileNameToQString(name).endsWith(QStringLiteral("/r\u00E9sum\u00E9 \u20AC.txt")));
}

TEST(QtStrings, DroppedAddressesGiveTheFileNameBytes) {
    // As a file manager sends them: bytes that are not UTF-8 stay percent-encoded.
    EXPECT_EQ(LocalFileNameOf(QUrl(QStringLiteral("file:///d/bad%FF%FEname.txt"))),
              "/d/bad\xFF\xFE"
              "name.txt");
    EXPECT_EQ(LocalFileNameOf(QUrl(QStringLiteral("file:///d/r%C3%A9sum%C3%A9%20%25.txt"))),
              "/d/r\xC3\xA9sum\xC3\xA9 %.txt");
    EXPECT_EQ(LocalFileNameOf(QUrl::fromLocalFile(QStringLiteral("/d/a b#c?.txt"))),
              "/d/a b#c?.txt");
    EXPECT_EQ(LocalFileNameOf(QUrl(QStringLiteral("https://example.org/a.txt"))), "");
}

TEST(CodePageQt, EveryByteSurvivesTheRoundTrip) {
    std::string all;
    for (int i = 0; i < 256; ++i)
        all += static_cast<char>(i);
    const QString text = CodePageToQString(all);
    EXPECT_EQ(text.size(), 256);
    EXPECT_EQ(text.at(0x80), QChar(0x20AC));
    EXPECT_EQ(QStringToCodePage(text), all);
}

TEST(CodePageQt, CharactersOutsideTheCodePageBecomeOneQuestionMarkEach) {
    // A character beyond the 16-bit range is two QChars but one '?'.
    EXPECT_EQ(QStringToCodePage(QStringLiteral("a\u4E2D\U0001F600b")), "a??b");
}

}  // namespace
}  // namespace vell
