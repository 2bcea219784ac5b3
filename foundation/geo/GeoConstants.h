#pragma once
// The sphere and the conversion constants of every geographic calculation; their
// precision is part of the results, so the float ones are given bit for bit.

constexpr double kEarthRadius = 6367444.0;  // metres
constexpr double kDegToRad = 0.017453292519944444;
constexpr double kRadToDeg = 57.29577951307855;
constexpr float kDegToRadF = 0.0174532924f;        // bits 0x3C8EFA35
constexpr float kRadToDegF = 57.295784f;           // bits 0x42652EE2
constexpr float kLatDegreesPerMetre = 8.998238627e-06f;  // 360 / (2 pi R), bits 0x3716F724
constexpr double kDegreesPerMicro = 0.000001;             // one millionth of a degree
