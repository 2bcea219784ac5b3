/*
 * Keeps search results together with the memory their names point into, and carries their match
 * states over from one typed name to the next. Reserve hands out pool space for both AddString
 * forms, and RefineByName relies on the stored last query still holding the previous name.
 */
#include "engine/mapdb/poisearch/PoiResultList.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "foundation/text/CharTables.h"

char* PoiResultList::Reserve(size_t length) {
    if (length >= kBlockSize) return nullptr;
    // The 1 is for the terminator: with 4090 bytes used, a text of 5 still fits exactly, while one
    // of 6 opens a new block.
    if (length + used_ + 1 > kBlockSize) {
        std::unique_ptr<char[]> block(new (std::nothrow) char[kBlockSize]);
        if (!block) return nullptr;
        blocks_.push_back(std::move(block));
        used_ = 0;
    }
    char* at = blocks_.back().get() + used_;
    used_ += length + 1;
    return at;
}

const char* PoiResultList::AddString(std::string_view text) {
    char* at = Reserve(text.size());
    if (at == nullptr) return nullptr;
    std::memcpy(at, text.data(), text.size());
    at[text.size()] = 0;
    return at;
}

const char* PoiResultList::AddString(const wchar_t* text, size_t length) {
    if (text == nullptr) length = 0;
    char* at = Reserve(length);
    if (at == nullptr) return nullptr;
    for (size_t i = 0; i < length; ++i) at[i] = static_cast<char>(static_cast<uint32_t>(text[i]) & 0xFFu);
    at[length] = 0;
    return at;
}

void PoiResultList::Clear() {
    results_.clear();
    blocks_.clear();
    // A full count with no blocks makes the next Reserve allocate before it touches
    // blocks_.back().
    used_ = kBlockSize;
    last_ = PoiQuery();
}

void PoiResultList::MarkAll() {
    for (PoiResult& r : results_) {
        r.flags |= PoiResult::kFinished;
        r.state = 0;
    }
}

void PoiResultList::RefineByName(const std::wstring& newName) {
    CharTables::Init();
    const std::wstring& oldName = last_.name;
    auto fold = [](wchar_t c) { return CharTables::KeyUpper[static_cast<uint32_t>(c) & 0xFFu]; };
    size_t common = 0;
    while (common < oldName.size() && common < newName.size() && fold(oldName[common]) == fold(newName[common])) {
        ++common;
    }
    const size_t drop = oldName.size() - common;
    const size_t push = newName.size() - common;
    for (PoiResult& r : results_) {
        uint32_t s = r.state;
        for (size_t k = 0; k < drop; ++k) s >>= 4;
        // The new lowest cell inherits the level but not the computed bit. Going from "ABC" to
        // "ABDE" drops one cell and pushes two: 0x9AB becomes 0x9A, then 0x9A2, then 0x9A22.
        for (size_t k = 0; k < push; ++k) s = (s & PoiResult::kLevelMask) | (s << 4);
        r.state = s;
    }
}
