#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <iterator>
#include <bit>
#include <cstring>
#include <string>
#include <vector>

#include "foundation/crypto/Blowfish.h"
#include "foundation/crypto/Sha1.h"
#include "foundation/profile/Profile.h"
#include "tests/navcore/logbook/ErrorLines.h"
#include "navcore/logbook/IdentificationCode.h"
#include "navcore/logbook/LogbookRecord.h"
#include "navcore/logbook/RecordSignatureKey.h"
#include "navcore/logbook/SignedRecordFile.h"
#include "platform/files/File.h"
#include "tests/navcore/logbook/SignedRecordVerifier.h"
#include "tests/support/SourceTree.h"
#include "tests/support/TempDeviceRoot.h"

namespace {

using logbooktest::VerifySignedFile;

// The record table written out field by field, independent of the builder.
class TableWriter {
public:
    TableWriter& U8(uint8_t v) { return Raw(&v, 1); }
    TableWriter& I32(int32_t v) { return Le(static_cast<uint32_t>(v)); }
    TableWriter& U32(uint32_t v) { return Le(v); }
    TableWriter& F32(float v) { return Le(std::bit_cast<uint32_t>(v)); }
    TableWriter& Text(const std::u16string& text) {
        const auto bytes = static_cast<uint16_t>(text.size() * 2);
        U8(static_cast<uint8_t>(bytes));
        U8(static_cast<uint8_t>(bytes >> 8));
        for (char16_t c : text) {
            U8(static_cast<uint8_t>(c));
            U8(static_cast<uint8_t>(c >> 8));
        }
        return *this;
    }
    TableWriter& Raw(const void* data, size_t count) {
        const auto* p = static_cast<const uint8_t*>(data);
        bytes_.insert(bytes_.end(), p, p + count);
        return *this;
    }
    std::vector<uint8_t> Padded() const {
        std::vector<uint8_t> out = bytes_;
        while (out.size() % 8 != 0) out.push_back(0);
        return out;
    }
    size_t Size() const { return bytes_.size(); }

private:
    TableWriter& Le(uint32_t v) {
        for (int i = 0; i < 4; ++i) U8(static_cast<uint8_t>(v >> (8 * i)));
        return *this;
    }
    std::vector<uint8_t> bytes_;
};

LogbookRecordValues SampleValues() {
    LogbookRecordValues v;
    v.kind = LogbookRecordValues::kIntermediate;
    v.comment = L"Kunde \u0142";
    v.mileage = 12345;
    v.category = 7;
    v.city = L"Berlin";
    v.street = L"Hauptstra\u00dfe";
    v.timeStamp = 1767225600;
    v.sectionSeconds = 90000;
    v.tripSeconds = 93600;
    v.sectionDistance = 12.5f;
    v.totalDistance = 40.25f;
    v.averageSpeed = 50.0f;
    v.maximumSpeed = 88.0f;
    v.longitude = 13.40495f;
    v.latitude = 52.52001f;
    v.usesMiles = true;
    v.identification = {1, 2, 3, 4, 5, 6, 7};
    return v;
}

TEST(LogbookRecordTest, FieldsFollowTheTableWithZeroPadding) {
    const LogbookRecordValues v = SampleValues();
    TableWriter expected;
    expected.U8(1).Text(u"Kunde \u0142").I32(12345).Text(u"7").Text(u"Berlin").Text(u"Hauptstra\u00dfe");
    expected.U32(1767225600).I32(90000).I32(93600);
    expected.F32(12.5f).F32(40.25f).F32(50.0f).F32(88.0f).F32(13.40495f).F32(52.52001f);
    expected.U8(1).Raw(v.identification.data(), 7);
    std::vector<uint8_t> record;
    ASSERT_TRUE(BuildLogbookRecord(v, record));
    EXPECT_EQ(record, expected.Padded());
    EXPECT_NE(expected.Size() % 8, 0u);  // padding was needed and counted

    LogbookRecordValues end = v;
    end.kind = LogbookRecordValues::kEnd;
    end.category = -1;
    ASSERT_TRUE(BuildLogbookRecord(end, record));
    EXPECT_EQ(record[0], 255);
    const size_t categoryAt = 1 + 2 + v.comment.size() * 2 + 4;
    EXPECT_EQ(std::vector<uint8_t>(record.begin() + categoryAt, record.begin() + categoryAt + 6),
              (std::vector<uint8_t>{4, 0, '-', 0, '1', 0}));
}

TEST(LogbookRecordTest, TextsAndRecordsBeyondSixteenBitsAreRefused) {
    std::vector<uint8_t> record{1};
    LogbookRecordValues v = SampleValues();
    v.city.assign(32768, L'x');  // 65536 bytes
    EXPECT_FALSE(BuildLogbookRecord(v, record));
    EXPECT_TRUE(record.empty());
    v.city.assign(20000, L'x');
    v.street.assign(20000, L'y');  // each fits, the record does not
    EXPECT_FALSE(BuildLogbookRecord(v, record));
}

TEST(SignedRecordTest, DigestAndCipherAgreeWithOpenSsl) {
    std::vector<uint8_t> data(1000);
    for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>(i * 7 + 3);
    uint8_t digest[Sha1::kDigestSize];
    Sha1 sha;
    ASSERT_TRUE(sha.Update(data.data(), static_cast<int64_t>(data.size())));
    ASSERT_TRUE(sha.Final(digest));
    EXPECT_EQ(std::vector<uint8_t>(digest, digest + 20), logbooktest::OpenSslSha1(data));

    Blowfish cipher;
    cipher.SetKey(digest, 8, nullptr);
    std::vector<uint8_t> ours = data;
    cipher.Encrypt(ours.data(), ours.size(), Blowfish::kEcb);
    EXPECT_EQ(ours, logbooktest::OpenSslBlowfishEcb(data, digest, true));
}

class SignedFileTest : public ::testing::Test {
protected:
    // Builds, signs and appends one record; the plain record is kept for comparing.
    bool Append(const std::wstring& path, const LogbookRecordValues& v, const SignedFileWrite& write = {}) {
        std::vector<uint8_t> record;
        if (!BuildLogbookRecord(v, record)) return false;
        plain_.push_back(record);
        return SignAndAppendRecord(path, record.data(), record.size(), RecordSignatureKey::Default(), write);
    }

    TempDeviceRoot root_;
    std::vector<std::vector<uint8_t>> plain_;
};

TEST_F(SignedFileTest, VerifierRecoversEveryRecordAndSeesAChangedByte) {
    const std::wstring path = L"\\Signed.dat";
    LogbookRecordValues v = SampleValues();
    for (int i = 0; i < 3; ++i) {
        v.comment = std::wstring(static_cast<size_t>(i), L'c');  // lengths differ: padding 7, 5, 3
        ASSERT_TRUE(Append(path, v));
    }
    std::vector<uint8_t> file = root_.ReadFile(path);
    logbooktest::VerifiedFile read = VerifySignedFile(file, logbooktest::kDefaultInverse);
    ASSERT_TRUE(read.ok);
    ASSERT_EQ(read.entries.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(read.entries[i].valid) << i;
        EXPECT_EQ(read.entries[i].record, plain_[i]) << i;
    }
    EXPECT_FALSE(platform::FileExists(L"\\Signed.bak"));

    file[12 + 20] ^= 0x01;  // inside the first enciphered record
    read = VerifySignedFile(file, logbooktest::kDefaultInverse);
    ASSERT_EQ(read.entries.size(), 3u);
    EXPECT_FALSE(read.entries[0].valid);
    EXPECT_TRUE(read.entries[1].valid);
}

TEST_F(SignedFileTest, AWholeBlockRecordIsSignedWithoutPadding) {
    std::vector<uint8_t> record(16, 0x5A);
    const std::vector<uint8_t> original = record;
    ASSERT_TRUE(SignAndAppendRecord(L"\\Block.dat", record.data(), record.size(), RecordSignatureKey::Default()));
    const std::vector<uint8_t> file = root_.ReadFile(L"\\Block.dat");
    EXPECT_EQ(file.size(), 12u + 16u);
    const logbooktest::VerifiedFile read = VerifySignedFile(file, logbooktest::kDefaultInverse);
    ASSERT_EQ(read.entries.size(), 1u);
    EXPECT_TRUE(read.entries[0].valid);
    EXPECT_EQ(read.entries[0].record, original);
}

TEST_F(SignedFileTest, RefusedInputsWriteNothing) {
    std::vector<uint8_t> record(16, 1);
    const RsaKey key = RecordSignatureKey::Default();
    EXPECT_FALSE(SignAndAppendRecord(L"", record.data(), 16, key));
    EXPECT_FALSE(SignAndAppendRecord(L"\\R.dat", nullptr, 16, key));
    EXPECT_FALSE(SignAndAppendRecord(L"\\R.dat", record.data(), 0, key));
    EXPECT_FALSE(SignAndAppendRecord(L"\\R.dat", record.data(), 12, key));  // not whole blocks
    // A modulus below every block value: the signature cannot be made.
    const RsaKey small{BigNum::FromHex("010001"), BigNum::FromHex("0100")};
    EXPECT_FALSE(SignAndAppendRecord(L"\\R.dat", record.data(), 16, small));
    EXPECT_FALSE(platform::FileExists(L"\\R.dat"));
}

TEST_F(SignedFileTest, BackupNames) {
    EXPECT_EQ(SignedRecordBackupPath(L"\\Log\\trips.sig"), L"\\Log\\trips.bak");
    EXPECT_EQ(SignedRecordBackupPath(L"\\Log\\trips"), L"\\Log\\trips.bak");
}

TEST_F(SignedFileTest, AnInterruptedAppendIsUndoneByTheNext) {
    const std::wstring path = L"\\Log\\trips";  // no extension: the backup is path + ".bak"
    const std::wstring backup = L"\\Log\\trips.bak";
    root_.MakeDirectory(L"\\Log");
    LogbookRecordValues v = SampleValues();
    ASSERT_TRUE(Append(path, v));
    const std::vector<uint8_t> afterFirst = root_.ReadFile(path);

    // The signature goes out, the record does not.
    int calls = 0;
    const SignedFileWrite failSecond = [&calls](platform::File& file, const uint8_t* bytes, size_t count) {
        if (++calls == 2) return false;
        uint32_t written = 0;
        return file.Write(bytes, static_cast<uint32_t>(count), &written) && written == count;
    };
    EXPECT_FALSE(Append(path, v, failSecond));
    EXPECT_TRUE(platform::FileExists(backup));
    EXPECT_EQ(root_.ReadFile(path).size(), afterFirst.size() + 12);  // the partial entry

    plain_.pop_back();
    ASSERT_TRUE(Append(path, v));
    EXPECT_FALSE(platform::FileExists(backup));
    const logbooktest::VerifiedFile read = VerifySignedFile(root_.ReadFile(path), logbooktest::kDefaultInverse);
    ASSERT_TRUE(read.ok);
    ASSERT_EQ(read.entries.size(), 2u);
    EXPECT_TRUE(read.entries[0].valid && read.entries[1].valid);
}

TEST_F(SignedFileTest, ALeftoverBackupReplacesTheFileFirst) {
    const std::wstring path = L"\\Trips.sig";
    LogbookRecordValues v = SampleValues();
    ASSERT_TRUE(Append(path, v));
    const std::vector<uint8_t> good = root_.ReadFile(path);
    root_.WriteFile(L"\\Trips.bak", good);
    std::vector<uint8_t> damaged = good;
    damaged.resize(good.size() + 5, 0xEE);  // a torn entry after it
    root_.WriteFile(path, damaged);

    ASSERT_TRUE(Append(path, v));
    const std::vector<uint8_t> file = root_.ReadFile(path);
    EXPECT_TRUE(std::equal(good.begin(), good.end(), file.begin()));
    const logbooktest::VerifiedFile read = VerifySignedFile(file, logbooktest::kDefaultInverse);
    ASSERT_TRUE(read.ok);
    EXPECT_EQ(read.entries.size(), 2u);
    EXPECT_FALSE(platform::FileExists(L"\\Trips.bak"));
}

TEST(IdentificationCodeTest, DecodesThirteenSymbolsAndRefusesShortCodes) {
    std::array<uint8_t, 8> id{};
    ASSERT_TRUE(DecodeIdentificationCode("0123456789ABC", id));
    // 40 bits of symbols 0-7, then symbols 8-12 and three zeros: 0x00443214C7, 0x4254B6.
    EXPECT_EQ(id, (std::array<uint8_t, 8>{0x00, 0x44, 0x32, 0x14, 0xC7, 0x42, 0x54, 0xB6}));
    std::array<uint8_t, 8> same{};
    ASSERT_TRUE(DecodeIdentificationCode("0123456789ABCZZZ", same));  // only 13 are read
    EXPECT_EQ(same, id);

    std::array<uint8_t, 8> kept{9, 9, 9, 9, 9, 9, 9, 9};
    EXPECT_FALSE(DecodeIdentificationCode("0123456789AB", kept));
    EXPECT_FALSE(DecodeIdentificationCode(nullptr, kept));
    EXPECT_EQ(kept, (std::array<uint8_t, 8>{9, 9, 9, 9, 9, 9, 9, 9}));
}

struct KeyCase {
    const char* name;
    const char* ini;  // empty: no file
    const char* inverse;
    const char* modulus;
    size_t errors;
};

class SignatureKeySettingTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(SignatureKeySettingTest, SignsWithThePairTheSettingGives) {
    const KeyCase& c = GetParam();
    TempDeviceRoot root;
    const std::wstring ini = std::wstring(L"\\Key_") + std::wstring(c.name, c.name + std::strlen(c.name)) + L".ini";
    if (*c.ini != '\0') root.WriteFile(ini, std::string(c.ini));
    logbooktest::ErrorLines errors;
    const RsaKey key = RecordSignatureKey::Load(ini);
    EXPECT_EQ(errors.lines.size(), c.errors);

    std::vector<uint8_t> record(24, 0x33);
    ASSERT_TRUE(SignAndAppendRecord(L"\\K.dat", record.data(), record.size(), key));
    const std::vector<uint8_t> file = root.ReadFile(L"\\K.dat");
    const logbooktest::VerifiedFile read = VerifySignedFile(file, c.inverse, c.modulus);
    ASSERT_EQ(read.entries.size(), 1u);
    EXPECT_TRUE(read.entries[0].valid);
    if (c.modulus == logbooktest::kDefaultModulus) {
        std::vector<uint8_t> again(24, 0x33);
        uint8_t signature[12];
        ASSERT_TRUE(SignRecord(again.data(), again.size(), signature, RecordSignatureKey::Default()));
        EXPECT_EQ(std::vector<uint8_t>(file.begin(), file.begin() + 12), std::vector<uint8_t>(signature, signature + 12));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SignatureKeySettingTest,
    ::testing::Values(
        KeyCase{"NoFile", "", logbooktest::kDefaultInverse, logbooktest::kDefaultModulus, 0},
        KeyCase{"NoKeys", "[Logbook]\r\nOther=1\r\n", logbooktest::kDefaultInverse, logbooktest::kDefaultModulus, 0},
        KeyCase{"OtherPair",
                "[Logbook]\r\nSignatureExponent=000000010001\r\nSignatureModulus=BFE864DF710945CD4A23CD51\r\n",
                logbooktest::kOtherInverse, logbooktest::kOtherModulus, 0},
        KeyCase{"ShortModulus",
                "[Logbook]\r\nSignatureExponent=000000010001\r\nSignatureModulus=BFE864DF710945CD4A23CD5\r\n",
                logbooktest::kDefaultInverse, logbooktest::kDefaultModulus, 1},
        KeyCase{"NotHex", "[Logbook]\r\nSignatureExponent=00000001000G\r\n", logbooktest::kDefaultInverse,
                logbooktest::kDefaultModulus, 1}),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

TEST(SignatureKeyDemoTest, TheDemoConfigurationWritesTheBuiltInPairOut) {
    TempDeviceRoot root;
    std::ifstream in(testsupport::SourceFile("data/ini/RariDid.ini"), std::ios::binary);
    ASSERT_TRUE(in);
    root.WriteFile(L"\\Qelmo\\RariDid.ini",
                   std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
    logbooktest::ErrorLines errors;
    const RsaKey key = RecordSignatureKey::Load(L"\\Qelmo\\RariDid.ini");
    const RsaKey builtIn = RecordSignatureKey::Default();
    EXPECT_TRUE(errors.lines.empty());
    EXPECT_TRUE(key.exponent == builtIn.exponent && key.modulus == builtIn.modulus);
    std::wstring modulus;
    ProfileGetString(modulus, L"Logbook", L"SignatureModulus", L"\\Qelmo\\RariDid.ini", L"");
    EXPECT_EQ(modulus, L"BD4E4C3B1E332764BCB66E97");
}

}  // namespace
