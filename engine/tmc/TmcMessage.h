#pragma once
// A stored traffic message. Made once by the message service and never changed after, so
// it is shared between threads through counted pointers without a lock.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/tmc/RouteBlockEntry.h"
#include "engine/tmc/TmcConstants.h"
#include "engine/tmc/TmcEvent.h"
#include "foundation/geo/GeoRect.h"
#include "foundation/pointers/RefCntPtr.h"

struct TmcMessageContent {
    std::vector<TmcEvent> events;  // the primary event first
    std::vector<RouteBlockEntry> locations;
    GeoRect boundingRect;  // min lon, min lat, max lon, max lat, degrees
    bool blocking = false;
    bool doubleArrows = false;
    std::array<std::wstring, tmc::kTextCount> texts;
    int textKind = tmc::kTextKindRoad;
    uint8_t countryCode = 0;  // the RDS country code (CC)
    int roadClass = -1;       // -1 for area locations
    int country = 0;          // the table's country number

    bool operator==(const TmcMessageContent&) const = default;
};

class TmcMessage {
public:
    TmcMessage(int32_t id, TmcMessageContent content) : id_(id), content_(std::move(content)) {}

    int32_t GetId() const { return id_; }
    // The primary event; null only for a message without events, which is never stored.
    const TmcEvent* GetEvent() const { return content_.events.empty() ? nullptr : &content_.events.front(); }
    const std::vector<TmcEvent>& GetEvents() const { return content_.events; }
    const std::vector<RouteBlockEntry>& GetLocations() const { return content_.locations; }
    // The message asks routing to avoid its links; also selects the primary line style.
    bool IsBlocking() const { return content_.blocking; }
    bool IsPrimaryStyle() const { return content_.blocking; }
    bool HasDoubleArrows() const { return content_.doubleArrows; }
    const GeoRect& GetBoundingRect() const { return content_.boundingRect; }
    // Texts 1 to 8; an empty text for any other number.
    const std::wstring& GetText(int number) const;
    const std::wstring& GetFirstText() const { return GetText(1); }
    const std::wstring& GetSecondText() const { return GetText(2); }
    // 1: a road message; 2: an area message without road (texts 3 to 6 empty).
    int GetTextKind() const { return content_.textKind; }
    uint8_t GetCountryCode() const { return content_.countryCode; }
    int GetRoadClass() const { return content_.roadClass; }
    int GetCountry() const { return content_.country; }

    const TmcMessageContent& Content() const { return content_; }

private:
    int32_t id_;
    TmcMessageContent content_;
};

using TmcMessagePtr = quor::RefCntPtr<TmcMessage>;

// The argument of the changed list: the message that was replaced and its successor.
struct TmcMessageChange {
    TmcMessagePtr previous;
    TmcMessagePtr current;
};
