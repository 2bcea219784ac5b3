#pragma once
// The feature maps of a name search index: which feature number an attribute value, a
// character, a character pair or a trigram has, and the remap of feature numbers to columns.
#include <array>
#include <cstdint>
#include <vector>

class ByteReader;

constexpr uint32_t kNoFeature = 0xFFFF;
constexpr int kMatchLevels = 4;
constexpr uint32_t kMaxTrigramKeys = 65536;

enum class NameAttribute { kThird = 0, kFirst = 1, kSecond = 2 };

class NameFeatureMaps {
public:
    // The three attribute maps and the four position tables, as stored; feature numbers are
    // handed out from 1 in the order of set bits. False when the table runs out.
    [[nodiscard]] bool ReadMaps(ByteReader& in);
    // Count and keys; false when the table runs out or holds more than 65536 keys.
    [[nodiscard]] bool ReadTrigramKeys(ByteReader& in);
    // One column per feature number (low 16 bits of each word); size must be FeatureCount().
    void SetRemap(std::vector<uint16_t> columns) { remap_ = std::move(columns); }

    uint32_t FirstTrigramFeature() const { return firstTrigram_; }
    uint32_t FeatureCount() const { return firstTrigram_ + static_cast<uint32_t>(trigramKeys_.size()); }
    bool RemapActive() const { return !remap_.empty(); }

    // Feature number of an attribute value, kNoFeature when the value does not occur.
    uint32_t AttributeFeature(NameAttribute which, uint8_t value) const {
        return attributes_[static_cast<int>(which)][value];
    }
    // Columns (remapped features) of character n-grams; kNoFeature when there is none.
    uint32_t UnigramFeature(uint8_t c, int level) const;
    uint32_t BigramFeature(uint8_t c1, uint8_t c2, int level) const;
    uint32_t TrigramFeature(uint8_t c1, uint8_t c2, uint8_t c3) const;
    uint32_t RemapFeature(uint32_t feature) const;

    // 0x02000000 + g(c1)·65536 + g(c2)·256 + g(c3), g = first member of the character's group.
    static uint32_t TrigramKey(uint8_t c1, uint8_t c2, uint8_t c3);

private:
    struct PositionTable {
        std::array<uint32_t, 256> unigram;
        std::array<int32_t, 256> row;
        std::array<int32_t, 256> column;
        uint32_t columns = 0;
        std::vector<uint32_t> pairs;  // row · columns + column
    };

    std::array<std::array<uint32_t, 256>, 3> attributes_{};
    std::array<PositionTable, kMatchLevels> levels_{};
    std::vector<uint32_t> trigramKeys_;
    std::vector<uint16_t> remap_;
    uint32_t firstTrigram_ = 1;
};
