#pragma once
// What the route overview and the map screen's POI buttons share: the POI search along the
// route, the choice of which POIs get a button, and the filling of one button.
#include <cstdint>
#include <map>
#include <string>

#include "engine/routing/nearby/Forward.h"

struct AbstractRouteData;
struct AbstractRouteEntry;
class CGUICommand;
class CGUIObject;
class CGUIString;
class CNavGenericButton;

namespace routepoi {

// The category icons a POI button may show.
constexpr int32_t kFirstIcon = 703;
constexpr int32_t kLastIcon = 1703;

// The favourite categories beside the route, 400 m wide on motorways and 300 m elsewhere,
// four per category; none without a controller.
SearchBasePtr MakeAlongRouteSearch();

// Keeps the buttons from filling up with one category: the first two POIs of an icon
// always show; a third or later one only while fewer than two POIs of other icons exist
// and the icon's POIs with the others stay within four buttons.
class IconSelection {
public:
    explicit IconSelection(const AbstractRouteData& data) : data_(data) {}
    // Counts the entry; true when it gets a button.
    bool Take(const AbstractRouteEntry& entry);

private:
    const AbstractRouteData& data_;
    std::map<int32_t, uint32_t> seen_;
};

// The button as a CNavGenericButton; a missing or other object throws the message.
CNavGenericButton& ButtonAt(CGUIObject* child, const char* className, int32_t index);
// The entry's command (a CAddPOIToRouteCmd), texts, visibility; then its icon, which must
// be a category icon (else the message throws, the rest already done).
void FillButton(CNavGenericButton& button, const AbstractRouteEntry& entry, const CGUIString& label,
                const CGUIString& secondLabel, const char* className);

// Runs fill; whatever it throws retires the filler after this run, logged as
// "ERROR: <className>::Do: Something bad happened.\n".
void RunOrRetire(CGUICommand& filler, const char* className, void (*fill)(CGUICommand&));
// A CEnableInputCmd queued for one run.
void QueueEnableInput();
// Logs "ERROR: <className>::Do: <message>" and throws it.
[[noreturn]] void Fail(const char* className, const std::string& message);

}  // namespace routepoi
