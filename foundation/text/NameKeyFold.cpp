/*
 * Folds text for the name search in one pass, comparing each blank with the key's last character.
 */
#include "foundation/text/NameKeyFold.h"

#include <cstdint>

#include "foundation/text/CharTables.h"

std::string FoldNameKey8(std::string_view text) {
    CharTables::Init();
    std::string key;
    key.reserve(text.size());
    for (char ch : text) {
        const auto c = static_cast<char>(CharTables::KeyUpper[static_cast<uint8_t>(ch)]);
        // "a - b" becomes "A B"; a blank at either end stays.
        if (c == ' ' && !key.empty() && key.back() == ' ') continue;
        key.push_back(c);
    }
    return key;
}
