#pragma once
// The rules that turn a traffic manager entry into the shared part of a list row and of the
// message details. Made once per GetData: it asks the unit system, the map kind and the
// installation path once, so every row of one call is made alike.
#include <cstdint>
#include <string>

#include "engine/tmc/TmcManagerTypes.h"
#include "foundation/pointers/CountedPtr.h"
#include "foundation/strings/CGUIString.h"

class CNavAppController;
class SettingsStore;
class TmcMessageEntry;
struct TMCListRow;

// The entry behind a message of the traffic manager; null for another kind of message.
TmcMessageEntry* TmcEntryOf(const TmcMessageRef& message);

// A localised text; empty without a language.
CGUIString TrafficText(int32_t textId);

// 3 (avoided) or 2 (open) as the message will be once the user's toggle is applied: an open
// message (kind 0) shows 3 when toggled, else 2; an avoided one (kind 1) the other way
// round; kind 2, and the kinds that do not exist, 1.
int32_t TmcAvoidState(int avoidKind, bool toggled);

class TmcRowBuilder {
public:
    explicit TmcRowBuilder(CNavAppController& controller);

    // Empty texts, no pictures, then the key, the avoid state, the two texts, the colours
    // and the pictures of the entry. The value and unit texts stay empty.
    void Fill(const TmcMessageEntry& entry, TMCListRow& row) const;
    // The distance along the route, asked of the entry afresh, with one decimal; left empty
    // when the entry has none.
    void SetDistance(TmcMessageEntry& entry, TMCListRow& row) const;

private:
    CNavAppController& controller_;
    CountedPtr<SettingsStore> store_;
    bool imperial_;
    std::wstring signFolder_;
};
