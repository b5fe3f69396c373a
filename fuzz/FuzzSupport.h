#pragma once

// Shared by the fuzz targets: a failed property aborts with the line that failed (so
// libFuzzer keeps the input, and a replay test fails), and the input is read as a
// stream of small choices that never runs dry (zeros once it is used up).

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#define FUZZ_CHECK(condition)                                                                     \
    do {                                                                                          \
        if (!(condition)) {                                                                       \
            std::fprintf(stderr, "%s:%d: property failed: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                         \
        }                                                                                         \
    } while (false)

namespace vell::fuzz {

/// The break rule written plainly: CR LF, a lone CR and a lone LF each become CR LF.
inline std::string NormalizeBreaks(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            out += "\r\n";
        } else {
            out += text[i];
        }
    }
    return out;
}

class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    bool Empty() const { return pos_ >= size_; }
    std::uint8_t Byte() { return pos_ < size_ ? data_[pos_++] : 0; }
    bool Bool() { return (Byte() & 1) != 0; }
    /// A value in [0, n), n > 0; two bytes when n needs them.
    std::size_t Below(std::size_t n) {
        std::size_t v = Byte();
        if (n > 256)
            v = v << 8 | Byte();
        return v % n;
    }
    /// A string of up to `maxLength` bytes, its length read first.
    std::string Bytes(std::size_t maxLength) {
        const std::size_t n = Below(maxLength + 1);
        std::string out;
        for (std::size_t i = 0; i < n && !Empty(); ++i)
            out += static_cast<char>(Byte());
        return out;
    }
    /// Up to `maxLength` characters drawn from `alphabet`.
    std::string From(std::string_view alphabet, std::size_t maxLength) {
        const std::size_t n = Below(maxLength + 1);
        std::string out;
        for (std::size_t i = 0; i < n && !Empty(); ++i)
            out += alphabet[Byte() % alphabet.size()];
        return out;
    }
    /// Everything not read yet.
    std::string Rest() {
        std::string out(reinterpret_cast<const char*>(data_) + pos_, size_ - pos_);
        pos_ = size_;
        return out;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

}  // namespace vell::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
