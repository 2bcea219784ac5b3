/*
 * Maps the numeric record types to concrete record classes and to the section names used by
 * default. Both functions switch over the same type numbers, so a new type needs a case in each.
 * Type 1 stands for the file itself and gives null from both, so callers must test the result.
 */
#include "engine/positioning/config/MakeConfigRecord.h"

#include "engine/positioning/config/CanConnectionRecord.h"
#include "engine/positioning/config/ConnectionRecord.h"
#include "engine/positioning/config/MapMatcherRecord.h"
#include "engine/positioning/config/ParserRecord.h"
#include "engine/positioning/config/PosSysVocabulary.h"
#include "engine/positioning/config/PositionerRecord.h"
#include "engine/positioning/config/SensorRecord.h"
#include "engine/positioning/config/SimulationRecord.h"

// The caller owns the new record. connectionKind counts only for type 7: type 5 with kind 9 still
// gives a sensor record, type 7 with kind 9 gives null.
std::unique_ptr<ConfigRecord> MakeConfigRecord(int32_t type, int32_t connectionKind, const std::wstring& sectionName) {
    switch (type) {
    case kConfigRecordPositioner: return std::make_unique<PositionerRecord>(sectionName);
    case kConfigRecordMapMatcher: return std::make_unique<MapMatcherRecord>(sectionName);
    case kConfigRecordSimulation: return std::make_unique<SimulationRecord>(sectionName);
    case kConfigRecordSensor: return std::make_unique<SensorRecord>(sectionName);
    case kConfigRecordParser: return std::make_unique<ParserRecord>(sectionName);
    case kConfigRecordConnection:
        switch (connectionKind) {
        case kConnectionSerial: return std::make_unique<SerialConnectionRecord>(sectionName);
        case kConnectionCan: return std::make_unique<CanConnectionRecord>(sectionName);
        case kConnectionMost: return std::make_unique<MostConnectionRecord>(sectionName);
        case kConnectionGala: return std::make_unique<GalaConnectionRecord>(sectionName);
        default: return nullptr;
        }
    default: return nullptr;
    }
}

// The names are constants, so the pointer stays usable for the whole run. The connection kind
// plays no part: a CAN connection gets the same default section as a serial one.
const wchar_t* DefaultSectionName(int32_t type) {
    switch (type) {
    case kConfigRecordPositioner: return possys::kDefaultPositioner;
    case kConfigRecordMapMatcher: return possys::kDefaultMapMatcher;
    case kConfigRecordSimulation: return possys::kDefaultSimulation;
    case kConfigRecordSensor: return possys::kDefaultSensor;
    case kConfigRecordParser: return possys::kDefaultParser;
    case kConfigRecordConnection: return possys::kDefaultConnection;
    default: return nullptr;
    }
}
