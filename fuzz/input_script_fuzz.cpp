// Input scripts and section headers come from outside: neither may crash on any bytes.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/display/InputScript.h"
#include "platform/gdi/Gdi.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<platform::display::ScriptEvent> events;
    std::string error;
    (void)platform::display::InputScript::Parse(std::string(reinterpret_cast<const char*>(data), size), events, error);

    // The same bytes as a section header with its masks or table behind it.
    std::vector<uint32_t> info((sizeof(platform::gdi::BitmapInfoHeader) + 256 * 4) / 4 + 1, 0);
    std::memcpy(info.data(), data, std::min(size, info.size() * 4));
    auto* header = reinterpret_cast<platform::gdi::BitmapInfoHeader*>(info.data());
    header->biSize = sizeof(platform::gdi::BitmapInfoHeader);
    // Keep sizes small enough to allocate quickly.
    if (int64_t{header->biWidth} * header->biHeight > 4096 || int64_t{header->biWidth} * header->biHeight < -4096) return 0;
    void* bits = nullptr;
    platform::gdi::HBITMAP bitmap = platform::gdi::CreateDIBSection(
        nullptr, reinterpret_cast<const platform::gdi::BitmapInfo*>(info.data()), platform::gdi::kDibRgbColors, &bits,
        nullptr, 0);
    if (bitmap) platform::gdi::DeleteObject(bitmap);
    return 0;
}
