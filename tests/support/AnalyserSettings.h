#pragma once
// Sector bounds and Geometric-Setting ranges without gaps, for the manoeuvre analyser's tests
// and benchmark: StraightAhead within 10 degrees, slight to 45, plain to 120, hard to 170,
// turning back beyond.
#include "engine/guidance/Forward.h"

namespace testsupport {

inline GuidanceTextMap AnalyserSectorSettings() {
    return {
        {L"minAngleStraightAhead", L"-10"}, {L"maxAngleStraightAhead", L"10"}, {L"minAngleSlightRight", L"10"},
        {L"maxAngleSlightRight", L"45"},    {L"minAngleToTheRight", L"45"},    {L"maxAngleToTheRight", L"120"},
        {L"minAngleHardRight", L"120"},     {L"maxAngleHardRight", L"170"},    {L"minAngleReturn", L"-170"},
        {L"maxAngleReturn", L"170"},        {L"minAngleHardLeft", L"-120"},    {L"maxAngleHardLeft", L"-170"},
        {L"minAngleToTheLeft", L"-45"},     {L"maxAngleToTheLeft", L"-120"},   {L"minAngleSlightLeft", L"-10"},
        {L"maxAngleSlightLeft", L"-45"},    {L"minAngleGS1", L"-30"},          {L"maxAngleGS1", L"30"},
        {L"minAngleGS2", L"-60"},           {L"maxAngleGS2", L"60"},
    };
}

}  // namespace testsupport
