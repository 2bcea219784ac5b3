#pragma once
// A device for the server configuration's tests: a temporary device root with a fresh
// registry, the program at "\Program\qelmo.exe", data sets whose paths report what a test
// chooses and record the locations handed to them, and writers of database folders, map
// archives and configuration files.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/mapdb/functionality/MapDataPaths.h"
#include "foundation/profile/Profile.h"
#include "foundation/profile/ProfileCache.h"
#include "navcore/config/MapDataSets.h"
#include "navcore/config/NavServerConfigImpl.h"
#include "platform/process/ProgramPath.h"
#include "platform/registry/Registry.h"
#include "tests/foundation/sfs/SfsTestFixture.h"

namespace navconfigtest {

inline const std::wstring kKovexIni = L"\\Windows\\Kovex.ini";

// The paths side of the data sets: what they report and what they were handed.
class FakeDataPaths final : public MapDataPaths {
public:
    FakeDataPaths() : MapDataPaths(L"", L"") {}
    const wchar_t* GetIniFile() override { return configFile.c_str(); }
    const wchar_t* GetMapPath() override { return defaultDirectory.c_str(); }
    bool SetMapPath(const wchar_t* path) override {
        handed.emplace_back(path);
        return true;
    }
    bool GetWriteBack() override { return saveLastLocation; }

    std::wstring configFile;
    std::wstring defaultDirectory;
    bool saveLastLocation = false;
    std::vector<std::wstring> handed;
};

class FakeDataSets final : public MapDataSets {
public:
    std::wstring GetPositioningText() override { return L""; }
    int32_t GetOpenValue() override { return 0; }
    MapDataPaths* GetMapDataPaths() override { return &paths; }

    FakeDataPaths paths;
};

class NavServerConfigFixture : public SfsFixture {
protected:
    NavServerConfigFixture() {
        EXPECT_TRUE(platform::ReloadRegistry());
        ProfileCache::Instance().Clear();
        platform::SetProgramDevicePath(L"\\Program\\qelmo.exe");
    }
    ~NavServerConfigFixture() override {
        platform::SetProgramDevicePath(L"");
        ProfileCache::Instance().Clear();
        // The registry file went with the device root; nothing of it reaches the next test.
        (void)platform::ReloadRegistry();
    }

    std::unique_ptr<NavServerConfigImpl> Make(NavServerConfigImpl::MapEnumerator enumerate = nullptr) {
        return std::make_unique<NavServerConfigImpl>(dataSets_, std::move(enumerate));
    }
    FakeDataPaths& Paths() { return sets_->paths; }

    // "kwa" with "b.rd" and "a.rd", "db", "maps" with "europe.lvl", "tmc"; "db" on request.
    void WriteDatabaseFolder(const std::wstring& folder, bool withDb = true) const {
        Write(folder + L"\\kwa\\b.rd", {1});
        Write(folder + L"\\kwa\\a.rd", {1});
        if (withDb) Write(folder + L"\\db\\streets.dat", {1});
        Write(folder + L"\\maps\\europe.lvl", {1});
        Write(folder + L"\\tmc\\events.dat", {1});
    }
    void WriteArchive(const std::wstring& path) const {
        Write(path, SfsArchiveWriter().AddFile("x.dat", "x").Build());
    }
    void WriteText(const std::wstring& path, const std::string& text) const {
        Write(path, std::vector<uint8_t>(text.begin(), text.end()));
    }
    static std::wstring IniValue(const std::wstring& file, const wchar_t* section, const wchar_t* key) {
        std::wstring value;
        ProfileGetString(value, section, key, file, L"<none>");
        return value;
    }

    FakeDataSets* sets_ = new FakeDataSets();
    IDatasetsPtr dataSets_{sets_};
};

}  // namespace navconfigtest
