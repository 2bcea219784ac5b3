#include "foundation/xml/XmlEntities.h"

#include <array>

namespace {

struct Entity {
    std::wstring_view reference;
    wchar_t character;
};

constexpr std::array<Entity, 11> kEntities = {{
    {L"&amp;", L'&'},
    {L"&lt;", L'<'},
    {L"&gt;", L'>'},
    {L"&quot;", L'"'},
    {L"&apos;", L'\''},
    {L"&Auml;", 0x00C4},
    {L"&auml;", 0x00E4},
    {L"&Uuml;", 0x00DC},
    {L"&uuml;", 0x00FC},
    {L"&Ouml;", 0x00D6},
    {L"&ouml;", 0x00F6},
}};
constexpr size_t kEncodedSpecials = 5;  // the first entries are the ones the encoder writes

}  // namespace

std::wstring XmlEncodeEntities(std::wstring_view text) {
    std::wstring out;
    out.reserve(text.size());
    for (wchar_t c : text) {
        std::wstring_view replacement;
        for (size_t i = 0; i < kEncodedSpecials; ++i) {
            if (kEntities[i].character == c) replacement = kEntities[i].reference;
        }
        if (replacement.empty()) {
            out += c;
        } else {
            out += replacement;
        }
    }
    return out;
}

std::wstring XmlDecodeEntities(std::wstring_view text) {
    std::wstring out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] != L'&') {
            out += text[i++];
            continue;
        }
        const size_t end = text.find(L';', i);
        if (end == std::wstring_view::npos) {
            out.append(text.substr(i));
            break;
        }
        const std::wstring_view reference = text.substr(i, end - i + 1);
        for (const Entity& entity : kEntities) {
            if (entity.reference == reference) {
                out += entity.character;
                break;
            }
        }
        i = end + 1;
    }
    return out;
}
