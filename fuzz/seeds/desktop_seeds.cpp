// Seeds of the free-space answer entry: the helper's UTF-16 answers as the stand-in writes
// them (digits and terminator), with text after the digits, without a terminator, of odd
// length, empty, and with more digits than 64 bits hold.
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/seeds/SeedFolder.h"
#include "platform/text/TextConvert.h"

namespace {

std::vector<uint8_t> Answer(const std::wstring& text, bool terminated = true) {
    std::vector<uint8_t> bytes = platform::WideToUtf16Le(text);
    if (terminated) bytes.insert(bytes.end(), {0, 0});
    return bytes;
}

}  // namespace

int main(int argc, char** argv) {
    seeds::SeedFolder out(argc, argv);
    const std::string entry = "remote_free_space";
    out.Add(entry, "digits", Answer(L"123456789012"));
    out.Add(entry, "digits-then-text", Answer(L"123456789abc"));
    out.Add(entry, "text", Answer(L"abc"));
    out.Add(entry, "empty", Answer(L""));
    out.Add(entry, "unterminated", Answer(L"4096", false));
    std::vector<uint8_t> odd = Answer(L"77", false);
    odd.push_back('7');
    out.Add(entry, "odd-length", odd);
    out.Add(entry, "largest", Answer(L"18446744073709551615"));
    out.Add(entry, "too-many-digits", Answer(L"1234567890123456789012345"));
    return out.Finish();
}
