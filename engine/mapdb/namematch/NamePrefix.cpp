/*
 * Compares typed text with stored names through a case fold table and collects the characters that
 * can follow it. Both public scans end in ScanIndex, which looks up the key and the typed text in
 * one of the two name indexes. It then passes each record's name to CollectNext, which asks
 * MatchExact whether the name really continues the typed text before it adds anything to the
 * caller's set.
 */
#include "engine/mapdb/namematch/NamePrefix.h"

#include <new>
#include <string>
#include <vector>

#include "engine/mapdb/namematch/AddressDatabase.h"
#include "engine/mapdb/namematch/NextLetterSet.h"
#include "engine/mapdb/records/FsrFieldList.h"
#include "engine/mapdb/records/FsrFile.h"
#include "foundation/errors/ErrorComponents.h"
#include "foundation/errors/ErrorInfo.h"
#include "foundation/text/CharTables.h"
#include "foundation/threads/ReadWriteLock.h"
#include "platform/threads/Sync.h"

namespace {

constexpr uint8_t kBlank = 0x20;
constexpr int kNamePrefixSeverity = 1;

constexpr NamePrefix::Table MakeWideCaseFold() {
    NamePrefix::Table t{};
    for (int c = 0; c < 256; ++c) {
        uint8_t v = static_cast<uint8_t>(c);
        // Digits, '@' and the codes 0x5B to 0x60 are in none of these ranges and keep their own
        // value.
        if ((c >= 0x20 && c <= 0x2F) || (c >= 0x3A && c <= 0x3F) || (c >= 0x7B && c <= 0xBF)) {
            v = kBlank;
        } else if (c >= 'a' && c <= 'z') {
            v = static_cast<uint8_t>(c - 32);
        } else if (c >= 0xE0 && c != 0xFF) {
            // 0xE4 becomes 0xC4, for example. 0xFF stays as it is, because 0xFF - 0x20 is 0xDF, a
            // different letter and not its capital.
            v = static_cast<uint8_t>(c - 0x20);
        }
        t[c] = v;
    }
    // Small letters were moved onto their capitals above, so these fix both cases.
    t[0xC3] = t[0xE3] = 0xC2;
    // These two codes are the multiplication and division signs, which sit among the accented
    // letters.
    t[0xD7] = t[0xF7] = kBlank;
    t[0xDE] = t[0xFE] = kBlank;
    return t;
}

// Codes above 255 are not rejected but cut: 0x0141 compares as 0x41, 'A'.
uint8_t Low(wchar_t c) { return static_cast<uint8_t>(static_cast<uint32_t>(c) & 0xFFu); }

// Releases the shared lock once, whichever way the lookup ends.
class NamePrefixSharedLockGuard {
public:
    // held_ keeps the result of the lock call, so the unlock happens only after a successful lock,
    // and the destructor does nothing after an early Release.
    explicit NamePrefixSharedLockGuard(ReadWriteLock& lock) : lock_(lock) { held_ = lock_.LockShared(platform::kInfinite); }
    ~NamePrefixSharedLockGuard() { Release(); }
    NamePrefixSharedLockGuard(const NamePrefixSharedLockGuard&) = delete;
    NamePrefixSharedLockGuard& operator=(const NamePrefixSharedLockGuard&) = delete;
    void Release() {
        if (held_) lock_.UnlockShared();
        held_ = false;
    }

private:
    ReadWriteLock& lock_;
    bool held_ = false;
};

// The index's first text field: where the names of its records lie.
const FsrField* NameField(const FsrFile& index) {
    // The returned pointer points into the index's field list and must not outlive it.
    const FsrFieldListPtr& fields = index.GetFieldList();
    if (!fields) return nullptr;
    for (const FsrField& f : fields->Fields()) {
        if (FsrFieldList::IsTextType(f.type)) return &f;
    }
    return nullptr;
}

// The record's name up to its terminator or the end of the field, whichever comes first.
std::wstring RecordName(const uint8_t* record, uint32_t recordSize, const FsrField& field) {
    std::wstring out;
    if (record == nullptr || field.offset >= recordSize) return out;
    // The end is clipped to the record as well, so a short record is not read past its last byte.
    const uint32_t end = field.offset + field.size < recordSize ? field.offset + field.size : recordSize;
    for (uint32_t i = field.offset; i < end && record[i] != 0; ++i) out.push_back(static_cast<wchar_t>(record[i]));
    return out;
}

}  // namespace

const NamePrefix::Table NamePrefix::WideCaseFold = MakeWideCaseFold();

bool NamePrefix::MatchExact(std::wstring_view name, std::wstring_view typed, uint8_t& next) {
    size_t i = 0;
    for (; i < name.size() && i < typed.size(); ++i) {
        if (WideCaseFold[Low(name[i])] != WideCaseFold[Low(typed[i])]) {
            // On a mismatch next is the name's own character at that place: "Bern" against "Bo"
            // gives 'E' and false.
            next = CharTables::UpperMap[Low(name[i])];
            return false;
        }
    }
    // "Bern" against "be" stops at i = 2 with 'R' and true. A typed text longer than the name
    // gives 0 and false; an empty one matches any name.
    next = i < name.size() ? CharTables::UpperMap[Low(name[i])] : 0;
    return i == typed.size();
}

void NamePrefix::CollectNext(std::wstring_view name, std::wstring_view typed, NextLetterSet& set) {
    uint8_t next = 0;
    if (!MatchExact(name, typed, next) || next == 0) return;
    set.Add(next);
    // The folded form is added too, so a next character of '-' puts both the hyphen and a blank
    // into the set.
    set.Add(WideCaseFold[next]);
}

FsrCursorPtr NamePrefix::ScanPrimaryIndex(AddressDatabase& db, int32_t key, const wchar_t* typed, NextLetterSet& set) {
    return ScanIndex(db, false, key, typed, set);
}

FsrCursorPtr NamePrefix::ScanSecondaryIndex(AddressDatabase& db, int32_t key, const wchar_t* typed,
                                            NextLetterSet& set) {
    return ScanIndex(db, true, key, typed, set);
}

FsrCursorPtr NamePrefix::ScanIndex(AddressDatabase& db, bool second, int32_t key, const wchar_t* typed,
                                   NextLetterSet& set) {
    NamePrefixSharedLockGuard lock(db.GetLock());
    if (typed == nullptr) return FsrCursorPtr();
    const FsrFile* index = second ? db.GetSecondNameIndex() : db.GetPrimaryNameIndex();
    const FsrFieldListPtr fields = index != nullptr && index->IsOpen() ? index->GetFieldList() : FsrFieldListPtr();
    const FsrField* nameField = index != nullptr && index->IsOpen() ? NameField(*index) : nullptr;
    if (!fields || fields->Fields().empty() || nameField == nullptr) {
        SetThreadErrorInfo(errc::kNameMatching, second ? kSecondIndexClosed : kPrimaryIndexClosed, kNamePrefixSeverity,
                           L"NamePrefix", L"name index not open", -1);
        return FsrCursorPtr();
    }
    // The second index is keyed by the low 16 bits only.
    const uint32_t keyValue = second ? (static_cast<uint32_t>(key) & 0xFFFFu) : static_cast<uint32_t>(key);
    const uint8_t keyBytes[4] = {static_cast<uint8_t>(keyValue), static_cast<uint8_t>(keyValue >> 8),
                                 static_cast<uint8_t>(keyValue >> 16), static_cast<uint8_t>(keyValue >> 24)};
    std::vector<FsrKeyValue> values(2);
    // The values follow the order key, then name; the key takes the type of the list's first
    // field.
    values[0].SetFrom(keyBytes, sizeof keyBytes, fields->Fields()[0].type);
    values[1].SetString(typed, nameField->type);
    FsrCursor cursor = index->FindByValues(values, false);
    lock.Release();

    // The walk moves cursor to its end, so the start is copied beforehand for the caller. When no
    // record was found the result is a cursor that is not valid, not a null pointer; null here
    // means memory ran out.
    const FsrCursor first = cursor;
    const std::wstring_view typedView(typed);
    for (; cursor.IsValid(); cursor.Next()) {
        CollectNext(RecordName(cursor.Record(), cursor.RecordSize(), *nameField), typedView, set);
    }
    return FsrCursorPtr(new (std::nothrow) FsrCursor(first));
}
