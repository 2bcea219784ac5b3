#include "foundation/crypto/BigNum.h"

#include <gtest/gtest.h>
#include <openssl/bn.h>

#include <memory>
#include <random>
#include <string>

#include "foundation/crypto/RsaKey.h"

namespace {

TEST(BigNumTest, HexRoundTrip) {
    const BigNum n = BigNum::FromHex("1abCD");
    EXPECT_EQ(n.DigitCount(), 2u);
    EXPECT_EQ(n.Digit(0), 0xABCD);
    EXPECT_EQ(n.Digit(1), 0x1);
    EXPECT_EQ(n.ToHex(), "1ABCD");
    EXPECT_EQ(BigNum::FromHex("0000000000ff").ToHex(), "FF");
    EXPECT_EQ(BigNum::FromHex("").ToHex(), "");
    EXPECT_EQ(BigNum::FromHex("0000").ToHex(), "");
}

TEST(BigNumTest, NonHexCharactersCountAsZero) {
    EXPECT_EQ(BigNum::FromHex("1x2G").ToHex(), "1020");
    EXPECT_EQ(BigNum::FromHex("zz").ToHex(), "");
}

TEST(BigNumTest, ArithmeticOnSmallValues) {
    EXPECT_EQ(BigNum::Multiply(BigNum::FromHex("FFFF"), BigNum::FromHex("FFFF")).ToHex(), "FFFE0001");
    EXPECT_EQ(BigNum::Mod(BigNum(100), BigNum(7)).ToHex(), "2");
    EXPECT_EQ(BigNum::Mod(BigNum(100), BigNum(100)).ToHex(), "");
    EXPECT_EQ(BigNum::Mod(BigNum(5), BigNum(100)).ToHex(), "5");
    EXPECT_EQ(BigNum::Mod(BigNum(5), BigNum()).ToHex(), "");
    EXPECT_EQ(BigNum::ModPow(BigNum(4), BigNum(13), BigNum(497)).ToHex(), "1BD");  // 445
    EXPECT_EQ(BigNum::ModPow(BigNum(4), BigNum(0), BigNum(497)).ToHex(), "1");
    EXPECT_EQ(BigNum::ModPow(BigNum(4), BigNum(0), BigNum(1)).ToHex(), "");
    BigNum borrow = BigNum::FromHex("100000000");
    borrow.Subtract(BigNum(1));
    EXPECT_EQ(borrow.ToHex(), "FFFFFFFF");
    BigNum shifted = BigNum::FromHex("1234");
    shifted.ShiftLeft(37);
    EXPECT_EQ(shifted.ToHex(), "2468000000000");
    shifted.ShiftRight(36);
    EXPECT_EQ(shifted.ToHex(), "2468");
}

struct BnFree {
    void operator()(BIGNUM* b) const { BN_free(b); }
};
using Bn = std::unique_ptr<BIGNUM, BnFree>;

std::string RandomHex(std::mt19937& rng, size_t digits) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string s;
    for (size_t i = 0; i < digits; ++i) s.push_back(kHex[rng() % 16]);
    return s;
}

std::string OpenSslModPow(const std::string& b, const std::string& e, const std::string& m) {
    BIGNUM* raw[4] = {nullptr, nullptr, nullptr, BN_new()};
    BN_hex2bn(&raw[0], b.c_str());
    BN_hex2bn(&raw[1], e.c_str());
    BN_hex2bn(&raw[2], m.c_str());
    Bn base(raw[0]), exp(raw[1]), mod(raw[2]), result(raw[3]);
    BN_CTX* ctx = BN_CTX_new();
    BN_mod_exp(result.get(), base.get(), exp.get(), mod.get(), ctx);
    BN_CTX_free(ctx);
    char* hex = BN_bn2hex(result.get());
    std::string out = hex;
    OPENSSL_free(hex);
    while (!out.empty() && out[0] == '0') out.erase(0, 1);  // ours has no leading zeros
    return out;
}

std::string OpenSslMod(const std::string& a, const std::string& m) {
    BIGNUM* raw[3] = {nullptr, nullptr, BN_new()};
    BN_hex2bn(&raw[0], a.c_str());
    BN_hex2bn(&raw[1], m.c_str());
    Bn x(raw[0]), mod(raw[1]), result(raw[2]);
    BN_CTX* ctx = BN_CTX_new();
    BN_mod(result.get(), x.get(), mod.get(), ctx);
    BN_CTX_free(ctx);
    char* hex = BN_bn2hex(result.get());
    std::string out = hex;
    OPENSSL_free(hex);
    while (!out.empty() && out[0] == '0') out.erase(0, 1);
    return out;
}

// Digits of all ones, a lone high bit and near-equal tops make the quotient estimate of the
// long division go wrong by one or two, which the correction steps must catch.
std::string PatternHex(std::mt19937& rng, size_t digits) {
    switch (rng() % 4) {
        case 0: return std::string(digits, 'F');
        case 1: return "8" + std::string(digits - 1, '0');
        case 2: return "7FFF" + RandomHex(rng, digits);
        default: return RandomHex(rng, digits);
    }
}

TEST(BigNumTest, ModMatchesOpenSsl) {
    std::mt19937 rng(17);
    for (int round = 0; round < 400; ++round) {
        std::string m = PatternHex(rng, 1 + rng() % 40);
        if (BigNum::FromHex(m).IsZero()) m += "3";
        const std::string a = PatternHex(rng, 1 + rng() % 90) + PatternHex(rng, 1 + rng() % 8);
        EXPECT_EQ(BigNum::Mod(BigNum::FromHex(a), BigNum::FromHex(m)).ToHex(), OpenSslMod(a, m)) << a << " mod " << m;
    }
}

TEST(BigNumTest, ModPowMatchesOpenSslOnRandomValues) {
    std::mt19937 rng(20261217);
    for (int round = 0; round < 60; ++round) {
        const size_t modDigits = 1 + rng() % 64;
        std::string m = RandomHex(rng, modDigits);
        if (BigNum::FromHex(m).IsZero()) m += "1";
        const std::string b = RandomHex(rng, 1 + rng() % 80);  // often larger than m
        const std::string e = RandomHex(rng, 1 + rng() % 40);
        const BigNum mine = BigNum::ModPow(BigNum::FromHex(b), BigNum::FromHex(e), BigNum::FromHex(m));
        EXPECT_EQ(mine.ToHex(), OpenSslModPow(b, e, m)) << b << " ^ " << e << " mod " << m;
    }
}

TEST(RsaKeyTest, ApplyNeedsValueBelowModulus) {
    RsaKey key{BigNum(3), BigNum(33)};
    BigNum equal(33);
    EXPECT_FALSE(key.Apply(equal));
    EXPECT_EQ(equal.ToHex(), "21");
    BigNum value(4);
    ASSERT_TRUE(key.Apply(value));
    EXPECT_EQ(value.ToHex(), "1F");  // 64 mod 33
}

TEST(RsaKeyTest, TransformBlockRoundTripsThroughATextbookKey) {
    // n = 61 * 53 = 3233, e = 17, d = 2753.
    const RsaKey pub{BigNum(17), BigNum(3233)};
    const RsaKey priv{BigNum(2753), BigNum(3233)};
    const uint8_t message[2] = {0x00, 0x41};
    uint8_t cipher[2], plain[2] = {0xEE, 0xEE};
    ASSERT_TRUE(RsaTransformBlock(message, pub, cipher, 2));
    EXPECT_EQ(cipher[0] << 8 | cipher[1], 2790);  // 65^17 mod 3233
    ASSERT_TRUE(RsaTransformBlock(cipher, priv, plain, 2));
    EXPECT_EQ(plain[0], 0x00);  // zero-filled on the left
    EXPECT_EQ(plain[1], 0x41);
    const uint8_t tooLarge[2] = {0xFF, 0xFF};
    EXPECT_FALSE(RsaTransformBlock(tooLarge, pub, cipher, 2));
}

}  // namespace
