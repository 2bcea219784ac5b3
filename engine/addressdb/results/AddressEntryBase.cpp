/*
 * Copies the shared fields of an address entry out of a name search result, or out of loose values
 * when there is none.
 */
#include "engine/addressdb/results/AddressEntryBase.h"

#include <algorithm>

AddressEntryBase::AddressEntryBase(std::wstring name, int32_t a, uint8_t b, uint8_t c, const uint32_t* highlight)
    : name_(std::move(name)), attributeA_(a), attributeB_(b), attributeC_(c) {
    // Reads exactly eight words, so the caller's array must hold that many.
    std::copy(highlight, highlight + kHighlightWords, highlight_);
}

AddressEntryBase::AddressEntryBase(const NameSearchResult& result)
    : AddressEntryBase(result.name, result.thirdAttribute, result.noneFlag, result.priorityFlag,
                       result.matchValues) {}
