#pragma once
// Prefix matching of a typed text against one stored wide name, and the scans over the
// address database's name indexes that gather the letters a name would allow next.
// Every character is compared by its low byte (names are Latin-1).
#include <array>
#include <cstdint>
#include <string_view>

#include "engine/mapdb/namematch/Forward.h"
#include "engine/mapdb/records/FsrCursor.h"

using FsrCursorPtr = quor::RefCntPtr<FsrCursor>;

class NamePrefix {
public:
    using Table = std::array<uint8_t, 256>;

    // Case fold of the scans: letters to capitals, signs to a blank, accents kept (but
    // A-tilde counts as A-circumflex).
    static const Table WideCaseFold;

    // Error codes of the scans (component "name matching").
    static constexpr int kPrimaryIndexClosed = 5;
    static constexpr int kSecondIndexClosed = 9;

    // True when typed is a prefix of name under WideCaseFold; next is the capital of the
    // name's character after the prefix (0 at its end), also set on failure.
    static bool MatchExact(std::wstring_view name, std::wstring_view typed, uint8_t& next);
    static void CollectNext(std::wstring_view name, std::wstring_view typed, NextLetterSet& set);

    // Walk the records of key and the typed prefix, adding the next letter of every name
    // to the set; a cursor on the first of those records (null when typed is null or the
    // index is not open, the latter recorded as an error).
    static FsrCursorPtr ScanPrimaryIndex(AddressDatabase& db, int32_t key, const wchar_t* typed, NextLetterSet& set);
    static FsrCursorPtr ScanSecondaryIndex(AddressDatabase& db, int32_t key, const wchar_t* typed,
                                           NextLetterSet& set);

private:
    static FsrCursorPtr ScanIndex(AddressDatabase& db, bool second, int32_t key, const wchar_t* typed,
                                  NextLetterSet& set);
};
