#pragma once
// The speed-dependent volume steps: each step pairs a speed with a volume increment. The
// steps keep the order of their setting text, and a lookup takes the first step whose
// speed the current speed reaches, so a text listed from the highest speed down gives the
// highest step at or below the speed.
#include <cstdint>
#include <string>
#include <vector>

class CAutoVolumeStep {
public:
    CAutoVolumeStep() = default;
    CAutoVolumeStep(int16_t stepSpeed, int16_t stepVolume) : speed(stepSpeed), volume(stepVolume) {}
    virtual ~CAutoVolumeStep() = default;
    CAutoVolumeStep(const CAutoVolumeStep&) = default;
    CAutoVolumeStep& operator=(const CAutoVolumeStep&) = default;

    int16_t speed = 0;     // km/h
    int16_t volume = 100;  // percent added to the base volume
};

class CAutoVolumeTable {
public:
    CAutoVolumeTable() = default;
    virtual ~CAutoVolumeTable() = default;
    CAutoVolumeTable(const CAutoVolumeTable&) = default;
    CAutoVolumeTable& operator=(const CAutoVolumeTable&) = default;

    // Replaces the steps with the "speed-volume" items of a comma-separated text; items
    // that do not read as two numbers are skipped.
    void SetSteps(const std::wstring& text);
    void ParseSteps(const std::vector<std::wstring>& items);
    // The volume increment of the first step at or below the speed; 0 when none matches.
    int GetVolumeForSpeed(int speed) const;

    const std::vector<CAutoVolumeStep>& Steps() const { return steps_; }

private:
    std::vector<CAutoVolumeStep> steps_;
};
