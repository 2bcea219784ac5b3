#include "foundation/crypto/Blowfish.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/encoding/HexText.h"

namespace {

std::vector<uint8_t> Bytes(const std::string& hex) {
    std::vector<uint8_t> out(hex.size() / 2);
    EXPECT_TRUE(HexToBytes(hex.data(), hex.size(), out.data(), out.size()));
    return out;
}

TEST(BlowfishTest, PublishedEcbVectors) {
    const struct {
        const char* key;
        const char* plain;
        const char* cipher;
    } cases[] = {
        {"0000000000000000", "0000000000000000", "4EF997456198DD78"},
        {"FFFFFFFFFFFFFFFF", "FFFFFFFFFFFFFFFF", "51866FD5B85ECB8A"},
        {"3000000000000000", "1000000000000001", "7D856F9A613063F2"},
        {"0123456789ABCDEF", "1111111111111111", "61F9C3802281B096"},
        {"FEDCBA9876543210", "0123456789ABCDEF", "0ACEAB0FC6A0A28D"},
    };
    for (const auto& c : cases) {
        Blowfish bf;
        const auto key = Bytes(c.key);
        bf.SetKey(key.data(), key.size(), nullptr);
        auto data = Bytes(c.plain);
        bf.Encrypt(data.data(), data.size(), Blowfish::kEcb);
        EXPECT_EQ(BytesToHex(data.data(), data.size()), c.cipher) << c.key;
    }
}

class BlowfishModeTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto key = Bytes("0123456789ABCDEFF0E1D2C3B4A59687");
        const auto iv = Bytes("FEDCBA9876543210");
        bf.SetKey(key.data(), key.size(), iv.data());
        const std::string text = "7654321 Now is the time for ";
        data.assign(text.begin(), text.end());
        data.push_back(0);
    }
    Blowfish bf;
    std::vector<uint8_t> data;  // 29 bytes
};

TEST_F(BlowfishModeTest, CbcVector) {
    data.resize(32, 0);
    bf.Encrypt(data.data(), data.size(), Blowfish::kCbc);
    EXPECT_EQ(BytesToHex(data.data(), data.size()), "6B77B4D63006DEE605B156E27403979358DEB9E7154616D959F1652BD5FF92CC");
}

TEST_F(BlowfishModeTest, CfbVectorOverWholeBlocksAndTailUnchanged) {
    bf.Encrypt(data.data(), data.size(), Blowfish::kCfb);
    EXPECT_EQ(BytesToHex(data.data(), 24), "E73214A2822139CAF26ECF6D2EB9E76E3DA3DE04D1517200");
    EXPECT_EQ(std::string(data.begin() + 24, data.end()), std::string("for \0", 5));
}

TEST_F(BlowfishModeTest, UnknownModeIsEcbAndShortTailStays) {
    std::vector<uint8_t> twelve(data.begin(), data.begin() + 12);
    std::vector<uint8_t> ecb = twelve;
    bf.Encrypt(twelve.data(), twelve.size(), 7);
    bf.Encrypt(ecb.data(), ecb.size(), Blowfish::kEcb);
    EXPECT_EQ(twelve, ecb);
    EXPECT_NE(std::vector<uint8_t>(twelve.begin(), twelve.begin() + 8), std::vector<uint8_t>(data.begin(), data.begin() + 8));
    EXPECT_EQ(std::vector<uint8_t>(twelve.begin() + 8, twelve.end()), std::vector<uint8_t>(data.begin() + 8, data.begin() + 12));
}

TEST(BlowfishTest, KeysBeyondFiftySixBytesAreCut) {
    std::vector<uint8_t> key56(56), key72(72);
    for (size_t i = 0; i < key72.size(); ++i) key72[i] = static_cast<uint8_t>(i * 7 + 1);
    std::copy(key72.begin(), key72.begin() + 56, key56.begin());
    Blowfish a, b;
    a.SetKey(key56.data(), key56.size(), nullptr);
    b.SetKey(key72.data(), key72.size(), nullptr);
    uint32_t l1 = 1, r1 = 2, l2 = 1, r2 = 2;
    a.EncryptBlock(l1, r1);
    b.EncryptBlock(l2, r2);
    EXPECT_EQ(l1, l2);
    EXPECT_EQ(r1, r2);
}

}  // namespace
