#pragma once
// Image files inside mounted archives, read whole for the kit's image loader.
#include "platform/kit/KitImageLoader.h"

class ArchiveImageReader : public kit::ImageFileReader {
public:
    // Entries larger than this are refused: no picture of the device comes near it.
    static constexpr uint32_t kMaxImageBytes = 64u << 20;

    [[nodiscard]] bool ReadWhole(const std::wstring& devicePath, std::vector<uint8_t>& out) override;
};
