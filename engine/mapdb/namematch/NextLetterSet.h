#pragma once
// The characters that may follow what the user typed: one bit per 8-bit character code,
// in eight 32-bit words. The on-screen keyboard enables exactly the keys in the set.
#include <array>
#include <cstdint>

class NextLetterSet {
public:
    // Codes above 255 are not characters of the map's names and are ignored.
    void Add(uint32_t code) {
        if (code < 256) words_[code / 32] |= 1u << (code % 32);
    }
    void Remove(uint32_t code) {
        if (code < 256) words_[code / 32] &= ~(1u << (code % 32));
    }
    bool Contains(uint32_t code) const { return code < 256 && (words_[code / 32] & (1u << (code % 32))) != 0; }
    void Clear() { words_.fill(0); }
    bool IsEmpty() const {
        for (uint32_t w : words_) {
            if (w != 0) return false;
        }
        return true;
    }
    const std::array<uint32_t, 8>& Words() const { return words_; }

private:
    std::array<uint32_t, 8> words_{};
};
