#pragma once
// The fields that the country, state and city kinds add to their key texts.
#include <cstdint>
#include <string>

#include "foundation/geo/GeoPoint.h"

// Appends a bar and the value in decimal.
void AppendCodeField(std::wstring& key, int32_t value);
// Reads the field that starts at the bar at; it must not be empty. Returns the end of the
// field (a bar or the end of the text), or null when at is null or the field is empty.
const wchar_t* ReadCodeField(const wchar_t* at, int32_t& value);
// Appends "|x|y" with five decimals.
void AppendPointField(std::wstring& key, const GeoPoint& point);
// Reads "|x|y" at at; x must end at a bar and neither may be empty. Null otherwise.
const wchar_t* ReadPointField(const wchar_t* at, GeoPoint& point);
