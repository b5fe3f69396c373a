/*
 * Tests for reading a file into a TextModel and writing the model back. OpenedText loads the model
 * through DocumentFile::Read, so line breaks are normalised and NUL bytes become spaces.
 * ReadDocumentFile returns the bytes with only the NUL replacement. WriteTextAsHeld writes the
 * held text unchanged, while WriteLinesWithBreaks ends every displayed line with a break. Every
 * file lives in its own TempFolder.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/FileReading.h"
#include "app/PageWriting.h"
#include "base/FileError.h"
#include "support/TempFolder.h"
#include "text/TextModel.h"

namespace vell {
namespace {

using test::ReadBytes;
using test::TempFolder;
using test::WriteBytes;

// Every byte value from 0 to 255 once, in order.
std::string AllBytes() {
    std::string bytes;
    for (int b = 0; b < 256; ++b)
        bytes += static_cast<char>(b);
    return bytes;
}

// A file read into a text control, as opening a document does.
std::string OpenedText(const std::string& fileName) {
    TextModel model;
    DocumentFile file(fileName);
    // LoadText pulls its input through the callback, which reads successive pieces of the open
    // file into the buffer it is given.
    model.LoadText([&](char* buffer, std::size_t size) { return file.Read(buffer, size); });
    return model.Text();
}

TEST(FileReading, BytesBecomeTheTextTheControlHolds) {
    // In the all-bytes case only the first 14 bytes change. NUL becomes a space, and both LF (byte
    // 10) and CR (byte 13) become CR LF, so those 14 bytes grow to 16 and the rest follow
    // unchanged.
    struct Case {
        const char* name;
        std::string bytes;
        std::string text;
    } cases[] = {
        {"empty file", "", ""},
        {"no final break", "abc", "abc"},
        {"CR only", "a\rb\r", "a\r\nb\r\n"},
        {"LF only", "a\nb", "a\r\nb"},
        {"LF CR is two breaks", "a\n\rb", "a\r\n\r\nb"},
        {"CR LF stays", "a\r\n\r\nb", "a\r\n\r\nb"},
        {"NUL becomes a space", std::string("a\0b\0", 4), "a b "},
        {"all 256 bytes", AllBytes(),
         std::string(" \x01\x02\x03\x04\x05\x06\x07\x08\x09\r\n\x0b\x0c\r\n", 16) +
             AllBytes().substr(14)},
    };
    TempFolder folder;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(folder / "in.txt", c.bytes);
        EXPECT_EQ(OpenedText(folder / "in.txt"), c.text);
        // Unlike loading into the model, ReadDocumentFile leaves line breaks as they are and
        // replaces only NULs.
        EXPECT_EQ(ReadDocumentFile(folder / "in.txt"), [&] {
            std::string raw = c.bytes;
            NulsToSpaces(raw.data(), raw.size());
            return raw;
        }());
    }
}

TEST(FileReading, FailuresCarryTheReason) {
    TempFolder folder;
    // FileExists is false both for a name that is absent and for a folder.
    EXPECT_FALSE(FileExists(folder / "missing.txt"));
    EXPECT_FALSE(FileExists(folder.path().string()));  // a folder does not count
    try {
        ReadDocumentFile(folder / "missing.txt");
        FAIL() << "no error";
    } catch (const EFileError& error) {
        // The message is the system's reason alone, without the file name.
        EXPECT_STREQ(error.what(), "No such file or directory");
    }
    // Reading a folder also throws rather than returning text.
    EXPECT_THROW(ReadDocumentFile(folder.path().string()), EFileError);
    // A pipe would block the window; it is refused, not read.
    ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
    // The pipe exists as far as FileExists is concerned, yet reading it still throws.
    EXPECT_TRUE(FileExists(folder / "pipe"));
    EXPECT_THROW(ReadDocumentFile(folder / "pipe"), EFileError);
}

TEST(FileWriting, EveryByteSurvivesOpenAndSave) {
    TempFolder folder;
    WriteBytes(folder / "all.bin", AllBytes());
    TextModel model;
    // The model gets the text as opening gave it, so the saved bytes reflect the changes made on
    // load, not those of the save.
    model.SetText(OpenedText(folder / "all.bin"));
    WriteTextAsHeld(model, folder / "out.bin", BackupPolicy::None);
    std::string expected = AllBytes();
    // The NUL was turned into a space on opening and stays one.
    expected[0] = ' ';
    expected.replace(10, 1, "\r\n");  // LF
    expected.replace(14, 1, "\r\n");  // CR (moved by one)
    EXPECT_EQ(ReadBytes(folder / "out.bin"), expected);
}

// Every character 10 pixels and a wrap width of 50: five characters per visual line.
TEST(FileWriting, AsHeldOrWithABreakAfterEveryDisplayedLine) {
    // withBreaks appends CR LF after each displayed line unless that line already ends with one.
    // With wrapping on, a soft break becomes a hard one: "aaa bbb ccc" shows as "aaa ", "bbb ",
    // "ccc". A word longer than five characters is cut at five. An empty text writes nothing in
    // either form.
    struct Case {
        const char* name;
        bool wrap;
        std::string text;
        std::string asHeld;
        std::string withBreaks;
    } cases[] = {
        {"empty", false, "", "", ""},
        {"single letter gains a break", false, "x", "x", "x\r\n"},
        {"final break is not doubled", false, "a\r\nb\r\n", "a\r\nb\r\n", "a\r\nb\r\n"},
        {"empty lines kept", false, "\r\n\r\nz", "\r\n\r\nz", "\r\n\r\nz\r\n"},
        {"soft breaks become hard", true, "aaa bbb ccc", "aaa bbb ccc", "aaa \r\nbbb \r\nccc\r\n"},
        {"long word cut", true, "abcdefgh\r\n", "abcdefgh\r\n", "abcde\r\nfgh\r\n"},
    };
    TempFolder folder;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TextModel model;
        AdvanceTable advances;
        advances.fill(10);
        model.SetAdvances(advances);
        model.SetWrapWidth(50);
        model.SetWordWrap(c.wrap);
        model.SetText(c.text);
        WriteTextAsHeld(model, folder / "held.txt", BackupPolicy::None);
        // Both writers are given the same model, so the two files differ only in how lines are
        // broken.
        WriteLinesWithBreaks(model, folder / "lines.txt", BackupPolicy::None);
        EXPECT_EQ(ReadBytes(folder / "held.txt"), c.asHeld);
        EXPECT_EQ(ReadBytes(folder / "lines.txt"), c.withBreaks);
    }
}

TEST(FileWriting, LargeTextIsWrittenInPiecesWithoutLoss) {
    std::string text;
    // The loop stops once the text holds at least 3 << 20 bytes, 3 MiB, and each line already ends
    // in CR LF.
    for (int i = 0; text.size() < (3u << 20); ++i)
        text += "line " + std::to_string(i) + "\r\n";
    TextModel model;
    model.SetText(text);
    TempFolder folder;
    WriteTextAsHeld(model, folder / "big.txt", BackupPolicy::None);
    EXPECT_EQ(ReadBytes(folder / "big.txt"), text);
    // With wrapping off and every line already ending in CR LF, writing with breaks adds nothing.
    // The second write replaces the first file and must give the same bytes.
    WriteLinesWithBreaks(model, folder / "big.txt", BackupPolicy::None);
    EXPECT_EQ(ReadBytes(folder / "big.txt"), text);
}

}  // namespace
}  // namespace vell
