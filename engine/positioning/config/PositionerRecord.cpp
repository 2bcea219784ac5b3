/*
 * Keeps the positioner's items together with an attachment that the record owns. Copying,
 * assignment and merging each give this record a clone of the other's attachment, not the object
 * itself. Reset and SetDefaults touch the items only and leave the attachment in place.
 */
#include "engine/positioning/config/PositionerRecord.h"

#include "engine/positioning/config/ConfigRecordType.h"
#include "engine/positioning/config/NumberedKey.h"
#include "engine/positioning/config/PosSysVocabulary.h"

namespace {

constexpr int32_t kPositionerTextMax = 256;

// Null comes back both when there is no attachment and when Clone cannot duplicate it, so a copy
// may lack an attachment that its source has.
std::unique_ptr<PositionerAttachment> CloneOf(const PositionerAttachment* attachment) {
    return attachment != nullptr ? attachment->Clone() : nullptr;
}

}  // namespace

PositionerRecord::PositionerRecord(const std::wstring& sectionName)
    : ConfigRecord(sectionName, kConfigRecordPositioner), sourceSelection(1, 0, 6, 0, false) {
    logTemplates.reserve(kLogTemplateCount);
    for (int n = 1; n <= kLogTemplateCount; ++n) {
        const std::wstring key = NumberedKey(possys::kKeyMatchedPositionLogPattern, n);
        logTemplates.emplace_back(n == 1 ? possys::kDefaultMatchedPositionLog1 : L"", L"", kPositionerTextMax, 0, true,
                                  key.c_str());
    }
    Reset();
}

// Written out because a unique_ptr member cannot be copied. No move operations are declared, so
// moving a record also clones the attachment.
PositionerRecord::PositionerRecord(const PositionerRecord& other)
    : ConfigRecord(other), sourceSelection(other.sourceSelection), logTemplates(other.logTemplates),
      attachment_(CloneOf(other.attachment_.get())) {}

PositionerRecord& PositionerRecord::operator=(const PositionerRecord& other) {
    if (this == &other) return *this;
    ConfigRecord::operator=(other);
    sourceSelection = other.sourceSelection;
    logTemplates = other.logTemplates;
    attachment_ = CloneOf(other.attachment_.get());
    return *this;
}

PositionerRecord::~PositionerRecord() = default;

void PositionerRecord::Reset() {
    sourceSelection.Reset();
    for (ConfigStringParam& item : logTemplates) item.Reset();
}

void PositionerRecord::SetDefaults() {
    sourceSelection.SetDefault();
    for (ConfigStringParam& item : logTemplates) item.SetDefault();
}

void PositionerRecord::MergeFrom(const PositionerRecord& other) {
    sourceSelection.MergeFrom(other.sourceSelection);
    for (size_t i = 0; i < logTemplates.size(); ++i) logTemplates[i].MergeFrom(other.logTemplates[i]);
    // The old attachment is deleted even when the other record has none, so a pointer obtained
    // earlier from GetAttachment must not be used after a merge.
    attachment_ = CloneOf(other.attachment_.get());
}

void PositionerRecord::SetAttachment(std::unique_ptr<PositionerAttachment> attachment) {
    attachment_ = std::move(attachment);
}
