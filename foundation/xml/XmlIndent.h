#pragma once
// Indentation of the printed form: four spaces per level.
#include <string>
#include <string_view>

inline void XmlIndent(std::wstring& out, int depth) {
    constexpr std::wstring_view kIndentUnit = L"    ";
    for (int i = 0; i < depth; ++i) out += kIndentUnit;
}
