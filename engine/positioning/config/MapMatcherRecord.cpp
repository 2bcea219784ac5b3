/*
 * Sets up the two map matcher items and passes Reset, SetDefaults and MergeFrom on to both.
 */
#include "engine/positioning/config/MapMatcherRecord.h"

#include "engine/positioning/config/ConfigRecordType.h"
#include "engine/positioning/config/PosSysVocabulary.h"

// gpsMode accepts 1 to 5, because its marker 0 is also its minimum; ignoreOneWay has its marker -2
// below the minimum, so all of -1 to 2 is accepted.
MapMatcherRecord::MapMatcherRecord(const std::wstring& sectionName)
    : ConfigRecord(sectionName, kConfigRecordMapMatcher), ignoreOneWay(0, -2, 2, -1, true, possys::kKeyIgnoreOneWay),
      gpsMode(1, 0, 5, 0, true, possys::kKeyGpsMode) {
    Reset();
}

void MapMatcherRecord::Reset() {
    ignoreOneWay.Reset();
    gpsMode.Reset();
}

void MapMatcherRecord::SetDefaults() {
    ignoreOneWay.SetDefault();
    gpsMode.SetDefault();
}

void MapMatcherRecord::MergeFrom(const MapMatcherRecord& other) {
    ignoreOneWay.MergeFrom(other.ignoreOneWay);
    gpsMode.MergeFrom(other.gpsMode);
}
