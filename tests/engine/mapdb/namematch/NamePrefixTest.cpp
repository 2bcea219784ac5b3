/*
 * Covers prefix matching on names and the gathering of letters that may follow, first on plain
 * strings and then through two sorted index files. The index tests write small files with a key
 * and a name in each record, open them, and hand them to a fake address database that the scans
 * read through. A scan returns a cursor on the first matching record and fills the letter set from
 * all matching names of that key. Failures are told by a null cursor plus a code in the thread's
 * error record.
 */
#include <gtest/gtest.h>

#include <bit>
#include <string>
#include <vector>

#include "engine/mapdb/namematch/NamePrefix.h"
#include "engine/mapdb/namematch/NextLetterSet.h"
#include "engine/mapdb/records/FsrFile.h"
#include "foundation/errors/ErrorComponents.h"
#include "foundation/threads/ReadWriteLock.h"
#include "tests/support/FakePoiDatabase.h"
#include "tests/support/writers/FsrFileWriter.h"
#include "tests/support/LastErrorCode.h"
#include "tests/support/TempDeviceRoot.h"

namespace {

// Counts the set bits over all words of the set, so that a test can also rule out letters it did
// not expect.
int CountLetters(const NextLetterSet& set) {
    int n = 0;
    for (uint32_t w : set.Words()) n += std::popcount(w);
    return n;
}

TEST(NamePrefixTest, MatchExactFoldsCaseAndSignsButKeepsAccents) {
    struct Case {
        std::wstring name;
        std::wstring typed;
        bool matches;
        uint8_t next;
    };
    // The next letter is reported on failure too, as the capital at which the comparison stopped.
    // For "A-B" against "A C", the hyphen equals the blank, then 'B' differs from 'C' and is
    // returned. It is 0 where the name has ended.
    const Case cases[] = {
        {L"STRASSE", L"STR", true, 'A'},
        {L"strasse", L"STR", true, 'A'},
        {L"Gr\u00fcn", L"GRU", false, 0xDC},   // Ü does not fold to U
        {L"ABC", L"ABCD", false, 0},          // typed longer than the name
        {L"ABC", L"abc", true, 0},            // name ended: no next letter
        {L"A-B", L"A C", false, 'B'},         // signs are blanks on both sides
        {L"A-Bc", L"a b", true, 'C'},
        {L"\u00e3X", L"\u00c2", true, 'X'},   // a-tilde folds like A-circumflex
        {L"\u00e9t\u00e9", L"\u00c9T", true, 0xC9},
        {L"Anna", L"", true, 'A'},
    };
    for (const Case& c : cases) {
        // No row expects 0xFF, so a call that leaves the value unwritten is noticed.
        uint8_t next = 0xFF;
        EXPECT_EQ(NamePrefix::MatchExact(c.name, c.typed, next), c.matches) << std::string(c.name.begin(), c.name.end());
        EXPECT_EQ(next, c.next) << std::string(c.name.begin(), c.name.end());
    }
}

TEST(NamePrefixTest, CollectNextAddsTheLetterAndItsFoldOnlyOnMatch) {
    NextLetterSet set;
    // The next letter 'A' folds to itself, so the letter and its fold take up a single place.
    NamePrefix::CollectNext(L"STRASSE", L"STR", set);
    EXPECT_TRUE(set.Contains('A'));
    EXPECT_EQ(CountLetters(set), 1);

    // CollectNext only adds, so the set has to be emptied between the cases.
    set.Clear();
    NamePrefix::CollectNext(L"x\u00e4", L"X", set);  // next is Ä, whose fold is itself
    EXPECT_TRUE(set.Contains(0xC4));
    EXPECT_EQ(CountLetters(set), 1);

    set.Clear();
    NamePrefix::CollectNext(L"\u00ff", L"", set);  // upper map 0x9F, whose fold is a blank
    EXPECT_TRUE(set.Contains(0x9F));
    EXPECT_TRUE(set.Contains(' '));

    set.Clear();
    // "BONN" parts from "BE" at its second letter. MatchExact would still report that 'O', but
    // only a matching name may contribute.
    NamePrefix::CollectNext(L"BONN", L"BE", set);
    NamePrefix::CollectNext(L"BE", L"BE", set);  // ended: 0 is never added
    EXPECT_TRUE(set.IsEmpty());
}


// Builds one record: the key with its low byte first, then the name, filled with zeros to 16
// bytes. Key 7 in four bytes becomes 07 00 00 00. The name should have at most 15 characters,
// because the scan test reads it back as a zero-terminated string and the resize would cut a
// longer one. keyBytes must not exceed 4, the width of the key.
std::vector<uint8_t> KeyTextRecord(uint32_t key, size_t keyBytes, const std::string& text) {
    std::vector<uint8_t> r;
    for (size_t i = 0; i < keyBytes; ++i) r.push_back(static_cast<uint8_t>(key >> (8 * i)));
    r.insert(r.end(), text.begin(), text.end());
    r.resize(keyBytes + 16, 0);
    return r;
}

// Names of two keys; sorted by key, then by name.
std::vector<uint8_t> NameIndex(uint16_t keyType, size_t keyBytes) {
    testsupport::FsrFileWriter w;
    w.types = {keyType, 9};
    // Has to equal the size KeyTextRecord produces, which is the key bytes plus 16.
    w.recordSize = static_cast<uint16_t>(keyBytes + 16);
    w.keyFields = 2;
    w.pageSize = 600;
    // Records are added in index order, by key and then by name; a new name has to go in at its
    // sorted place.
    for (const char* name : {"BERG", "BERLIN", "BERNAU", "BONN"}) w.records.push_back(KeyTextRecord(7, keyBytes, name));
    w.records.push_back(KeyTextRecord(8, keyBytes, "BERGEN"));
    return w.Build();
}

class NameIndexScanTest : public ::testing::Test {
protected:
    void SetUp() override {
        root_.WriteFile(L"\\Card\\primary.fsr", NameIndex(5, 4));
        root_.WriteFile(L"\\Card\\second.fsr", NameIndex(3, 2));
        // A fatal failure in SetUp keeps the test body from running on an index that is not open.
        ASSERT_TRUE(primary_.OpenFromFile(L"\\Card\\primary.fsr"));
        ASSERT_TRUE(second_.OpenFromFile(L"\\Card\\second.fsr"));
    }

    TempDeviceRoot root_;
    FsrFile primary_;
    FsrFile second_;
    testsupport::FakeAddressDatabase db_;
};

TEST_F(NameIndexScanTest, ScansGatherNextLettersOfTheKeysNames) {
    db_.primary = &primary_;
    db_.second = &second_;
    for (bool second : {false, true}) {
        NextLetterSet set;
        // The second index keeps only two key bytes, so 0x10007 is looked up by its low 16 bits,
        // which are 7, and finds the same names as the primary scan.
        const FsrCursorPtr cursor = second ? NamePrefix::ScanSecondaryIndex(db_, 0x10007, L"ber", set)
                                           : NamePrefix::ScanPrimaryIndex(db_, 7, L"ber", set);
        ASSERT_TRUE(cursor) << second;
        ASSERT_TRUE(cursor->IsValid());
        // The name starts after the key, at byte 2 or 4 depending on the index, and its zero
        // padding ends the string.
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(cursor->Record() + (second ? 2 : 4))), "BERG");
        EXPECT_TRUE(set.Contains('G'));
        EXPECT_TRUE(set.Contains('L'));
        EXPECT_TRUE(set.Contains('N'));
        EXPECT_EQ(CountLetters(set), 3) << "BONN and key 8's BERGEN stay out";
    }
    // The lock is free again.
    EXPECT_TRUE(db_.lock.LockExclusive(0));
    db_.lock.UnlockExclusive();
}

TEST_F(NameIndexScanTest, ClosedIndexesRecordTheirOwnErrors) {
    const struct {
        bool second;
        int code;
    } cases[] = {{false, NamePrefix::kPrimaryIndexClosed}, {true, NamePrefix::kSecondIndexClosed}};
    FsrFile closed;
    for (const auto& c : cases) {
        // A null index and one that was never opened count as the same error. The code depends
        // only on which of the two scans was called.
        for (const FsrFile* index : {static_cast<const FsrFile*>(nullptr), static_cast<const FsrFile*>(&closed)}) {
            db_.primary = db_.second = index;
            NextLetterSet set;
            // The code from the previous round would otherwise still be there and could hide a
            // scan that records nothing.
            ClearThreadErrorInfo();
            const FsrCursorPtr cursor = c.second ? NamePrefix::ScanSecondaryIndex(db_, 7, L"B", set)
                                                 : NamePrefix::ScanPrimaryIndex(db_, 7, L"B", set);
            EXPECT_FALSE(cursor);
            EXPECT_EQ(testsupport::LastErrorCode(), c.code);
            ASSERT_NE(GetThreadErrorInfo(), nullptr);
            EXPECT_EQ(GetThreadErrorInfo()->GetComponent(), errc::kNameMatching);
        }
    }
    // A null text gives a null cursor without an error.
    db_.primary = &primary_;
    NextLetterSet set;
    ClearThreadErrorInfo();
    EXPECT_FALSE(NamePrefix::ScanPrimaryIndex(db_, 7, nullptr, set));
    EXPECT_EQ(testsupport::LastErrorCode(), 0);
    // The early return for a null text must leave the lock free as well.
    EXPECT_TRUE(db_.lock.LockExclusive(0));
    db_.lock.UnlockExclusive();
}

}  // namespace
