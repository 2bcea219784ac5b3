/*
 * Holds a simulation record that starts from its defaults. Its demo file name and replay position
 * are neither read nor written here, so they last only as long as the record.
 */
#include "engine/positioning/configservice/SimulationSection.h"

#include "engine/positioning/config/ConfigItemIo.h"

SimulationSection::SimulationSection(const std::wstring& sectionName) : RecordSection(sectionName) {
    record_.SetDefaults();
}

void SimulationSection::ReadSection(const std::wstring& file) {
    ReadAsFloat(record_.speed, record_.GetSectionName(), file);
}

bool SimulationSection::WriteSection(const std::wstring& file) const {
    return WriteItem(record_.speed, record_.GetSectionName(), file);
}
