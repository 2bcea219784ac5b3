#pragma once
// Link entries (of traffic messages, blocked or avoided sections) as the router's block
// codes: the same four words.
#include <algorithm>
#include <iterator>
#include <vector>

#include "engine/routing/service/BlockSet.h"
#include "engine/tmc/RouteBlockEntry.h"

inline std::vector<BlockCode> BlockCodesOf(const std::vector<RouteBlockEntry>& entries) {
    std::vector<BlockCode> codes;
    codes.reserve(entries.size());
    for (const RouteBlockEntry& entry : entries) {
        BlockCode code;
        code.code = static_cast<int32_t>(entry.linkAndDirection);
        std::copy(std::begin(entry.values), std::end(entry.values), code.values);
        codes.push_back(code);
    }
    return codes;
}
