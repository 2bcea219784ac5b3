/*
 * Checks the text form of the registry purely in memory, with no device root and no reload. Values
 * are written to text and parsed back, and must compare equal to what went in. Damaged text must
 * be refused as a whole, with no partly filled result. Paths reduce to one spelling, which is what
 * lets differently written key headers meet in one key.
 */
#include "platform/registry/RegistryData.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(RegistryData, TextRoundTripKeepsEveryValue) {
    RegistryData data;
    data[L"Time"][L"ZoneRule"] = {RegistryType::String, L"CET-1CEST,M3.5.0,M10.5.0/3", 0};
    // Negative numbers travel as two's complement: 2^64 - 5400000 = 18446744073704151616, the
    // digits looked for in the text below.
    data[L"Time"][L"ClockOffsetMs"] = {RegistryType::Qword, {}, static_cast<uint64_t>(-5400000)};
    data[L"Device\\Sound"][L"Level"] = {RegistryType::Dword, {}, 4294967295u};
    data[L"Odd \"names\""][L"tab\there"] = {RegistryType::String, L"back\\slash \"quoted\"\nline\r\u00e9\u20ac", 0};
    data[L"Odd \"names\""][L"empty"] = {RegistryType::String, L"", 0};
    const std::string text = WriteRegistryText(data);
    const auto back = ParseRegistryText(text);
    ASSERT_TRUE(back.has_value()) << text;
    EXPECT_EQ(*back, data);
    // ClockOffsetMs follows the header directly although ZoneRule was added first, so values are
    // written in name order.
    EXPECT_NE(text.find("[\"Time\"]\n\"ClockOffsetMs\"=qword:18446744073704151616\n"), std::string::npos) << text;
}

TEST(RegistryData, ReadsCommentsCrlfAndNamesWithoutRegardToCase) {
    const auto data = ParseRegistryText(
        "; saved by the device\r\n\r\n[\"Time\\\\\\\\Zone\\\\\"]\r\n\"Rule\"=sz:\"UTC0\"\r\n[\"time\\\\zone\"]\n\"N\"=dword:7");
    ASSERT_TRUE(data.has_value());
    ASSERT_EQ(data->size(), 1u);
    const RegistryKey& key = data->at(L"TIME\\ZONE");
    EXPECT_EQ(key.at(L"rule").text, L"UTC0");
    EXPECT_EQ(key.at(L"n").number, 7u);
}

TEST(RegistryData, RefusesDamagedText) {
    const char* bad[] = {
        "\"Orphan\"=dword:1",                     // value before any key
        "[\"Time\"",                              // key not closed
        "[\"Time\"]x",
        "[\"\"]",                                 // empty path
        "[\"\\\\\"]",
        "[\"Time\"]\n\"A\"=dword:4294967296",     // over 32 bits
        "[\"Time\"]\n\"A\"=qword:18446744073709551616",
        "[\"Time\"]\n\"A\"=dword:-1",
        "[\"Time\"]\n\"A\"=dword:",
        "[\"Time\"]\n\"A\"=dword:1 ",
        "[\"Time\"]\n\"A\"=sz:\"open",
        "[\"Time\"]\n\"A\"=sz:\"x\"y",
        "[\"Time\"]\n\"A\"=sz:\"bad \\q escape\"",
        "[\"Time\"]\n\"A\"=sz:\"ends in \\",
        "[\"Time\"]\n\"A\"=binary:00",
        "[\"Time\"]\n\"\"=dword:1",                // empty name
        "[\"Time\"]\nA=dword:1",
        "[\"Time\"]\n\"A\"=sz:\"\xff\xfe\"",      // not UTF-8
    };
    for (const char* text : bad) EXPECT_FALSE(ParseRegistryText(text).has_value()) << text;
}

TEST(RegistryData, PathsAreNormalised) {
    // Leading, trailing and doubled separators all go.
    EXPECT_EQ(NormaliseRegistryPath(L"\\Time\\\\Zone\\"), L"Time\\Zone");
    // Nothing but separators leaves an empty path, which the parser refuses as a key.
    EXPECT_EQ(NormaliseRegistryPath(L"\\\\"), L"");
    EXPECT_EQ(NormaliseRegistryPath(L"A"), L"A");
}

}  // namespace
}  // namespace platform
