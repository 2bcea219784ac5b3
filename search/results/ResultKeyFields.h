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
// A decimal number at text (blanks and a sign allowed), saturated to the int range; *end
// (when given) is set behind it.
int32_t ReadKeyNumber(const wchar_t* text, const wchar_t** end = nullptr);
// "first,second": a number, then, after the one character that follows it, a second number
// (0 when nothing follows).
void ReadNumberPair(const std::wstring& field, int32_t& first, int32_t& second);
// Appends "|x|y" with five decimals.
void AppendPointField(std::wstring& key, const GeoPoint& point);
// Reads "|x|y" at at; x must end at a bar and neither may be empty. Null otherwise. A point
// off the earth (or not a number) reads as (0, 0).
const wchar_t* ReadPointField(const wchar_t* at, GeoPoint& point);
