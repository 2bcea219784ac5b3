/*
 * Searches the flagged name text of a map element for a street name. MatchNameWordInText answers
 * with the number of the matching name, MatchBaseName with the place name in front of it; the
 * other functions fetch the text from the database and pass it to one of these two. Both searches
 * look at the characters around each hit and go on behind it when they do not fit. In the examples
 * below B, A and R stand for the base, alternate and route flags.
 */
#include "engine/addressdb/elements/ElementNameMatch.h"

#include "engine/mapdb/database/MapDatabase.h"
#include "engine/mapdb/mapinfo/NameMarkers.h"
#include "engine/mapdb/names/NameFile.h"

namespace {

bool IsNameFlag(wchar_t c) {
    return c == NameMarkers::BaseName() || c == NameMarkers::AlternateName() || c == NameMarkers::RouteName();
}

bool IsAlternateOrRoute(wchar_t c) { return c == NameMarkers::AlternateName() || c == NameMarkers::RouteName(); }

// Name starts at positions 1 to at: each alternate or route flag starts a name; a base flag
// does only when it is not the first flag of the text's first name (a place name may stand in
// front of it) and does not follow an alternate or route flag.
int NameIndexAt(const std::wstring& text, size_t at) {
    // In "BMainABHigh" the A at 5 starts name 1 and the B at 6 belongs to it, so "High" at 7 is in
    // name 1. In "TownBMain" the B is the first flag and "Main" stays in name 0.
    int index = 0;
    bool flagSeen = !text.empty() && IsNameFlag(text[0]);
    for (size_t p = 1; p <= at && p < text.size(); ++p) {
        const wchar_t c = text[p];
        if (IsAlternateOrRoute(c)) {
            ++index;
        } else if (c == NameMarkers::BaseName() && p >= 2 && !IsAlternateOrRoute(text[p - 1]) && flagSeen) {
            ++index;
        }
        if (IsNameFlag(c)) flagSeen = true;
    }
    return index;
}

}  // namespace

int MatchNameWordInText(const std::wstring& nameText, const wchar_t* text, size_t length) {
    if (text == nullptr || length == 0) return -1;
    const std::wstring wanted(text, length);
    // Stepping over a leading base flag makes start the first letter of the name, so that
    // NameIndexAt counts this flag too.
    const size_t skip = text[0] == NameMarkers::BaseName() ? 1 : 0;
    size_t from = 0;
    for (;;) {
        const size_t hit = nameText.find(wanted, from);
        if (hit == std::wstring::npos) return -1;
        const size_t start = hit + skip;
        const size_t end = hit + length;
        // Only whole names count: "ain" in "BMain" is found at 2, but the M before it is no flag,
        // so the hit is passed over.
        const bool startsName = start == 0 || IsNameFlag(nameText[start - 1]);
        const bool endsName = end == nameText.size() || IsNameFlag(nameText[end]);
        if (startsName && endsName) return NameIndexAt(nameText, start);
        from = end;
    }
}

bool ReadElementNameText(MapDatabase& database, const ElementType& attributes, std::wstring& out) {
    // The reference -1 means no name and is never passed to the name file.
    if (attributes.nameRef == -1) return false;
    return database.GetNames().GetNameWithAlternates(attributes.nameRef, out);
}

bool ReadElementNameText(MapDatabase& database, int32_t elementId, std::wstring& out) {
    // Not through the default record: its name reference 0 would read some other name.
    ElementStore& store = database.GetElementStore();
    uint8_t record[ElementType::kSize] = {};
    if (!store.IsOpen() || !store.ReadElementType(elementId, record)) return false;
    return ReadElementNameText(database, ElementType::FromBytes(record), out);
}

int MatchNameWord(MapDatabase& database, const ElementType& attributes, const wchar_t* text, size_t length) {
    std::wstring nameText;
    if (!ReadElementNameText(database, attributes, nameText)) return -2;
    return MatchNameWordInText(nameText, text, length);
}

bool MatchBaseName(const std::wstring& elementText, const std::wstring& streetName, std::wstring& qualifier) {
    std::wstring wanted(1, NameMarkers::BaseName());
    wanted += streetName;
    size_t from = 0;
    for (;;) {
        const size_t hit = elementText.find(wanted, from);
        if (hit == std::wstring::npos) return false;
        const size_t end = hit + wanted.size();
        // A base flag behind the hit does not end it: "Main" is not found in "BMainBSide", while
        // "Side" is.
        if (end == elementText.size() || IsAlternateOrRoute(elementText[end])) {
            if (hit == 0 || IsAlternateOrRoute(elementText[hit - 1])) {
                qualifier = streetName;
                return true;
            }
            // The walk back stops only at an alternate or route flag. For "High" in
            // "BMainATownBHigh" the hit is at 10, start goes back to 6 and the qualifier is
            // "Town". A base flag on the way stays in the qualifier.
            size_t start = hit;
            while (start > 0 && !IsAlternateOrRoute(elementText[start - 1])) --start;
            qualifier = elementText.substr(start, hit - start);
            return true;
        }
        from = end;
    }
}

bool MatchElementBaseName(MapDatabase& database, int32_t elementId, const std::wstring& streetName,
                          std::wstring& qualifier) {
    std::wstring text;
    return ReadElementNameText(database, elementId, text) && MatchBaseName(text, streetName, qualifier);
}
