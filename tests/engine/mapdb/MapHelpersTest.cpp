#include "engine/mapdb/shared/MapHelpers.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/errors/ErrorInfo.h"
#include "foundation/memory/MemAlloc.h"

namespace {

TEST(MapHelpersTest, AnsiToWideDup) {
    EXPECT_EQ(AnsiToWideDup(nullptr, nullptr), nullptr);
    const char text[] = "Stra\xDF" "e 12";
    wchar_t* whole = AnsiToWideDup(text, nullptr);
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(std::wstring(whole), L"Stra\u00DFe 12");
    MemFree(whole);
    wchar_t* part = AnsiToWideDup(text, text + 4);
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(std::wstring(part), L"Stra");
    MemFree(part);
}

TEST(MapHelpersTest, SharedArchiveMountIsOneObject) {
    auto& first = GetSharedArchiveMount();
    auto& second = GetSharedArchiveMount();
    ASSERT_TRUE(first);
    EXPECT_EQ(first.Get(), second.Get());
}

TEST(MapHelpersTest, ReportMapErrorRecordsUnderTheMapComponent) {
    ReportMapError(31, 1, L"no zones", L"detail", 977);
    const IErrorInfo* error = GetThreadErrorInfo();
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->GetComponent(), 11);
    EXPECT_EQ(error->GetCode(), 31);
    EXPECT_EQ(error->GetSeverity(), 1);
    EXPECT_STREQ(error->GetDescription(), L"no zones");
    EXPECT_STREQ(error->GetDetail(), L"detail");
    EXPECT_EQ(error->GetLine(), 977);
}

}  // namespace
