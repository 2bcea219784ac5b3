#pragma once
// One link of a traffic message as routing matches it against route items. The first word
// holds the link id in bits 0-27 (bits 28-29 are ignored when matching) and the direction
// in bits 30-31: 0 matches nothing, 1 a route item that runs along the link, 3 one that
// runs against it, 2 either. The other three words carry further values of the message;
// the server's own block list sets them to -1.
#include <cstdint>

struct RouteBlockEntry {
    static constexpr uint32_t kLinkMask = 0x0FFFFFFFu;
    static constexpr int kDirectionShift = 30;

    uint32_t linkAndDirection = 0;
    int32_t values[3] = {-1, -1, -1};

    static RouteBlockEntry Make(uint32_t linkId, uint32_t direction) {
        RouteBlockEntry entry;
        entry.linkAndDirection = (linkId & kLinkMask) | (direction << kDirectionShift);
        return entry;
    }
    uint32_t LinkId() const { return linkAndDirection & kLinkMask; }
    uint32_t Direction() const { return linkAndDirection >> kDirectionShift; }

    bool operator==(const RouteBlockEntry&) const = default;
};

static_assert(sizeof(RouteBlockEntry) == 16, "four 32-bit words");
