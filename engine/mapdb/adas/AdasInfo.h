#pragma once
// The driver-assistance attributes of one road element: its "ADAS.fsx" record (attribute
// word, text block, sign references) and its traffic signs, sorted by sign code. Every
// value is 0 when the record's attribute word is not valid.
#include <cstdint>
#include <list>
#include <vector>

#include "engine/mapdb/adas/AdasRecord.h"
#include "engine/mapdb/adas/Forward.h"
#include "engine/mapdb/signs/AdasSignTables.h"

class AdasInfo {
public:
    // record: the whole record, key first; signs sorted by code.
    AdasInfo(const uint8_t* record, uint32_t size, std::vector<SignEnumEntry> signs);
    virtual ~AdasInfo() = default;

    uint32_t GetValue0To9() const { return word_ & 0x3FFu; }
    uint32_t GetValue10To13() const { return word_ >> 10 & 0xFu; }
    uint32_t GetValue14To15() const { return word_ >> 14 & 0x3u; }
    uint32_t GetValue16To18() const { return word_ >> 16 & 0x7u; }
    bool HasSignedValue() const { return (word_ >> 19 & 1u) != 0; }
    int32_t GetSignedValue() const;
    void GetGroupEntries(std::list<AdasGroupEntry>& out) const;
    void GetSignReferences(std::list<AdasSignRef>& out) const;
    AdasTextIteratorPtr GetTextEntries() const;

private:
    uint32_t word_ = 0;
    std::vector<uint8_t> text_;
    std::vector<uint8_t> references_;
    bool hasReferences_ = false;
    std::vector<SignEnumEntry> signs_;
};
