/*
 * Reads two tab-separated text tables into memory and answers lookups by number. Open keeps the
 * folder and loads the sign lists at once, while the enumeration table is read anew on each
 * LookupSign. Both loaders open their file before they clear the old contents, which is why a
 * failed open leaves the earlier rows in use. Sign lists sit in a map keyed by element id,
 * enumeration rows in a vector sorted by code for binary search.
 */
#include "engine/mapdb/signs/AdasSignTables.h"

#include <algorithm>
#include <cwchar>
#include <memory>

#include "foundation/files/TextFile.h"

namespace {

constexpr const wchar_t* kSignListFile = L"Cookie2Sign.txt";
constexpr const wchar_t* kSignEnumFile = L"Sign2Enum.txt";

// The table file in the folder; null when it cannot be opened or its path is too long.
std::unique_ptr<TextFile> OpenTable(const std::wstring& folder, const wchar_t* name) {
    const std::wstring path = folder + L"\\" + name;
    // The size leaves out the terminator, so 259 characters pass and 260 are refused.
    if (path.size() >= AdasSignTables::kMaxPath) return nullptr;
    return TextFile::Open(path, TextFile::Mode::Read);
}

// The decimal number at text[from] (leading white space skipped, conversion stops at the
// first non-digit), truncated to 32 bits like the C library's conversion on the device.
long Number(const std::wstring& text, size_t from) {
    // Reached when a bar is the last character of a line: the empty item after it counts as 0.
    if (from >= text.size()) return 0;
    return std::wcstol(text.c_str() + from, nullptr, 10);
}

}  // namespace

bool AdasSignTables::Open(const wchar_t* folder) {
    if (folder == nullptr || *folder == L'\0') return false;
    folder_ = folder;
    return LoadSignLists() == 0;
}

int AdasSignTables::LoadSignLists() {
    std::unique_ptr<TextFile> file = OpenTable(folder_, kSignListFile);
    if (!file) return -1;
    signLists_.clear();
    std::wstring line;
    while (file->ReadLine(line, kMaxLineChars)) {
        const size_t tab = line.find(L'\t');
        if (tab == std::wstring::npos) continue;  // not a table line
        const auto elementId = static_cast<int32_t>(Number(line, 0));
        std::vector<uint16_t> codes;
        size_t at = tab;
        for (;;) {
            // The first pass starts on the tab itself, which the conversion skips as white space.
            // "17<TAB>5|9" gives element 17 the codes 5 and 9.
            codes.push_back(static_cast<uint16_t>(Number(line, at)));
            const size_t bar = line.find(L'|', at);
            if (bar == std::wstring::npos) break;
            at = bar + 1;
        }
        signLists_.emplace(elementId, std::move(codes));  // the first line of an id stays
    }
    static_cast<void>(file->Close());
    return 0;
}

int AdasSignTables::LoadSignEnums() {
    std::unique_ptr<TextFile> file = OpenTable(folder_, kSignEnumFile);
    if (!file) return -1;
    enums_.clear();
    std::wstring line;
    while (file->ReadLine(line, kMaxLineChars)) {
        const size_t tab = line.find(L'\t');
        if (tab == std::wstring::npos) continue;  // not a table line
        SignEnumEntry entry;
        entry.code = static_cast<int32_t>(Number(line, 0));
        entry.value = static_cast<uint16_t>(Number(line, tab));
        const size_t bar = line.find(L'|', tab);
        // Just the number 1 after the bar sets the flag; a line without a bar leaves it false.
        entry.flag = bar != std::wstring::npos && Number(line, bar + 1) == 1;
        enums_.push_back(entry);
    }
    // Being stable, the sort keeps rows of equal code in file order, so the search in LookupSign
    // lands on the one listed first.
    std::stable_sort(enums_.begin(), enums_.end(),
                     [](const SignEnumEntry& a, const SignEnumEntry& b) { return a.code < b.code; });
    static_cast<void>(file->Close());
    return 0;
}

std::vector<uint16_t> AdasSignTables::GetSignList(int32_t elementId) const {
    const auto found = signLists_.find(elementId);
    return found != signLists_.end() ? found->second : std::vector<uint16_t>();
}

SignLookup AdasSignTables::LookupSign(int32_t signCode) {
    static_cast<void>(LoadSignEnums());
    // With codes 10, 20 and 30 listed, 15 finds the row of 20, and 31 finds none.
    const auto found = std::lower_bound(enums_.begin(), enums_.end(), signCode,
                                        [](const SignEnumEntry& e, int32_t code) { return e.code < code; });
    if (found == enums_.end()) return SignLookup();
    return SignLookup{found->value, found->flag};
}
