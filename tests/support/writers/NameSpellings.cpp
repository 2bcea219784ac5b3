/*
 * Builds, for each of four matching levels, the list of other spellings whose n-grams a name's
 * index record should carry. MatchSpellings derives the variants through three helpers that read
 * the CharTables arrays, then drops repeats and the key itself.
 */
#include "tests/support/writers/NameSpellings.h"

#include <algorithm>
#include <cstdint>

#include "foundation/text/CharTables.h"

namespace testsupport {

namespace {

bool IsUmlautOrSharpS(uint8_t c) { return c == 0xC4 || c == 0xD6 || c == 0xDC || c == 0xDF; }

// The name with its umlauts and sharp s spelt out (AE, OE, UE, SS), or those pairs spelt as
// the one letter.
std::string SpeltOut(const std::string& key) {
    std::string out;
    for (const char ch : key) {
        const auto c = static_cast<uint8_t>(ch);
        if (!IsUmlautOrSharpS(c)) {
            out.push_back(ch);
            continue;
        }
        out.push_back(static_cast<char>(CharTables::UmlautPartner[c]));
        out.push_back(static_cast<char>(CharTables::Expansion[c]));
    }
    return out;
}

std::string SpeltIn(const std::string& key) {
    std::string out;
    for (size_t i = 0; i < key.size(); ++i) {
        const auto c = static_cast<uint8_t>(key[i]);
        const uint8_t partner = CharTables::UmlautPartner[c];
        // The length test keeps a last letter from pairing past the end. A merged pair consumes
        // both letters, so MUELLER gives MÜLLER, and SSS gives ß followed by S.
        if (IsUmlautOrSharpS(partner) && i + 1 < key.size() && static_cast<uint8_t>(key[i + 1]) == CharTables::Expansion[c]) {
            out.push_back(static_cast<char>(partner));
            ++i;
        } else {
            out.push_back(key[i]);
        }
    }
    return out;
}

std::string AccentFree(const std::string& key) {
    std::string out;
    for (const char c : key) out.push_back(static_cast<char>(CharTables::KeyPlain[static_cast<uint8_t>(c)]));
    return out;
}

}  // namespace

std::array<std::vector<std::string>, 4> MatchSpellings(const std::string& key) {
    CharTables::Init();
    const std::string out = SpeltOut(key), in = SpeltIn(key), plain = AccentFree(key);
    // Level 0 stays empty because the key itself is what it matches. AccentFree(out) differs from
    // plain for umlauts: MÜLLER yields MUELLER there, which repeats out and is dropped below.
    const std::vector<std::string> levels[4] = {{}, {out, in}, {out, in, plain, AccentFree(out)}, {plain}};
    std::array<std::vector<std::string>, 4> spellings;
    for (size_t k = 0; k < 4; ++k)
        for (const std::string& s : levels[k])
            if (s != key && std::find(spellings[k].begin(), spellings[k].end(), s) == spellings[k].end()) spellings[k].push_back(s);
    return spellings;
}


}  // namespace testsupport
