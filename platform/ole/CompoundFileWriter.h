#pragma once
// The bytes of a version 3 compound file holding streams directly under the root:
// header, FAT (with DIFAT sectors past 109 FAT sectors), directory, and the mini stream
// with its mini FAT for streams under 4096 bytes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform::ole {

inline constexpr uint32_t kSectorSize = 512;
inline constexpr uint32_t kMiniSectorSize = 64;
inline constexpr uint32_t kMiniStreamCutoff = 4096;
inline constexpr size_t kMaxEntryNameLength = 31;

struct CompoundStreamData {
    std::u16string name;
    std::vector<uint8_t> data;
};

std::vector<uint8_t> BuildCompoundFile(const std::vector<const CompoundStreamData*>& streams);

}  // namespace platform::ole
