#pragma once
// A map folder on a temporary device root with the archive file system set up, where the
// name index tests lay out their files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/mapdb/shared/MapHelpers.h"
#include "foundation/errors/ErrorInfo.h"
#include "foundation/sfs/SfsArchiveMount.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "tests/support/LastErrorCode.h"
#include "tests/support/writers/NameIndexWriter.h"
#include "tests/support/TempDeviceRoot.h"

class NameIndexTestBase : public ::testing::Test {
protected:
    static inline const std::wstring kFolder = L"\\Card\\Maps\\Demo\\";
    static inline const std::wstring kBase = kFolder + L"Cities";

    void SetUp() override {
        SfsModuleInit::ResetForTesting();
        ClearThreadErrorInfo();
    }
    void TearDown() override { static_cast<void>(GetSharedArchiveMount()->UnmountAll()); }

    void WriteFiles(const testsupport::NameIndexFiles& files, const std::wstring& base = kBase) const {
        for (const auto& [ending, bytes] : files.ByEnding()) root_.WriteFile(base + ending, bytes);
    }
    static int LastCode() { return testsupport::LastErrorCode(); }

    SfsModuleInit sfs_;
    TempDeviceRoot root_;
};

// Records named by the given strings, with attributes spread over a few values.
inline std::vector<testsupport::NameIndexRecord> RecordsNamed(const std::vector<std::string>& names) {
    std::vector<testsupport::NameIndexRecord> out;
    for (size_t i = 0; i < names.size(); ++i) {
        testsupport::NameIndexRecord r;
        r.name = names[i];
        r.first = static_cast<uint8_t>(1 + i % 3);
        r.second = static_cast<uint8_t>(10 + i % 2);
        r.third = static_cast<uint8_t>(i % 4);
        r.value = static_cast<uint32_t>(1000 + i);
        out.push_back(r);
    }
    return out;
}

// n generated names over a small alphabet ("A0", "B1", ... "AB12").
inline std::vector<testsupport::NameIndexRecord> GeneratedRecords(size_t n) {
    std::vector<std::string> names;
    for (size_t i = 0; i < n; ++i) {
        std::string s(1, static_cast<char>('A' + i % 5));
        if (i % 7 == 0) s.push_back(static_cast<char>('A' + i % 3));
        s += std::to_string(i % 50);
        names.push_back(s);
    }
    return RecordsNamed(names);
}
