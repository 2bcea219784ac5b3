#pragma once
// A resizable array of 32-bit integers (the map interface's block-meter values). Elements
// are not cleared when allocated; At does no range check, the callers do.
#include <cstdint>
#include <memory>

class IntArray {
public:
    // Count 0 keeps no buffer; a given buffer is taken over as it is; otherwise a new one.
    explicit IntArray(uint32_t count = 0, std::unique_ptr<int32_t[]> buffer = nullptr);

    int32_t* At(uint32_t index) const { return buffer_.get() + index; }
    uint32_t GetCount() const { return count_; }
    // The same count changes nothing; with keep the first min(old, new) elements move over.
    void Resize(uint32_t count, bool keep);

private:
    uint32_t count_ = 0;
    std::unique_ptr<int32_t[]> buffer_;
};
