/*
 * Gives map file readers three free routines: one files an error in the calling thread's record,
 * one widens 8-bit text into a block the caller owns, and one hands out a single mount created on
 * first use.
 */
#include "engine/mapdb/shared/MapHelpers.h"

#include <cstring>
#include <new>
#include <string>

#include "foundation/errors/ErrorComponents.h"
#include "foundation/errors/ErrorInfo.h"
#include "foundation/memory/MemAlloc.h"
#include "foundation/sfs/SfsArchiveMount.h"
#include "platform/text/TextConvert.h"

void ReportMapError(int code, int severity, const wchar_t* description, const wchar_t* detail, int line) {
    const std::wstring text = std::wstring(L"") + (description != nullptr ? description : L"");
    SetThreadErrorInfo(errc::kMapDatabase, code, severity, text.c_str(), detail, line);
}

wchar_t* AnsiToWideDup(const char* text, const char* end) {
    if (text == nullptr) return nullptr;
    // An end at or before text counts as length 0, so the result is an allocated empty string, not
    // null.
    const size_t length = end != nullptr ? (end > text ? static_cast<size_t>(end - text) : 0) : std::strlen(text);
    auto* wide = static_cast<wchar_t*>(MemAlloc((length + 1) * sizeof(wchar_t)));
    if (wide == nullptr) return nullptr;
    // The cast to uint8_t keeps bytes from 0x80 up from reaching the conversion as negative
    // values.
    for (size_t i = 0; i < length; ++i) wide[i] = platform::Cp1252ToWideChar(static_cast<uint8_t>(text[i]));
    wide[length] = L'\0';
    return wide;
}

quor::RefCntPtr<SfsArchiveMount>& GetSharedArchiveMount() {
    static quor::RefCntPtr<SfsArchiveMount> mount(new (std::nothrow) SfsArchiveMount);
    return mount;
}
