#include "engine/addressdb/results/AddressEntries.h"

#include <algorithm>

AddressEntryBase::AddressEntryBase(std::wstring name, int32_t a, uint8_t b, uint8_t c, const uint32_t* highlight)
    : name_(std::move(name)), attributeA_(a), attributeB_(b), attributeC_(c) {
    std::copy(highlight, highlight + kHighlightWords, highlight_);
}

AddressEntryBase::AddressEntryBase(const NameSearchResult& result)
    : AddressEntryBase(result.name, result.thirdAttribute, result.noneFlag, result.priorityFlag,
                       result.matchValues) {}

StreetEntry::StreetEntry(const NameSearchResult& result)
    : AddressEntryBase(result), key_{result.recordInBlock, result.recordInIndex} {}

CityEntry::CityEntry(const NameSearchResult& result) : AddressEntryBase(result), id_(result.recordValue) {}

HouseNumberEntry::HouseNumberEntry(uint32_t number, const uint32_t* highlight)
    : AddressEntryBase(std::to_wstring(number), -1, 1, 0, highlight), number_(number) {}
