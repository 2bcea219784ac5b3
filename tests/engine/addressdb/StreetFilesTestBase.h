#pragma once
// A map folder on a temporary device root, with the archive file system set up (the list
// files are read through it).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/mapdb/shared/MapHelpers.h"
#include "foundation/errors/ErrorInfo.h"
#include "foundation/files/PagedDataFile.h"
#include "foundation/sfs/SfsArchiveMount.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "tests/support/LastErrorCode.h"
#include "tests/support/TempDeviceRoot.h"

class StreetFilesTestBase : public ::testing::Test {
protected:
    static inline const std::wstring kFolder = L"\\Card\\Maps\\Demo\\";

    void SetUp() override {
        SfsModuleInit::ResetForTesting();
        ClearThreadErrorInfo();
    }
    void TearDown() override { static_cast<void>(GetSharedArchiveMount()->UnmountAll()); }

    void Write(const std::wstring& name, const std::vector<uint8_t>& bytes) const {
        root_.WriteFile(kFolder + name, bytes);
    }
    // Writes the file and opens it as a list file.
    void OpenList(const std::wstring& name, const std::vector<uint8_t>& bytes, PagedDataFile& reader) const {
        Write(name, bytes);
        ASSERT_TRUE(reader.Open(kFolder + name));
    }
    static int LastCode() { return testsupport::LastErrorCode(); }

    SfsModuleInit sfs_;
    TempDeviceRoot root_;
};
