#pragma once
// The automatic zoom's speed steps, parsed from the settings' step texts
// "speed-smooth-third-first-second-step" and kept in text order.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "search/autozoom/ZoomStep.h"

class ZoomStepTable {
public:
    virtual ~ZoomStepTable() = default;

    // Replaces the steps by those of the texts that hold exactly the six numbers; any other
    // text (letters, missing or extra numbers, values out of range) is skipped.
    void Parse(const std::vector<std::wstring>& texts);
    // The smooth (second false) or step resolution of the first or last step; 0.0 when empty.
    double FirstValue(bool second) const;
    double LastValue(bool second) const;

    const std::vector<ZoomStep>& Steps() const { return steps_; }

    // One step text; empty when it is not well formed.
    static std::optional<ZoomStep> ParseStep(std::wstring_view text);

private:
    std::vector<ZoomStep> steps_;
};
