#include "engine/mapdb/records/FsrKeyComparator.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/mapdb/records/FsrFieldList.h"
#include "engine/mapdb/records/FsrKeyValue.h"

namespace {

int Sign(int v) { return v < 0 ? -1 : (v > 0 ? 1 : 0); }

FsrFieldList Fields(const std::vector<uint16_t>& types, uint32_t keyFields) {
    FsrFieldList list;
    EXPECT_TRUE(list.Build(types, keyFields));
    return list;
}

std::vector<uint8_t> Text16(const std::string& s) {
    std::vector<uint8_t> v(16, 0);
    std::memcpy(v.data(), s.data(), s.size() < 16 ? s.size() : 16);
    return v;
}

TEST(FsrKeyComparatorTest, TextKeysComparePrefixFoldedOrWholeByDictionary) {
    const FsrFieldList list = Fields({9}, 1);
    auto primary = FsrKeyComparator::Create(list, 6, false);
    auto secondary = FsrKeyComparator::Create(list, 6, true);
    ASSERT_TRUE(primary && secondary);
    struct Case {
        const char* key;
        const char* record;
        int primary;
        int secondary;
    };
    const Case cases[] = {
        {"Ber", "Berlin", 0, 0},       {"Ber", "Cottbus", -1, -1}, {"Bra", "Berlin", 1, 1},
        {"Bea", "Berlin", -1, -1},     {"ber", "BERLIN", 0, 0},    {"", "Berlin", 0, 0},
        {"Berlin", "Ber", 1, 1},       {"St.A", "St A", 0, 0},     {"\xD6lde", "Olde", 0, 1},
        {"9", "A", -1, -1},
    };
    for (const Case& c : cases) {
        const auto key = Text16(c.key);
        const auto record = Text16(c.record);
        // The key is handed only as long as its text, as callers build prefixes.
        const size_t keyLength = std::strlen(c.key);
        EXPECT_EQ(Sign(primary->Compare(key.data(), keyLength, record.data(), 16)), c.primary) << c.key << "/" << c.record;
        EXPECT_EQ(Sign(secondary->Compare(key.data(), 16, record.data(), 16)), c.secondary) << c.key << "/" << c.record;
    }
}

TEST(FsrKeyComparatorTest, NumbersCompareByTheirType) {
    struct Case {
        uint16_t type;
        uint64_t key;
        uint64_t record;
        int expected;
    };
    const Case cases[] = {
        {0, 0xFF, 0x01, -1},  // -1 < 1
        {1, 0xFF, 0x01, 1},
        {2, 0x8000, 0x0001, -1},
        {3, 0x8000, 0x0001, 1},
        {4, 0xFFFFFFFF, 0, -1},
        {5, 0xFFFFFFFF, 0, 1},
        {14, 0xFFFFFFFF00000000ull, 0x00000000FFFFFFFFull, -1},
        {15, 0xFFFFFFFF00000000ull, 0x00000000FFFFFFFFull, 1},
        {5, 7, 7, 0},
    };
    for (const Case& c : cases) {
        const FsrFieldList list = Fields({c.type}, 1);
        auto cmp = FsrKeyComparator::Create(list, 6, false);
        const size_t size = FsrFieldList::TypeSize(c.type);
        EXPECT_EQ(Sign(cmp->Compare(reinterpret_cast<const uint8_t*>(&c.key), size,
                                    reinterpret_cast<const uint8_t*>(&c.record), size)),
                  c.expected)
            << c.type;
    }
    const float a = -2.5f, b = 1.0f;
    auto floats = FsrKeyComparator::Create(Fields({6}, 1), 6, false);
    EXPECT_LT(floats->Compare(reinterpret_cast<const uint8_t*>(&a), 4, reinterpret_cast<const uint8_t*>(&b), 4), 0);
}

TEST(FsrKeyComparatorTest, StopsAtTheFirstFieldOutsideKeyOrRecord) {
    // (code, text, id): a 2-byte key compares the code only; a record cut inside the
    // text compares what is there; a record shorter than the first field is equal.
    const FsrFieldList list = Fields({3, 9, 5}, 3);
    auto cmp = FsrKeyComparator::Create(list, 6, false);
    std::vector<uint8_t> record = {7, 0};
    const auto text = Text16("KARL");
    record.insert(record.end(), text.begin(), text.end());
    record.insert(record.end(), {1, 0, 0, 0});
    const uint8_t code7[] = {7, 0};
    const uint8_t code8[] = {8, 0};
    EXPECT_EQ(cmp->Compare(code7, 2, record.data(), record.size()), 0);
    EXPECT_GT(cmp->Compare(code8, 2, record.data(), record.size()), 0);
    EXPECT_EQ(cmp->Compare(code8, 2, record.data(), 1), 0);

    std::vector<uint8_t> key = {7, 0, 'K', 'A', 'R', 'L', 'S'};
    EXPECT_GT(cmp->Compare(key.data(), key.size(), record.data(), 5), 0);  // the record's text ends after "KAR"
    EXPECT_EQ(cmp->Compare(key.data(), 5, record.data(), 5), 0);
    EXPECT_GT(cmp->Compare(key.data(), key.size(), record.data(), record.size()), 0);

    auto last = FsrKeyComparator::CreateLastField(list, 6);
    std::vector<uint8_t> other = record;
    other[0] = 99;  // a different code does not matter to the last field
    EXPECT_EQ(last->Compare(other.data(), other.size(), record.data(), record.size()), 0);
    other[18] = 2;
    EXPECT_GT(last->Compare(other.data(), other.size(), record.data(), record.size()), 0);
    EXPECT_FALSE(FsrKeyComparator::Create(list, 7, false));
}

TEST(FsrKeyValueTest, TextsKeepTheirCapacityAndOtherTypesRefuseText) {
    FsrKeyValue value;
    value.SetString(L"ABCDEFGHIJKLMNOPQRSTUVWXYZ", 9);
    ASSERT_TRUE(value.IsValid());
    EXPECT_EQ(value.ToKeyBytes(), Text16("ABCDEFGHIJKLMNOP"));
    value.SetString(L"M\u00FCnchen", 10);
    EXPECT_EQ(value.Size(), 32u);
    EXPECT_EQ(value.Data()[1], 0xFC);  // the device's code page
    value.SetString(L"12", 4);
    EXPECT_FALSE(value.IsValid());
    EXPECT_TRUE(value.ToKeyBytes().empty());
    const uint32_t id = 0x01020304;
    value.SetFrom(&id, 4, 5);
    EXPECT_EQ(value.ToKeyBytes(), (std::vector<uint8_t>{4, 3, 2, 1}));
    value.SetFrom(&id, 4, 16);
    EXPECT_EQ(value.Data(), nullptr);
}

}  // namespace
