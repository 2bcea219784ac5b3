#pragma once
// MPL style files: "MPL" and a version digit, the line, icon and text style lists, from
// version 7 two optional blocks, the background colour and the area style list.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/style/StyleRecordList.h"
#include "engine/render/style/VisibilityTable.h"

class IDataFile;

class StyleFile {
public:
    StyleFile() = default;
    virtual ~StyleFile() = default;
    StyleFile(const StyleFile&) = delete;
    StyleFile& operator=(const StyleFile&) = delete;

    // New empty lists, version 0, background 0xFFFFFF.
    virtual void Reset();
    // The plain file first, then inside the mounted archives. Failures are recorded in the
    // thread's error info (component 8).
    bool Load(const std::wstring& path);
    bool Read(IDataFile& file);

    uint32_t Version() const { return version_; }
    uint32_t BackgroundColour() const { return backgroundColour_; }
    // Null until Reset or Read.
    const LineStyleRecordList* LineStyles() const { return lineStyles_.get(); }
    const IconStyleRecordList* IconStyles() const { return iconStyles_.get(); }
    const TextStyleRecordList* TextStyles() const { return textStyles_.get(); }
    const AreaStyleRecordList* AreaStyles() const { return areaStyles_.get(); }

private:
    uint32_t version_ = 0;
    std::unique_ptr<LineStyleRecordList> lineStyles_;
    std::unique_ptr<IconStyleRecordList> iconStyles_;
    std::unique_ptr<TextStyleRecordList> textStyles_;
    std::unique_ptr<AreaStyleRecordList> areaStyles_;
    uint32_t backgroundColour_ = 0xFFFFFF;
};

// Fills the table from the file's line, icon and area lists (later lists win), the icon
// records of major road classes also into its map.
void BuildVisibilityTable(VisibilityTable& table, const StyleFile& file);
// 1010, 1020, 1030 and 1040.
bool IsMajorRoadClass(uint32_t styleClass);
