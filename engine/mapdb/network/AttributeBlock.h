#pragma once
// The attribute block of a node record: a header word W and four sections of 32-bit words,
// A mandatory turns, B prohibited manoeuvres (path entries), C vehicle access and
// D vehicle directions (16-bit condition values). A section that does not fit the block
// reads as empty, and so does every later one.
#include <cstdint>

#include "foundation/util/ByteReader.h"

// Path entries of sections A and B. The low nibble of the section's first value counts them.
class PathEntryIterator {
public:
    static constexpr int kNoIndex = 0xFF;

    PathEntryIterator() = default;
    explicit PathEntryIterator(ByteReader section);

    bool IsValid() const { return entry_ != nullptr; }
    void Next();

    int VehicleCode() const { return (First() >> 4) & 0xF; }
    int IndexCount() const { return (First() >> 8) & 0xF; }
    // kNoIndex for k at or beyond IndexCount.
    int Index(int k) const;
    // B entries: whether the entry does not apply to the vehicle type.
    bool IsExempt(int vehicleType) const;

private:
    uint16_t First() const { return static_cast<uint16_t>(entry_[0] | (entry_[1] << 8)); }
    void Take();

    ByteReader section_;
    int remaining_ = 0;
    const uint8_t* entry_ = nullptr;
    uint32_t entrySize_ = 0;
};

// Condition values of sections C and D; the section's last value counts only with bit 14.
class ConditionIterator {
public:
    ConditionIterator() = default;
    explicit ConditionIterator(ByteReader section);

    bool IsValid() const { return index_ < count_; }
    void Next() { ++index_; }

    uint16_t Raw() const;
    int LinkIndex() const { return Raw() & 0xF; }
    int Value() const { return (Raw() >> 4) & 0x3; }
    int VehicleCode() const { return (Raw() >> 6) & 0xF; }
    int SecondVehicleCode() const { return (Raw() >> 10) & 0xF; }
    bool HasCondition() const { return Raw() & 0x4000; }

private:
    uint16_t Raw(uint32_t i) const;

    ByteReader section_;
    uint32_t index_ = 0;
    uint32_t count_ = 0;
};

class AttributeBlock {
public:
    AttributeBlock() = default;
    // block: the whole block, header word included.
    explicit AttributeBlock(ByteReader block);

    bool IsValid() const { return valid_; }
    PathEntryIterator MandatoryTurns() const { return PathEntryIterator(a_); }
    PathEntryIterator ProhibitedManoeuvres() const { return PathEntryIterator(b_); }
    ConditionIterator VehicleAccess() const { return ConditionIterator(c_); }
    ConditionIterator VehicleDirections() const { return ConditionIterator(d_); }
    bool HasSectionB() const { return b_.Size() != 0; }
    bool HasSectionC() const { return c_.Size() != 0; }
    bool HasSectionD() const { return d_.Size() != 0; }

private:
    bool valid_ = false;
    ByteReader a_, b_, c_, d_;
};
