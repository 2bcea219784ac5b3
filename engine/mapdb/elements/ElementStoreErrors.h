#pragma once
// Error codes the element store and its result sets record (map database component).

namespace element_store_errors {

enum ErrorCode {
    kRidOpen = 4,
    kBadVersion = 5,
    kBadMagic = 6,
    kIndexRead = 7,
    kDatOpen = 8,
    kPageRead = 9,
    kBadEntry = 22,
    kNoRecord = 25,
    kNotReady = 26,
    kBadIndex = 27,
    kNoMemory = 9000,
};

}  // namespace element_store_errors
