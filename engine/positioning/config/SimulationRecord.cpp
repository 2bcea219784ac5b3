/*
 * Sets up the replay items and passes Reset, SetDefaults and MergeFrom on to them. speed is valid
 * from the start, so its default takes part in merges; the other two have no key and start not
 * valid, so their defaults do not.
 */
#include "engine/positioning/config/SimulationRecord.h"

#include <cstdint>
#include <limits>

#include "engine/positioning/config/ConfigRecordType.h"
#include "engine/positioning/config/PosSysVocabulary.h"

namespace {

// The marker of Speed: the float nearest to -1.0e-10, outside every accepted speed.
constexpr float kSpeedUndefined = -1.0e-10f;

}  // namespace

// demoFileName takes 5 to 250 characters, and the 15 of its default fit. replayPosition has the
// smallest int32_t as marker, so every value from -1 up is accepted.
SimulationRecord::SimulationRecord(const std::wstring& sectionName)
    : ConfigRecord(sectionName, kConfigRecordSimulation),
      speed(1.0f, kSpeedUndefined, 101.0f, 0.001f, true, possys::kKeySpeed),
      replayPosition(1, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(), -1, false),
      demoFileName(possys::kDefaultDemoFile, L"", 250, 5, false) {
    Reset();
}

void SimulationRecord::Reset() {
    speed.Reset();
    replayPosition.Reset();
    demoFileName.Reset();
}

void SimulationRecord::SetDefaults() {
    speed.SetDefault();
    replayPosition.SetDefault();
    demoFileName.SetDefault();
}

void SimulationRecord::MergeFrom(const SimulationRecord& other) {
    speed.MergeFrom(other.speed);
    replayPosition.MergeFrom(other.replayPosition);
    demoFileName.MergeFrom(other.demoFileName);
}
