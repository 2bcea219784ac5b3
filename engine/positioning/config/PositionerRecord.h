#pragma once
// The positioner's section: the choice of position source, an owned attachment and the
// templates of the matched-position log. Nothing of it is written back.
#include <memory>
#include <vector>

#include "engine/positioning/config/ConfigNumberParam.h"
#include "engine/positioning/config/ConfigRecord.h"
#include "engine/positioning/config/ConfigStringParam.h"
#include "engine/positioning/config/PositionerAttachment.h"

class PositionerRecord : public ConfigRecord {
public:
    static constexpr int kLogTemplateCount = 10;

    explicit PositionerRecord(const std::wstring& sectionName);
    PositionerRecord(const PositionerRecord& other);
    PositionerRecord& operator=(const PositionerRecord& other);
    ~PositionerRecord() override;

    void Reset();
    void SetDefaults();
    // Items by the merge rule; the attachment always becomes a clone of the other's (or none).
    void MergeFrom(const PositionerRecord& other);

    // Replaces (and deletes) the attachment.
    void SetAttachment(std::unique_ptr<PositionerAttachment> attachment);
    const PositionerAttachment* GetAttachment() const { return attachment_.get(); }

    ConfigIntParam sourceSelection;
    std::vector<ConfigStringParam> logTemplates;  // "MatchedPositionLog1" .. 10

private:
    std::unique_ptr<PositionerAttachment> attachment_;
};
