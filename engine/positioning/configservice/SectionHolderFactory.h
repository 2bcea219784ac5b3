#pragma once
// Makes the section holder of a record type (and for connections of a kind). One object
// for the process, made on first use.
#include <cstdint>
#include <string>

#include "foundation/pointers/RefCntPtr.h"

class ConfigRecord;
class SectionHolder;

class SectionHolderFactory {
public:
    static SectionHolderFactory& Instance();

    // The holder of the record's type (connections: of its kind), named like the record;
    // null when there is none.
    quor::RefCntPtr<SectionHolder> Create(const ConfigRecord& record) const;
    // Types 2 to 6 only.
    quor::RefCntPtr<SectionHolder> Create(const std::wstring& sectionName, int32_t type) const;
    // Kinds 1 to 4.
    quor::RefCntPtr<SectionHolder> CreateConnection(const std::wstring& sectionName, int32_t connectionKind) const;

private:
    SectionHolderFactory() = default;
};
