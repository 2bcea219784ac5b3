// What the traffic list makes of a received message's values: lines of
// "kind|roadClass|foreground|background|name;name;..." (Windows-1252). The colour texts go
// through the strict hexadecimal parse, the kind through the avoid-state rule, and the
// sign names through the sign-picture walk, whose picture cache aborts when it is asked
// for a file outside the sign folder or the slots come out with gaps or too many pictures.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "app/formatters/target/PoiIcon.h"
#include "app/formatters/traffic/SignPictures.h"
#include "app/formatters/traffic/SignPostColours.h"
#include "app/formatters/traffic/TmcRowBuilder.h"
#include "engine/render/poipages/DynamicImageRegistry.h"
#include "platform/text/TextConvert.h"

namespace {

constexpr wchar_t kTmcFuzzFolder[] = L"\\Qelmo\\tmc/Signs/";

// Pictures "load" when their name ends in ".png".
class TmcFuzzImages : public DynamicImageRegistry {
public:
    int32_t GetDynamicImageID(const std::wstring& path) override {
        const std::wstring folder = kTmcFuzzFolder;
        if (path.compare(0, folder.size(), folder) != 0 || !IsPlainFileName(path.substr(folder.size()))) std::abort();
        ++asked;
        return path.size() > 4 && path.compare(path.size() - 4, 4, L".png") == 0 ? 600 + asked : 0;
    }
    bool ReleaseDynamicImage(const std::wstring&) override { return false; }
    int asked = 0;
};

std::vector<std::wstring> TmcFuzzSplit(const std::wstring& text, wchar_t separator) {
    std::vector<std::wstring> parts(1);
    for (const wchar_t c : text) {
        if (c == separator) {
            parts.emplace_back();
        } else {
            parts.back() += c;
        }
    }
    return parts;
}

void TmcFuzzLine(const std::wstring& line) {
    std::vector<std::wstring> fields = TmcFuzzSplit(line, L'|');
    fields.resize(5);
    const int kind = fields[0].empty() ? 0 : static_cast<int>(fields[0][0]) - '0';
    for (const bool toggled : {false, true}) {
        const int32_t state = TmcAvoidState(kind, toggled);
        if (state < 1 || state > 3 || ((kind < 0 || kind > 1) && state != 1)) std::abort();
    }
    for (size_t i = 2; i <= 3; ++i) {
        uint32_t colour = 0x5A5A5A;
        if (!ParseHexNumber(fields[i], colour) && colour != 0x5A5A5A) std::abort();
    }
    std::map<std::wstring, int> names;
    for (const std::wstring& name : TmcFuzzSplit(fields[4], L';')) names[name] = 0;
    TmcFuzzImages images;
    DynamicImageRegistry::SetInstance(&images);
    SignPictureSlots slots;
    slots.fill(1);
    LoadSignPictures(names, kTmcFuzzFolder, slots);
    DynamicImageRegistry::SetInstance(nullptr);
    size_t held = 0;
    while (held < slots.size() && slots[held] != 0) ++held;
    for (size_t i = held; i < slots.size(); ++i) {
        if (slots[i] != 0) std::abort();
    }
    if (static_cast<int>(held) > images.asked) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::wstring text = platform::Cp1252ToWide(std::string(reinterpret_cast<const char*>(data), size));
    for (const std::wstring& line : TmcFuzzSplit(text, L'\n')) TmcFuzzLine(line);
    return 0;
}
