/*
 * Gathers the names of a map element and compares them with a wanted name. ElementHasName walks
 * the list that ElementNameList builds and lets NamesEqual judge each entry. GetFirstNameOf does
 * not use that list: it ignores the primary name and the road numbers.
 */
#include "engine/routing/nearby/ElementNames.h"

#include "engine/mapdb/namematch/NameCollation.h"
#include "engine/mapdb/overlay/IMapElement.h"
#include "platform/text/TextConvert.h"

std::vector<std::wstring> ElementNameList(IMapElement& element) {
    std::vector<std::wstring> names;
    const wchar_t* primary = element.GetName();
    if (primary != nullptr && *primary != 0) names.emplace_back(primary);
    std::vector<std::wstring> list;
    if (element.GetDisplayNames(list)) names.insert(names.end(), list.begin(), list.end());
    // One vector serves three calls; without clearing it, a getter that appends would bring the
    // earlier names in again. Duplicates across the sources are kept.
    list.clear();
    if (element.GetRoadNumbers(list)) names.insert(names.end(), list.begin(), list.end());
    list.clear();
    if (element.GetAllNames(list)) names.insert(names.end(), list.begin(), list.end());
    return names;
}

bool NamesEqual(const std::wstring& a, const std::wstring& b) {
    // Names of different length never match, whatever the collation says: "Straße" (6) and
    // "STRASSE" (7) stay different.
    if (a.size() != b.size()) return false;
    if (CompareNames(a.c_str(), b.c_str()) == 0) return true;
    // The address index holds its names in capitals, the map's elements as they are written:
    // a stored street's name must still find its element.
    return platform::EqualsNoCase(a, b);
}

bool ElementHasName(IMapElement& element, const std::wstring& name) {
    for (const std::wstring& n : ElementNameList(element)) {
        if (NamesEqual(n, name)) return true;
    }
    return false;
}

bool GetFirstNameOf(IMapElement& element, std::wstring& out) {
    std::vector<std::wstring> list;
    if (element.GetDisplayNames(list) && !list.empty()) {
        out = list.front();
        return true;
    }
    list.clear();
    if (element.GetAllNames(list) && !list.empty()) {
        out = list.front();
        return true;
    }
    return false;
}
