#pragma once
// Finding a street name inside an element's name text. The text holds all the element's names
// one after another, each introduced by a base, alternate or route flag (the map's name
// markers); text may stand in front of a base flag (a place name before a street name), and a
// base flag right after an alternate or route flag belongs to the same name.
#include <cstddef>
#include <cstdint>
#include <string>

class MapDatabase;
struct ElementType;

// The number (from 0) of the name in nameText that equals text[0, length), -1 when none does.
// A text that begins with the base flag must match at a base name.
int MatchNameWordInText(const std::wstring& nameText, const wchar_t* text, size_t length);

// The same for an element of the map, given its attribute record: -2 when its name text
// cannot be read.
int MatchNameWord(MapDatabase& database, const ElementType& attributes, const wchar_t* text, size_t length);

// Looks for the base flag followed by streetName at a place followed by the end of the text or
// by an alternate or route flag. On a hit: qualifier = streetName when the hit starts a name,
// else the text in front of it back to the previous alternate or route flag (a place name).
// No hit: false, qualifier unchanged.
bool MatchBaseName(const std::wstring& elementText, const std::wstring& streetName, std::wstring& qualifier);

// MatchBaseName over the element's name text; false also when the text cannot be read.
bool MatchElementBaseName(MapDatabase& database, int32_t elementId, const std::wstring& streetName,
                          std::wstring& qualifier);

// The name text of an element with its flags; false when the element or its name is unreadable.
bool ReadElementNameText(MapDatabase& database, int32_t elementId, std::wstring& out);
bool ReadElementNameText(MapDatabase& database, const ElementType& attributes, std::wstring& out);
