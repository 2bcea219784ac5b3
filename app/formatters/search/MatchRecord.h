#pragma once
// How a result's name matched the search text, as the name matcher filled it: eight words
// that a request passes on to its fillers' formatter queues unchanged.
#include <array>
#include <cstdint>

#include "engine/routing/nearby/SearchBase.h"

struct MatchRecord {
    std::array<uint32_t, 8> words{};

    // Zeros for null.
    static MatchRecord From(const SearchBase::MatchInfo* positions) {
        MatchRecord record;
        if (positions == nullptr) return record;
        for (size_t i = 0; i < record.words.size(); ++i) record.words[i] = static_cast<uint32_t>((*positions)[i]);
        return record;
    }
};
