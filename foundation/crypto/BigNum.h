#pragma once
// Unsigned multi-precision integer for the raw RSA operation: 16-bit digits, each in a
// 32-bit word so that a carry has room in the upper half, least significant first.
// A value may carry leading zero digits.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class BigNum {
public:
    BigNum() = default;
    explicit BigNum(uint32_t value);

    // Read from the last character backwards, four hexadecimal digits per 16-bit digit;
    // 0-9, A-F and a-f count, any other character counts as 0.
    static BigNum FromHex(std::string_view text);
    // Upper case without leading zeros; zero gives an empty text.
    std::string ToHex() const;

    size_t DigitCount() const { return digits_.size(); }
    uint16_t Digit(size_t i) const { return i < digits_.size() ? static_cast<uint16_t>(digits_[i]) : 0; }
    bool IsZero() const;

    // Negative, zero or positive; missing digits count as zero.
    static int Compare(const BigNum& a, const BigNum& b);
    friend bool operator==(const BigNum& a, const BigNum& b) { return Compare(a, b) == 0; }

    static BigNum Multiply(const BigNum& a, const BigNum& b);
    // a mod m; 0 for m = 0.
    static BigNum Mod(const BigNum& a, const BigNum& m);
    // base ^ exponent mod modulus by square and multiply.
    static BigNum ModPow(const BigNum& base, const BigNum& exponent, const BigNum& modulus);

    void ShiftLeft(size_t bits);
    void ShiftRight(size_t bits);
    // this -= b; needs this >= b.
    void Subtract(const BigNum& b);
    void TrimLeadingZeros();

private:
    void Normalize();
    bool LowestBit() const { return !digits_.empty() && (digits_[0] & 1u) != 0; }

    std::vector<uint32_t> digits_;
};
