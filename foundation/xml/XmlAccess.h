#pragma once
// Typed reads and writes of values by key path (see XmlPath.h). A value is the text
// child of the element found. Strings are entity-encoded when written and decoded
// when read; numbers ("%d") and flags ("1"/"0") are plain text. Reads return false and
// leave the output unchanged when the element or its text is missing. Writes of
// integers and strings create missing elements, writes of flags do not.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/xml/Forward.h"

using XmlStringList = std::vector<std::wstring>;
using XmlFloatList = std::vector<float>;
using XmlIntList = std::vector<int32_t>;
using XmlIntStringMap = std::map<int32_t, std::wstring>;
using XmlStringMap = std::map<std::wstring, std::wstring>;
using XmlMapList = std::vector<XmlStringMap>;

bool XmlGetInt(XmlElement* start, std::wstring_view path, int32_t& value);
bool XmlSetInt(XmlElement* start, std::wstring_view path, int32_t value);
bool XmlGetFloat(XmlElement* start, std::wstring_view path, float& value);
bool XmlGetBool(XmlElement* start, std::wstring_view path, bool& value);
bool XmlSetBool(XmlElement* start, std::wstring_view path, bool value);
bool XmlGetString(XmlElement* start, std::wstring_view path, std::wstring& value);
bool XmlSetString(XmlElement* start, std::wstring_view path, std::wstring_view value);

// The list readers append; true when the list is not empty afterwards.
bool XmlGetStringList(XmlElement* start, std::wstring_view path, XmlStringList& values);
bool XmlGetFloatList(XmlElement* start, std::wstring_view path, XmlFloatList& values);
bool XmlGetIntList(XmlElement* start, std::wstring_view path, XmlIntList& values);
// One value per element found: fills the first ones, appends elements for the rest,
// removes the elements left over.
bool XmlSetStringList(XmlElement* start, std::wstring_view path, const XmlStringList& values);

// List-form path (Name&@Attr&Child): first attribute as number -> the Child's text
// (as stored, not decoded). Always true.
bool XmlGetIntStringMap(XmlElement* start, std::wstring_view path, XmlIntStringMap& values);
// One map per element found: child element name -> its text (as stored, not decoded).
bool XmlGetMapList(XmlElement* start, std::wstring_view path, XmlMapList& values);
// One map per element found (existing elements only); fills, appends and removes
// like XmlSetStringList.
bool XmlSetMapList(XmlElement* start, std::wstring_view path, const XmlMapList& values);

// "%f" as the readers scan it: leading white space, then the longest number prefix.
bool XmlScanFloat(std::wstring_view text, float& value);
