#pragma once
// Entity codecs for setting values. The parser and printers leave text as it stands;
// the key-path layer encodes the strings it stores and decodes the strings it reads.
#include <string>
#include <string_view>

// & < > " ' become "&amp;" "&lt;" "&gt;" "&quot;" "&apos;"; everything else is copied.
std::wstring XmlEncodeEntities(std::wstring_view text);
// The five references above and "&Auml;" "&auml;" "&Uuml;" "&uuml;" "&Ouml;" "&ouml;"
// become their characters; any other reference (up to its ";") is dropped. An "&"
// without a later ";" is copied with the rest of the text.
std::wstring XmlDecodeEntities(std::wstring_view text);
