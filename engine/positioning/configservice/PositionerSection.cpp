/*
 * Starts a positioner record at its defaults and reads its log templates from the file.
 */
#include "engine/positioning/configservice/PositionerSection.h"

#include "engine/positioning/config/ConfigItemIo.h"

PositionerSection::PositionerSection(const std::wstring& sectionName) : RecordSection(sectionName) {
    record_.SetDefaults();
}

void PositionerSection::ReadSection(const std::wstring& file) {
    for (ConfigStringParam& item : record_.logTemplates) ReadByDefault(item, record_.GetSectionName(), file);
}

// No write was due, so true keeps Save from reporting a failure.
bool PositionerSection::WriteSection(const std::wstring&) const { return true; }
