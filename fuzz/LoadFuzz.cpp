// A file's bytes loaded in chunks of random sizes, as the editor reads a file: the text
// must follow the loading rule (NUL becomes a space; CR LF, a lone CR and a lone LF each
// become CR LF), whatever the chunks, and equal the same bytes written as one text.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "app/FileReading.h"
#include "text/TextModel.h"

namespace vell {
namespace {

std::string LoadingRule(std::string bytes) {
    for (char& c : bytes)
        c = c == '\0' ? ' ' : c;
    return fuzz::NormalizeBreaks(bytes);
}

}  // namespace
}  // namespace vell

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vell;
    fuzz::Input in(data, size);
    const std::size_t blockLines = 1 + in.Below(4);
    std::vector<std::size_t> chunks(1 + in.Below(8));
    for (auto& chunk : chunks)
        chunk = 1 + in.Below(16);
    const bool loadOverText = in.Bool();
    const std::string bytes = in.Rest();

    TextModel model(blockLines);
    if (loadOverText) {
        model.SetText("old\r\ntext\r\n\r\nthat the load replaces\r\n");
        model.SetSelection(3, 9);
    }
    std::size_t pos = 0, calls = 0;
    model.LoadText([&](char* buffer, std::size_t capacity) {
        const std::size_t n =
            std::min({chunks[calls++ % chunks.size()], capacity, bytes.size() - pos});
        std::memcpy(buffer, bytes.data() + pos, n);
        NulsToSpaces(buffer, n);  // what DocumentFile::Read does to every piece
        pos += n;
        return n;
    });
    const std::string expected = LoadingRule(bytes);
    FUZZ_CHECK(model.Text() == expected);
    FUZZ_CHECK(model.TextLength() == expected.size());
    FUZZ_CHECK(!model.Modified() && !model.CanUndo());
    FUZZ_CHECK(model.CaretPos() == 0 && model.Anchor() == 0);

    std::string withSpaces = bytes;
    NulsToSpaces(withSpaces.data(), withSpaces.size());
    TextModel written;
    written.SetText(withSpaces);
    FUZZ_CHECK(written.Text() == expected);
    FUZZ_CHECK(model.LineCount() == written.LineCount());
    FUZZ_CHECK(model.VisualLineCount() == written.VisualLineCount());
    for (std::size_t v = 0; v < written.VisualLineCount(); ++v) {
        FUZZ_CHECK(model.LineStart(static_cast<long>(v)) ==
                   written.LineStart(static_cast<long>(v)));
        FUZZ_CHECK(model.LineText(v) == written.LineText(v));
    }
    for (std::size_t i = 0; i <= expected.size(); ++i)
        FUZZ_CHECK(model.LineOfChar(i) == written.LineOfChar(i));
    // The loaded model edits like any other.
    model.SetSelection(expected.size(), expected.size());
    model.TypeText("\r");
    FUZZ_CHECK(model.Text() == expected + "\r\n");
    FUZZ_CHECK(model.LineStart(static_cast<long>(model.LineOfChar(expected.size() + 2))) ==
               expected.size() + 2);
    return 0;
}
