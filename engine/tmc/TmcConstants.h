#pragma once
// Rules of the traffic-message code that are our own choice rather than given by the RDS
// data or the device: the shape of the RDS text, the TMC group layout we decode, and our
// error component. Every reader, writer and test uses these, so a change is made here once.
// Developer note: values marked "ours" may change between releases; nothing stored on the
// card depends on them except the raw RDS text, whose shape (16 hexadecimal digits per
// group, anything else separating groups) must stay readable.
#include <cstddef>
#include <cstdint>

namespace tmc {

// Error component of the traffic-message code in the thread's error record (ours).
constexpr int kErrorComponent = 9;

// RDS text: one group is exactly this many hexadecimal digits, blocks A to D of 4 each.
constexpr size_t kGroupDigits = 16;

// Group types we decode (block B bits 15-12; version A when bit 11 is clear).
constexpr uint16_t kGroupTypeServiceInfo = 3;
constexpr uint16_t kGroupTypeTmc = 8;
constexpr uint16_t kVersionBBit = 0x0800;

// Block D of a 3A group that announces the TMC service (the RDS-TMC application ids).
constexpr uint16_t kTmcApplicationId = 0xCD46;
constexpr uint16_t kTmcApplicationIdAlt = 0xCD47;

// A multi-group message: the first group plus at most four more, 28 free-format bits in
// each of those.
constexpr int kMaxGroupsPerMessage = 5;
constexpr size_t kFreeFormatBitsPerGroup = 28;
constexpr size_t kMaxFreeFormatBits = (kMaxGroupsPerMessage - 1) * kFreeFormatBitsPerGroup;

// A decoder is created with these (accepted-service mask 0 = every service with a table).
constexpr uint32_t kDefaultServiceMask = 0;
constexpr int32_t kDefaultSourceTag = 1;

}  // namespace tmc
