/*
 * Fills a parser record from its file section and writes part of it back, starting from the
 * record's defaults.
 */
#include "engine/positioning/configservice/ParserSection.h"

#include "engine/positioning/config/ConfigItemIo.h"

ParserSection::ParserSection(const std::wstring& sectionName) : RecordSection(sectionName) {
    record_.SetDefaults();
}

void ParserSection::ReadSection(const std::wstring& file) {
    const std::wstring& section = record_.GetSectionName();
    // The delimiters only while active; the templates always.
    for (ConfigStringParam* item : {&record_.startDelimiter, &record_.endDelimiter, &record_.checksumDelimiter,
                                    &record_.fieldDelimiter}) {
        // Whether a delimiter is active is decided by the record before reading, so an inactive
        // one is left as it is even if the file has its key.
        if (item->IsActive()) ReadByDefault(*item, section, file);
    }
    ReadAsFlag(record_.autoDetectEnabled, section, file);
    ReadAsInt(record_.autoDetectTimeout, section, file);
    for (ConfigStringParam& item : record_.inputs) ReadByDefault(item, section, file);
}

bool ParserSection::WriteSection(const std::wstring& file) const {
    const std::wstring& section = record_.GetSectionName();
    bool written = WriteItem(record_.autoDetectEnabled, section, file);
    // Tried even when the first write failed; either failure gives false.
    written = WriteItem(record_.autoDetectTimeout, section, file) && written;
    return written;
}
