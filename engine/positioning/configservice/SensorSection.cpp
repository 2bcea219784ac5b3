/*
 * Moves a sensor record's data type, connection and parser between memory and its section of a
 * configuration file, starting from the record's defaults.
 */
#include "engine/positioning/configservice/SensorSection.h"

#include "engine/positioning/config/ConfigItemIo.h"

SensorSection::SensorSection(const std::wstring& sectionName) : RecordSection(sectionName) {
    record_.SetDefaults();
}

void SensorSection::ReadSection(const std::wstring& file) {
    const std::wstring& section = record_.GetSectionName();
    ReadByMarker(record_.dataType, section, file);
    ReadByMarker(record_.connection, section, file);
    ReadByMarker(record_.parser, section, file);
}

bool SensorSection::WriteSection(const std::wstring& file) const {
    const std::wstring& section = record_.GetSectionName();
    bool written = WriteItem(record_.dataType, section, file);
    // The call stands left of the &&, so an earlier failure does not keep this item from being
    // written.
    written = WriteItem(record_.connection, section, file) && written;
    written = WriteItem(record_.parser, section, file) && written;
    return written;
}
