/*
 * Reads and writes the map matcher's two items, starting from the record's defaults.
 */
#include "engine/positioning/configservice/MapMatcherSection.h"

#include "engine/positioning/config/ConfigItemIo.h"

MapMatcherSection::MapMatcherSection(const std::wstring& sectionName) : RecordSection(sectionName) {
    record_.SetDefaults();
}

void MapMatcherSection::ReadSection(const std::wstring& file) {
    const std::wstring& section = record_.GetSectionName();
    ReadAsFlag(record_.ignoreOneWay, section, file);
    ReadAsInt(record_.gpsMode, section, file);
}

bool MapMatcherSection::WriteSection(const std::wstring& file) const {
    const std::wstring& section = record_.GetSectionName();
    // Stored before the second write, whose result is combined with it, so one failed item makes
    // the whole result false without keeping the other from being written.
    bool written = WriteItem(record_.ignoreOneWay, section, file);
    written = WriteItem(record_.gpsMode, section, file) && written;
    return written;
}
