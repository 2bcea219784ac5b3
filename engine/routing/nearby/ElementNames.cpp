#include "engine/routing/nearby/ElementNames.h"

#include "engine/mapdb/namematch/NameCollation.h"
#include "engine/mapdb/overlay/IMapElement.h"

std::vector<std::wstring> ElementNameList(IMapElement& element) {
    std::vector<std::wstring> names;
    const wchar_t* primary = element.GetName();
    if (primary != nullptr && *primary != 0) names.emplace_back(primary);
    std::vector<std::wstring> list;
    if (element.GetDisplayNames(list)) names.insert(names.end(), list.begin(), list.end());
    list.clear();
    if (element.GetRoadNumbers(list)) names.insert(names.end(), list.begin(), list.end());
    list.clear();
    if (element.GetAllNames(list)) names.insert(names.end(), list.begin(), list.end());
    return names;
}

namespace {

// The Latin-1 capital; ß and ÿ have none.
wchar_t Capital(wchar_t c) {
    const bool small = (c >= L'a' && c <= L'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7);
    return small ? static_cast<wchar_t>(c - 0x20) : c;
}

}  // namespace

bool NamesEqual(const std::wstring& a, const std::wstring& b) {
    if (a.size() != b.size()) return false;
    if (CompareNames(a.c_str(), b.c_str()) == 0) return true;
    // The address index holds its names in capitals, the map's elements as they are written:
    // a stored street's name must still find its element.
    for (size_t i = 0; i < a.size(); ++i) {
        if (Capital(a[i]) != Capital(b[i])) return false;
    }
    return true;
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
