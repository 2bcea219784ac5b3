#pragma once
// What the distance and speed texts need of the application functionality: the unit system
// and the language. Asked afresh for every formatted value, so a change of either shows on
// the next one.
#include <cstdint>
#include <optional>

struct UnitSettings {
    static constexpr int32_t kUsEnglish = 21;

    bool imperial = false;
    int32_t languageId = 0;
};

// The application functionality's answers; metric and language 0 while there is no core.
UnitSettings CurrentUnitSettings();
// Tests: answers in place of the core's (none: the core's again).
void OverrideUnitSettingsForTesting(std::optional<UnitSettings> settings);
