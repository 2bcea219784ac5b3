#include "foundation/crypto/Sha1.h"

#include <gtest/gtest.h>
#include <openssl/sha.h>

#include <random>
#include <string>
#include <vector>

#include "foundation/encoding/HexText.h"

namespace {

std::string Digest(const std::string& text) {
    Sha1 sha;
    EXPECT_TRUE(sha.Update(text.data(), static_cast<int64_t>(text.size())));
    uint8_t d[20];
    EXPECT_TRUE(sha.Final(d));
    return BytesToHex(d, 20);
}

TEST(Sha1Test, PublishedVectors) {
    EXPECT_EQ(Digest("abc"), "A9993E364706816ABA3E25717850C26C9CD0D89D");
    EXPECT_EQ(Digest(""), "DA39A3EE5E6B4B0D3255BFEF95601890AFD80709");
    EXPECT_EQ(Digest("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
              "84983E441C3BD26EBAAE4AA1F95129E5E54670F1");
    EXPECT_EQ(Digest(std::string(1000000, 'a')), "34AA973CD4C4DAA4F61EEB2BDBAD27316534016F");
}

TEST(Sha1Test, PiecewiseUpdatesMatchOpenSsl) {
    std::mt19937 rng(7);
    for (size_t size : {1u, 55u, 56u, 63u, 64u, 65u, 119u, 120u, 1000u, 4097u}) {
        std::vector<uint8_t> data(size);
        for (auto& b : data) b = static_cast<uint8_t>(rng());
        uint8_t expected[20];
        SHA1(data.data(), data.size(), expected);
        Sha1 sha;
        for (size_t at = 0; at < size;) {
            const size_t n = std::min<size_t>(size - at, 1 + rng() % 70);
            ASSERT_TRUE(sha.Update(data.data() + at, static_cast<int64_t>(n)));
            at += n;
        }
        uint8_t d[20];
        ASSERT_TRUE(sha.Final(d));
        EXPECT_EQ(BytesToHex(d, 20), BytesToHex(expected, 20)) << size;
    }
}

TEST(Sha1Test, RejectsBadArgumentsAndWipesAfterFinal) {
    Sha1 sha;
    EXPECT_FALSE(sha.Update(nullptr, 3));
    EXPECT_FALSE(sha.Update("abc", -1));
    EXPECT_TRUE(sha.Update("abc", 0));
    EXPECT_FALSE(sha.Final(nullptr));
    EXPECT_TRUE(sha.Update("abc", 3));
    uint8_t first[20], second[20];
    ASSERT_TRUE(sha.Final(first));
    EXPECT_EQ(BytesToHex(first, 20), "A9993E364706816ABA3E25717850C26C9CD0D89D");
    // Not reinitialised: a second Final over the wiped context is not the empty digest.
    ASSERT_TRUE(sha.Final(second));
    EXPECT_NE(BytesToHex(second, 20), "DA39A3EE5E6B4B0D3255BFEF95601890AFD80709");
}

}  // namespace
