#pragma once
// Character steps over UTF-8 held in a std::string, for the texts that wrap, cut and edit
// by character: a character starts at every byte that is no continuation byte.
#include <cstddef>
#include <string>

class CGUIString;

bool IsUtf8ContinuationByte(char c);
size_t Utf8CharCount(const std::string& text);
// The byte offset after the first count characters (the end when there are fewer).
size_t Utf8CharOffset(const std::string& text, size_t count);
// Nothing for an empty text.
void DropLastUtf8Char(std::string& text);
CGUIString Utf8String(const std::string& utf8);
