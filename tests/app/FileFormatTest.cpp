/*
 * Tests for reading and writing text files: scanning bytes for line-end kinds and UTF-8 validity,
 * choosing a FileFormat from the scan, converting between the held Windows-1252 text with CR LF
 * breaks and the file's encoding in streamed pieces, and round trips that open a file into a
 * TextModel and save it again. Scanners, encoders and decoders are fed arbitrary splits and must
 * give what the one-call versions give. A temporary folder and fake prompts let the save paths run
 * against real files.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/FileFormat.h"
#include "app/FileReading.h"
#include "app/FormatConversion.h"
#include "app/FormatDetection.h"
#include "app/PageSaving.h"
#include "app/PageWriting.h"
#include "support/FakePrompts.h"
#include "support/TempFolder.h"
#include "text/LineBreaks.h"
#include "text/TextModel.h"

namespace vell {
namespace {

using test::ReadBytes;
using test::TempFolder;
using test::WriteBytes;

// Short names for the two encodings and three line-end styles used throughout.
constexpr auto CrLf = LineEndStyle::CrLf;
constexpr auto Lf = LineEndStyle::Lf;
constexpr auto Cr = LineEndStyle::Cr;
constexpr auto Ansi = TextEncoding::Windows1252;
constexpr auto Utf8 = TextEncoding::Utf8;

// Long enough that the sixteen-byte path runs, with breaks and sequences at every offset.
std::string Repeated(const std::string& line, int times = 40) {
    // Line i is prefixed by i % 17 'x' characters, so with 40 lines every break and sequence lands
    // at each offset 0 to 16 within a block.
    std::string text;
    for (int i = 0; i < times; ++i)
        text += std::string(static_cast<std::size_t>(i % 17), 'x') + line;
    return text;
}

TEST(FormatDetection, FindsLineEndsAndEncoding) {
    struct Case {
        const char* name;
        std::string bytes;
        FileFormat format;
        bool shownAsBytes;
    } cases[] = {
        {"CR LF", "a\r\nb\r\n", {CrLf, Ansi, false}, false},
        {"LF", "a\nb\n", {Lf, Ansi, false}, false},
        {"CR", "a\rb", {Cr, Ansi, false}, false},
        {"no break: the new-document style", "abc", {Cr, Ansi, false}, false},
        {"empty", "", {Cr, Ansi, false}, false},
        {"CR LF and LF mixed", "a\r\nb\nc", {CrLf, Ansi, false}, false},
        {"LF CR is a mix", "a\n\rb", {CrLf, Ansi, false}, false},
        {"UTF-8", "caf\xC3\xA9 \xE2\x82\xAC\n", {Lf, Utf8, false}, false},
        {"UTF-8 long",
         Repeated("d\xC3\xA9j\xC3\xA0 \xC5\x93\xE2\x80\x9C\n"),
         {Lf, Utf8, false},
         false},
        {"byte-order mark alone", "\xEF\xBB\xBFplain\r\n", {CrLf, Utf8, true}, false},
        {"byte-order mark and accents", "\xEF\xBB\xBF\xC3\xA9", {Cr, Utf8, true}, false},
        {"ASCII only", Repeated("plain text\n"), {Lf, Ansi, false}, false},
        {"Windows-1252 accents", "caf\xE9\n", {Lf, Ansi, false}, false},
        {"overlong slash", "a\xC0\xAF", {Cr, Ansi, false}, false},
        {"overlong three bytes", "a\xE0\x80\xAF", {Cr, Ansi, false}, false},
        {"surrogate half", "a\xED\xA0\x80", {Cr, Ansi, false}, false},
        {"past U+10FFFF", "a\xF4\x90\x80\x80", {Cr, Ansi, false}, false},
        {"cut off at the end", "caf\xC3", {Cr, Ansi, false}, false},
        {"lone continuation byte", "\xC3\xA9\xA9", {Cr, Ansi, false}, false},
        {"CJK outside the code page", "\xE6\x97\xA5\n", {Lf, Ansi, false}, true},
        {"check mark", "ok \xE2\x9C\x93", {Cr, Ansi, false}, true},
        {"emoji", Repeated("\xF0\x9F\x98\x80\n"), {Lf, Ansi, false}, true},
        {"box drawing", "\xE2\x94\x80\xE2\x94\x82", {Cr, Ansi, false}, true},
        {"byte-order mark and CJK", "\xEF\xBB\xBF\xE6\x97\xA5", {Cr, Ansi, false}, true},
        {"no-break space mark inside", "a\xEF\xBB\xBF", {Cr, Ansi, false}, true},
        {"undefined byte 0x81 raw", "a\x81", {Cr, Ansi, false}, false},
        {"undefined bytes as UTF-8 (U+0081 .. U+009D)",
         "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D",
         {Cr, Utf8, false},
         false},
        {"U+0080 has no byte", "\xC2\x80", {Cr, Ansi, false}, true},
    };
    // Both detection options are on, and Cr is the style given to a file with no break at all.
    const FormatChoice choice{true, true, Cr};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const FormatScan whole = ScanFormat(c.bytes);
        EXPECT_EQ(ChooseFileFormat(whole, choice), c.format);
        EXPECT_EQ(Utf8ShownAsBytes(whole, choice), c.shownAsBytes);
        // Pieces may split a CR LF or a sequence anywhere; one-byte pieces also check the
        // sixteen-byte path against the plain one.
        FormatScanner split;
        for (char byte : c.bytes)
            split.Feed(std::string_view(&byte, 1));
        EXPECT_EQ(split.Finish(), whole);
    }
}

TEST(FormatDetection, SeesEachKindOfBreakWhereverItFalls) {
    // One odd break anywhere in a long text of another kind makes it a mix: at every
    // offset of the sixteen-byte blocks, and across them.
    for (std::size_t at = 0; at < 40; ++at) {
        for (const std::string odd : {"\r", "\n", "\r\n"}) {
            // For "\r" and "\r\n" the rest of the text uses LF; for "\n" it uses CR, so in each
            // case exactly two break kinds are present.
            std::string text = std::string(at, 'x') + odd + Repeated("line\n", 8);
            if (odd == "\n")
                text = std::string(at, 'x') + odd + Repeated("line\r", 8);
            const FormatScan scan = ScanFormat(text);
            EXPECT_TRUE(scan.crLfBreaks || odd != "\r\n") << at;
            EXPECT_EQ(int{scan.crLfBreaks} + int{scan.lfBreaks} + int{scan.crBreaks}, 2) << at;
        }
    }
    // A final CR with no LF after it counts as a CR break even after many CR LF lines.
    EXPECT_TRUE(ScanFormat(Repeated("abc\r\n") + "\r").crBreaks);
    EXPECT_FALSE(ScanFormat(Repeated("abc\r\n")).crBreaks);
}

TEST(FormatDetection, OptionsOffGiveCrLfAndBytes) {
    // With both options off the file is always CR LF and Windows-1252 whatever the bytes, and
    // UTF-8 is never reported as shown as bytes.
    const FormatChoice off{false, false, Lf};
    for (const std::string bytes : {"a\nb\n", "caf\xC3\xA9\r", "no break"}) {
        EXPECT_EQ(ChooseFileFormat(ScanFormat(bytes), off), (FileFormat{CrLf, Ansi, false}));
        EXPECT_FALSE(Utf8ShownAsBytes(ScanFormat("\xE6\x97\xA5"), off));
    }
}

TEST(FormatConversion, EncodingStreamsAcrossAnySplit) {
    // The held text has CR LF breaks and Windows-1252 bytes, including 0x80 and the undefined
    // 0x81, and ends in a lone CR.
    const std::string held = Repeated("caf\xE9 \x80\r\nx\x81\r\n", 6) + "end\r";
    for (const FileFormat format : {FileFormat{Lf, Ansi, false}, FileFormat{Cr, Utf8, true},
                                    FileFormat{CrLf, Utf8, false}, FileFormat{Lf, Utf8, false}}) {
        const std::string whole = EncodeText(held, format);
        // Every cut point from 0 to the full length splits the text into two Encode calls; with
        // the preamble first and Finish last, the output must match EncodeText.
        for (std::size_t cut = 0; cut <= held.size(); ++cut) {
            FileEncoder encoder(format);
            std::string out(encoder.Preamble());
            encoder.Encode(std::string_view(held).substr(0, cut), out);
            encoder.Encode(std::string_view(held).substr(cut), out);
            encoder.Finish(out);
            ASSERT_EQ(out, whole) << "cut at " << cut;
        }
    }
    EXPECT_EQ(EncodeText("a\r\nb\r\n", {Lf, Ansi, false}), "a\nb\n");
    EXPECT_EQ(EncodeText("a\r\nb\r\n", {Cr, Ansi, false}), "a\rb\r");
    EXPECT_EQ(EncodeText("caf\xE9 \x80\r\n", {Lf, Utf8, true}),
              "\xEF\xBB\xBF"
              "caf\xC3\xA9 \xE2\x82\xAC\n");
    // Bytes the code page leaves undefined are written as the two-byte UTF-8 forms of U+0081 to
    // U+009D, which the detection test reads back as UTF-8.
    EXPECT_EQ(EncodeText("\x81\x8D\x8F\x90\x9D", {CrLf, Utf8, false}),
              "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D");
    // A lone CR or LF, which the held text never has, is left alone.
    EXPECT_EQ(EncodeText("a\rb\nc", {Lf, Ansi, false}), "a\rb\nc");
    EXPECT_EQ(EncodeText("a\rb\nc", {Cr, Ansi, false}), "a\rb\nc");
}

TEST(FormatConversion, DecodingStreamsAcrossAnySplit) {
    const std::string file = Repeated("caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80\n", 5);
    const FileFormat format{Lf, Utf8, false};
    const std::string whole = DecodeText(file, format);
    EXPECT_EQ(whole.substr(0, 10), "caf\xE9 \x80 \xF0\x9F\x98");  // the emoji stays bytes
    for (std::size_t cut = 0; cut <= file.size(); ++cut) {
        Utf8Decoder decoder;
        // The buffer is given the file's size plus 8 bytes of room, and out is cut to the count
        // the decoder reports.
        std::string out(file.size() + 8, '\0');
        std::size_t n = decoder.Decode(std::string_view(file).substr(0, cut), out.data());
        n += decoder.Decode(std::string_view(file).substr(cut), out.data() + n);
        n += decoder.Finish(out.data() + n);
        out.resize(n);
        ASSERT_EQ(out, whole) << "cut at " << cut;
    }
}

// A file opened as a page is: scanned, loaded into the control, written back.
std::string Reopened(const std::string& fileName, const FormatChoice& choice,
                     bool withLineBreaks = false) {
    TextModel model;
    DocumentReader reader(fileName, choice);
    // LoadText pulls the file through the reader in pieces; the reader's Format is what the scan
    // decided, and the save then writes with that format.
    model.LoadText([&](char* buffer, std::size_t size) { return reader.Read(buffer, size); });
    if (withLineBreaks)
        WriteLinesWithBreaks(model, fileName, BackupPolicy::None, reader.Format());
    else
        WriteTextAsHeld(model, fileName, BackupPolicy::None, reader.Format());
    return ReadBytes(fileName);
}

TEST(FileFormatRoundTrip, OpeningAndSavingGivesBackTheSameBytes) {
    // Over a megabyte, so that pieces of the load and the save split breaks and sequences.
    std::string big;
    // (3 << 20) / 2 is 1572864 bytes, so the load and the save both work in several pieces.
    while (big.size() < (std::size_t{3} << 20) / 2)
        big += "d\xC3\xA9j\xC3\xA0 vu \xE2\x82\xAC \xC5\x93uvre\n";
    const std::string cases[] = {
        "a\r\nb\r\n",
        "a\nb\nno final break",
        "a\rb\r",
        "caf\xC3\xA9\n\xE2\x82\xAC\n",
        "\xEF\xBB\xBF"
        "caf\xC3\xA9\r\n",
        "\xEF\xBB\xBFjust a mark",
        "caf\xC3\xA9\rcr only\r",
        "caf\xE9 in Windows-1252\n",
        "\xE6\x97\xA5\xE2\x9C\x93 outside\n",
        "\xC2\x81\xC2\x9D\n",
        "",
        big,
        Repeated("crlf \xE2\x80\x9C\r\n", 20000),
    };
    TempFolder folder;
    const FormatChoice choice{true, true, CrLf};
    for (const auto& bytes : cases) {
        SCOPED_TRACE(bytes.substr(0, 30));
        WriteBytes(folder / "doc.txt", bytes);
        // Using == inside EXPECT_TRUE reports a mismatch without printing the whole byte strings.
        EXPECT_TRUE(Reopened(folder / "doc.txt", choice) == bytes);
    }
}

TEST(FileFormatRoundTrip, BothOptionsOffGiveCrLfBytesAsHeld) {
    TempFolder folder;
    const FormatChoice off{false, false, Lf};
    // With detection off the UTF-8 bytes are kept as they are and the lone LF and CR both come
    // back as CR LF.
    WriteBytes(folder / "doc.txt", "caf\xC3\xA9\nx\ry");
    EXPECT_EQ(Reopened(folder / "doc.txt", off), "caf\xC3\xA9\r\nx\r\ny");
}

TEST(FileFormatRoundTrip, LinesWithBreaksTakeTheFileStyle) {
    TempFolder folder;
    WriteBytes(folder / "doc.txt", "caf\xC3\xA9\nlast");
    // Writing lines with breaks adds a break after the last line as well, in the file's LF style.
    EXPECT_EQ(Reopened(folder / "doc.txt", {true, true, CrLf}, true), "caf\xC3\xA9\nlast\n");
}

TEST(FileFormatRoundTrip, SaveAsKeepsThePageFormat) {
    TempFolder folder;
    TextModel model;
    model.SetText("caf\xE9\r\n");
    std::string fileName = folder / "old.txt";
    test::FakePrompts prompts;
    // Save As takes the new name from the fake prompts, and the page format (CR, UTF-8 with a
    // mark) is used for the new file.
    prompts.saveAnswers.push_back(folder / "new.txt");
    SaveOptions options;
    options.format = {Cr, Utf8, true};
    EXPECT_EQ(SaveDocument(model, fileName, AskName::Yes, options, prompts, nullptr),
              SaveResult::Saved);
    EXPECT_EQ(ReadBytes(folder / "new.txt"),
              "\xEF\xBB\xBF"
              "caf\xC3\xA9\r");
}

TEST(FileFormat, ChangingMarksOnlyRealChanges) {
    FileFormat format{Lf, Utf8, true};
    // Each call returns true only when the value changes; switching to Windows-1252 also clears
    // the byte-order mark.
    EXPECT_FALSE(ChangeLineEnds(format, Lf));
    EXPECT_TRUE(ChangeLineEnds(format, Cr));
    EXPECT_FALSE(ChangeEncoding(format, Utf8));
    EXPECT_TRUE(format.byteOrderMark);
    EXPECT_TRUE(ChangeEncoding(format, Ansi));
    EXPECT_EQ(format, (FileFormat{Cr, Ansi, false}));
    EXPECT_EQ(LineEndCaption(CrLf) + LineEndCaption(Lf) + LineEndCaption(Cr), "CR LFLFCR");
    EXPECT_EQ(EncodingCaption(Ansi) + " " + EncodingCaption(Utf8), "Windows-1252 UTF-8");
}

TEST(FileFormat, AJournalKeepsTheFormatWhole) {
    for (LineEndStyle ends : {LineEndStyle::CrLf, LineEndStyle::Lf, LineEndStyle::Cr}) {
        for (const FileFormat format : {FileFormat{ends, TextEncoding::Windows1252, false},
                                        FileFormat{ends, TextEncoding::Utf8, false},
                                        FileFormat{ends, TextEncoding::Utf8, true}}) {
            // Each line-end style with each encoding and mark setting must come back unchanged
            // from its caption and encoding record.
            EXPECT_EQ(FormatFromRecord(LineEndCaption(format.lineEnds), EncodingRecord(format)),
                      format);
        }
    }
    // Empty record fields give a default-constructed FileFormat.
    EXPECT_EQ(FormatFromRecord("", ""), FileFormat{});  // a damaged or older journal
}

}  // namespace
}  // namespace vell
