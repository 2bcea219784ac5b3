/*
 * Reads a message's sign colours from the application settings: country and road class make the
 * key, the store gives the text, and a strict hexadecimal parser decides whether it counts.
 */
#include "app/formatters/traffic/SignPostColours.h"

#include <cwchar>
#include <iterator>
#include <string>

#include "foundation/settings/SettingsStore.h"

namespace {

// Eight hexadecimal digits fill exactly 32 bits, so the parse cannot overflow its uint32_t.
constexpr size_t kSignHexDigitsMax = 8;

int SignHexDigit(wchar_t c) {
    if (c >= L'0' && c <= L'9') return c - L'0';
    if (c >= L'a' && c <= L'f') return c - L'a' + 10;
    if (c >= L'A' && c <= L'F') return c - L'A' + 10;
    return -1;
}

// The key of a colour of a road class's style; empty for a class without style.
std::wstring SignColourKey(int countryId, int roadClass, const wchar_t* colour) {
    static constexpr const wchar_t* kStyles[] = {L"Highway", L"MainRoad", L"Basic"};
    if (roadClass < 0 || roadClass >= static_cast<int>(std::size(kStyles))) return {};
    wchar_t key[128];
    std::swprintf(key, std::size(key), L"/Settings/SignPostInfo/Country@ID='%i'/%ls/%ls", countryId,
                  kStyles[roadClass], colour);
    return key;
}

bool ReadSignColour(SettingsStore& store, const std::wstring& key, uint32_t& colour) {
    std::wstring text;
    return store.GetString(SettingsStore::kApplicationSettings, key, text) && ParseHexNumber(text, colour);
}

}  // namespace

bool ParseHexNumber(std::wstring_view text, uint32_t& value) {
    // The prefix goes only when something follows it: "0x" alone stays whole and fails at the x,
    // while "0x1F" leaves "1F", which is 1 * 16 + 15 = 31.
    if (text.size() > 2 && text[0] == L'0' && (text[1] == L'x' || text[1] == L'X')) text.remove_prefix(2);
    if (text.empty() || text.size() > kSignHexDigitsMax) return false;
    uint32_t parsed = 0;
    for (const wchar_t c : text) {
        const int digit = SignHexDigit(c);
        if (digit < 0) return false;
        parsed = parsed * 16u + static_cast<uint32_t>(digit);
    }
    // Written once every digit has passed, which keeps the caller's value unchanged on failure.
    value = parsed;
    return true;
}

SignPostColours ReadSignPostColours(SettingsStore* store, int countryId, int roadClass) {
    const std::wstring foregroundKey = SignColourKey(countryId, roadClass, L"FG");
    // An empty key means a road class outside 0 to 2. The background key uses the same class, so
    // it needs no check of its own.
    if (store == nullptr || foregroundKey.empty()) return {};
    SignPostColours read;
    if (!ReadSignColour(*store, foregroundKey, read.foreground) ||
        !ReadSignColour(*store, SignColourKey(countryId, roadClass, L"BG"), read.background)) {
        // A fresh value, not read: its foreground may already be set when the background fails.
        return {};
    }
    return read;
}
