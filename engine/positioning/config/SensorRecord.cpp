/*
 * Ties a sensor to its parser and connection by holding their section names, next to a data type,
 * and passes each operation on to the three texts.
 */
#include "engine/positioning/config/SensorRecord.h"

#include "engine/positioning/config/ConfigRecordType.h"
#include "engine/positioning/config/PosSysVocabulary.h"

// All three start not valid: SetDefaults makes them active, but a merge skips them until Set
// accepts a text or SetValid is called. The minimum length is 0, yet an empty text is the marker
// and is refused.
SensorRecord::SensorRecord(const std::wstring& sectionName)
    : ConfigRecord(sectionName, kConfigRecordSensor),
      dataType(possys::kDefaultDataType, L"", 256, 0, false, possys::kKeyDataType),
      connection(possys::kDefaultConnection, L"", 256, 0, false, possys::kKeyConnection),
      parser(possys::kDefaultParser, L"", 256, 0, false, possys::kKeyParser) {
    Reset();
}

void SensorRecord::Reset() {
    dataType.Reset();
    connection.Reset();
    parser.Reset();
}

void SensorRecord::SetDefaults() {
    dataType.SetDefault();
    connection.SetDefault();
    parser.SetDefault();
}

void SensorRecord::MergeFrom(const SensorRecord& other) {
    dataType.MergeFrom(other.dataType);
    connection.MergeFrom(other.connection);
    parser.MergeFrom(other.parser);
}
