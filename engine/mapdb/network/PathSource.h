#pragma once
// The route search's view of the path behind the link being expanded, offered to a
// restricted link cursor so that it can apply manoeuvres over several links.
#include <cstdint>
#include <map>
#include <vector>

#include "engine/mapdb/network/GraphAddress.h"

// Continuations of manoeuvres found by backward searches: under a node's address, the link
// indices that the search path must follow for the manoeuvre to apply.
using RestrictionMap = std::multimap<GraphAddress, std::vector<uint16_t>>;

class PathSource {
public:
    virtual ~PathSource() = default;
    // One link back along the search path.
    virtual void Advance() = 0;
    virtual bool IsValid() const = 0;
    // Back to the start of the path.
    virtual void Reset() = 0;
    virtual uint16_t CurrentLinkIndex() const = 0;
    virtual RestrictionMap& GetRestrictionMap() = 0;
};
