#pragma once
// The results of the last POI search, their names in a pool of 4096-byte blocks, and the
// query that produced them. Names stay valid until the next new query clears the list.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/mapdb/poisearch/PoiQuery.h"
#include "engine/mapdb/poisearch/PoiResult.h"

class PoiResultList {
public:
    static constexpr size_t kBlockSize = 4096;

    // The stored, zero-terminated copy (wide characters narrowed to their low byte); null
    // for a text of kBlockSize bytes or more, or when no block can be had.
    const char* AddString(std::string_view text);
    const char* AddString(const wchar_t* text, size_t length);

    // Drops results and strings and forgets the last query.
    void Clear();
    // Brings every result's match state from the last query's name to newName.
    void RefineByName(const std::wstring& newName);
    // Every result goes back to evaluation: finished, no state.
    void MarkAll();

    std::vector<PoiResult>& Results() { return results_; }
    const std::vector<PoiResult>& Results() const { return results_; }
    PoiQuery& LastQuery() { return last_; }
    size_t BlockCount() const { return blocks_.size(); }
    size_t BlockUsed() const { return used_; }

private:
    char* Reserve(size_t length);

    std::vector<std::unique_ptr<char[]>> blocks_;
    size_t used_ = kBlockSize;
    std::vector<PoiResult> results_;
    PoiQuery last_;
};
