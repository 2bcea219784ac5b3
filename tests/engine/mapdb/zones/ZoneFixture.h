/*
 * SetUp clears the module state and the captured debug lines, both of which outlive a single test,
 * so a line found by DebugLineSeen comes from the running test. The three paths share one folder
 * because ZoneRouting gets the map path and finds the zone files beside it.
 */
#pragma once
// A device root with an archive file system, into which tests write zone files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/sfs/SfsModuleInit.h"
#include "platform/debug/DebugOutput.h"
#include "tests/support/TempDeviceRoot.h"
#include "tests/support/writers/ZoneFilesWriter.h"

class ZoneFixture : public ::testing::Test {
protected:
    static constexpr const wchar_t* kMapPath = L"\\Maps\\Zoned\\map.rtg";
    static constexpr const wchar_t* kZoneDefPath = L"\\Maps\\Zoned\\zonedef.zdf";
    static constexpr const wchar_t* kArsPath = L"\\Maps\\Zoned\\2.ars";

    void SetUp() override {
        SfsModuleInit::ResetForTesting();
        platform::ClearDebugOutput();
    }
    // Compares whole lines, so expected texts must include the blank that several messages end
    // with.
    bool DebugLineSeen(const std::wstring& line) const {
        for (const std::wstring& seen : platform::DebugOutputLines())
            if (seen == line) return true;
        return false;
    }

    SfsModuleInit sfs_;
    TempDeviceRoot root_;
};
