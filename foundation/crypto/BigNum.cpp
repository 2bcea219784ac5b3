#include "foundation/crypto/BigNum.h"

#include <algorithm>

namespace {

constexpr uint32_t kDigitMask = 0xFFFFu;
constexpr size_t kDigitBits = 16;

uint32_t HexValue(char c) {
    if (c >= '0' && c <= '9') return static_cast<uint32_t>(c - '0');
    if (c >= 'A' && c <= 'F') return static_cast<uint32_t>(c - 'A' + 10);
    if (c >= 'a' && c <= 'f') return static_cast<uint32_t>(c - 'a' + 10);
    return 0;
}

}  // namespace

BigNum::BigNum(uint32_t value) {
    digits_.push_back(value & kDigitMask);
    digits_.push_back(value >> kDigitBits);
    TrimLeadingZeros();
}

BigNum BigNum::FromHex(std::string_view text) {
    BigNum n;
    n.digits_.assign((text.size() + 3) / 4, 0);
    for (size_t i = 0; i < text.size(); ++i) {
        const size_t fromEnd = i;  // position counted from the last character
        const char c = text[text.size() - 1 - i];
        n.digits_[fromEnd / 4] |= HexValue(c) << (4 * (fromEnd % 4));
    }
    return n;
}

std::string BigNum::ToHex() const {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(digits_.size() * 4);
    for (size_t i = digits_.size(); i-- > 0;) {
        for (int shift = 12; shift >= 0; shift -= 4) {
            const uint32_t v = (digits_[i] >> shift) & 0xFu;
            if (out.empty() && v == 0) continue;
            out.push_back(kHex[v]);
        }
    }
    return out;
}

bool BigNum::IsZero() const {
    return std::all_of(digits_.begin(), digits_.end(), [](uint32_t d) { return d == 0; });
}

void BigNum::TrimLeadingZeros() {
    while (!digits_.empty() && digits_.back() == 0) digits_.pop_back();
}

void BigNum::Normalize() {
    uint32_t carry = 0;
    for (uint32_t& d : digits_) {
        const uint64_t v = static_cast<uint64_t>(d) + carry;
        d = static_cast<uint32_t>(v & kDigitMask);
        carry = static_cast<uint32_t>(v >> kDigitBits);
    }
    while (carry != 0) {
        digits_.push_back(carry & kDigitMask);
        carry >>= kDigitBits;
    }
}

int BigNum::Compare(const BigNum& a, const BigNum& b) {
    for (size_t i = std::max(a.digits_.size(), b.digits_.size()); i-- > 0;) {
        const uint32_t x = i < a.digits_.size() ? a.digits_[i] : 0;
        const uint32_t y = i < b.digits_.size() ? b.digits_[i] : 0;
        if (x != y) return x < y ? -1 : 1;
    }
    return 0;
}

void BigNum::ShiftLeft(size_t bits) {
    if (IsZero()) return;
    const size_t whole = bits / kDigitBits;
    const size_t rest = bits % kDigitBits;
    digits_.insert(digits_.begin(), whole, 0);
    if (rest != 0) {
        uint32_t carry = 0;
        for (uint32_t& d : digits_) {
            const uint32_t v = (d << rest) | carry;
            d = v & kDigitMask;
            carry = v >> kDigitBits;
        }
        if (carry != 0) digits_.push_back(carry);
    }
}

void BigNum::ShiftRight(size_t bits) {
    const size_t whole = bits / kDigitBits;
    const size_t rest = bits % kDigitBits;
    if (whole >= digits_.size()) {
        digits_.clear();
        return;
    }
    digits_.erase(digits_.begin(), digits_.begin() + static_cast<std::ptrdiff_t>(whole));
    if (rest != 0) {
        for (size_t i = 0; i < digits_.size(); ++i) {
            const uint32_t next = i + 1 < digits_.size() ? digits_[i + 1] : 0;
            digits_[i] = ((digits_[i] >> rest) | (next << (kDigitBits - rest))) & kDigitMask;
        }
    }
}

void BigNum::Subtract(const BigNum& b) {
    int64_t borrow = 0;
    for (size_t i = 0; i < digits_.size(); ++i) {
        const int64_t sub = (i < b.digits_.size() ? b.digits_[i] : 0) + borrow;
        if (sub == 0 && i >= b.digits_.size()) break;
        int64_t v = static_cast<int64_t>(digits_[i]) - sub;
        borrow = v < 0 ? 1 : 0;
        if (v < 0) v += 0x10000;
        digits_[i] = static_cast<uint32_t>(v);
    }
}

BigNum BigNum::Multiply(const BigNum& a, const BigNum& b) {
    BigNum r;
    if (a.digits_.empty() || b.digits_.empty()) return r;
    r.digits_.assign(a.digits_.size() + b.digits_.size(), 0);
    for (size_t i = 0; i < a.digits_.size(); ++i) {
        const uint64_t x = a.digits_[i];
        if (x == 0) continue;
        uint64_t carry = 0;
        for (size_t j = 0; j < b.digits_.size(); ++j) {
            const uint64_t v = r.digits_[i + j] + x * b.digits_[j] + carry;
            r.digits_[i + j] = static_cast<uint32_t>(v & kDigitMask);
            carry = v >> kDigitBits;
        }
        for (size_t k = i + b.digits_.size(); carry != 0; ++k) {
            const uint64_t v = r.digits_[k] + carry;
            r.digits_[k] = static_cast<uint32_t>(v & kDigitMask);
            carry = v >> kDigitBits;
        }
    }
    r.Normalize();
    return r;
}

// Long division on whole 16-bit digits (the restoring division digit by digit rather than
// bit by bit): each quotient digit is estimated from the top digits and corrected, so a
// reduction costs one pass per digit instead of one per bit.
BigNum BigNum::Mod(const BigNum& a, const BigNum& m) {
    BigNum r = a;
    r.TrimLeadingZeros();
    BigNum d = m;
    d.TrimLeadingZeros();
    if (d.digits_.empty()) return BigNum();
    if (Compare(r, d) < 0) return r;
    const size_t n = d.digits_.size();
    if (n == 1) {
        const uint64_t divisor = d.digits_[0];
        uint64_t rest = 0;
        for (size_t i = r.digits_.size(); i-- > 0;) rest = ((rest << kDigitBits) | r.digits_[i]) % divisor;
        return BigNum(static_cast<uint32_t>(rest));
    }
    // Normalise so that the divisor's top digit has its high bit set.
    size_t shift = 0;
    while ((d.digits_[n - 1] << shift & 0x8000u) == 0) ++shift;
    d.ShiftLeft(shift);
    r.ShiftLeft(shift);
    r.digits_.push_back(0);
    std::vector<uint32_t>& u = r.digits_;
    const std::vector<uint32_t>& v = d.digits_;
    constexpr int64_t kBase = int64_t{1} << kDigitBits;
    for (size_t j = u.size() - n; j-- > 0;) {
        const int64_t top = (static_cast<int64_t>(u[j + n]) << kDigitBits) | u[j + n - 1];
        int64_t qhat = top / v[n - 1];
        int64_t rhat = top % v[n - 1];
        while (qhat >= kBase || qhat * v[n - 2] > ((rhat << kDigitBits) | u[j + n - 2])) {
            --qhat;
            rhat += v[n - 1];
            if (rhat >= kBase) break;
        }
        int64_t borrow = 0;
        for (size_t i = 0; i < n; ++i) {
            const int64_t product = qhat * v[i];
            int64_t t = static_cast<int64_t>(u[i + j]) - borrow - (product & (kBase - 1));
            borrow = (product >> kDigitBits) - (t >> kDigitBits);
            u[i + j] = static_cast<uint32_t>(t & (kBase - 1));
        }
        int64_t t = static_cast<int64_t>(u[j + n]) - borrow;
        u[j + n] = static_cast<uint32_t>(t & (kBase - 1));
        if (t < 0) {
            // The estimate was one too large: add the divisor back.
            int64_t carry = 0;
            for (size_t i = 0; i < n; ++i) {
                const int64_t sum = static_cast<int64_t>(u[i + j]) + v[i] + carry;
                u[i + j] = static_cast<uint32_t>(sum & (kBase - 1));
                carry = sum >> kDigitBits;
            }
            u[j + n] = static_cast<uint32_t>((u[j + n] + carry) & (kBase - 1));
        }
    }
    u.resize(n);
    r.ShiftRight(shift);
    r.TrimLeadingZeros();
    return r;
}

BigNum BigNum::ModPow(const BigNum& base, const BigNum& exponent, const BigNum& modulus) {
    BigNum result(1);
    if (modulus.IsZero()) return BigNum();
    BigNum b = Mod(base, modulus);
    BigNum e = exponent;
    e.TrimLeadingZeros();
    while (!e.IsZero()) {
        if (e.LowestBit()) result = Mod(Multiply(result, b), modulus);
        e.ShiftRight(1);
        e.TrimLeadingZeros();
        if (e.IsZero()) break;
        b = Mod(Multiply(b, b), modulus);
    }
    // x ^ 0 mod 1 is 0.
    return Mod(result, modulus);
}
