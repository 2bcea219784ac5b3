#pragma once
// What the traffic formatter and command tests share: a TMC manager over real manager
// entries (with their distances along the route), a picture cache that loads the sign
// files of a device folder and counts the loads, the sign-post colours in the application
// settings, and numbered texts ("T248") as the language.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/shell/CFormatter.h"
#include "engine/render/poipages/DynamicImageRegistry.h"
#include "engine/tmc/ITMCManager.h"
#include "engine/tmc/manager/TmcMessageEntry.h"
#include "tests/support/formatters/FakeStatusTmc.h"
#include "tests/support/formatters/FormatterKit.h"

namespace traffictest {

// The status-bar tests' manager (status, masks asked) with entries: a list holds those whose
// group meets the mask.
class FakeTrafficTmc : public testsupport::FakeStatusTmc, public TmcEntryOwner {
public:
    FakeTrafficTmc() { status = {3, 1}; }
    ~FakeTrafficTmc() override { link->Detach(); }

    // A new entry of the key in group 1 (on the route), avoid kind 0, country 0, road class 0,
    // with the texts "<key>:1" (headline) to "<key>:8".
    TmcMessageEntry& Add(int32_t key);
    void Remove(int32_t key);

    bool GetMessage(int32_t key, TmcMessageRef& out) override;
    int GetMessageMode() override { return messageMode; }
    TmcEntryIteratorPtr GetMessageList(int mask) override;
    void GetTunerInfo(int32_t& frequency, int32_t& quality, std::wstring& name, int32_t& piCode) override;
    int GetEntryPosition(int32_t key) override;

    // The entries' way back to this manager.
    std::shared_ptr<TmcEntryOwnerLink> link = std::make_shared<TmcEntryOwnerLink>(this);
    int messageMode = 1;
    bool noList = false;
    std::vector<TmcMessageRef> entries;
    std::map<int32_t, int> distances;  // metres; -1 (none) when missing
    int32_t frequency = 0;
    int32_t quality = 0;
    std::wstring station;
};

// The picture cache: a path that decodes is registered once, with IDs from 500 on; every
// path asked is recorded, and every file read counted.
class CountingImageCache : public DynamicImageRegistry {
public:
    int32_t GetDynamicImageID(const std::wstring& path) override;
    bool ReleaseDynamicImage(const std::wstring&) override { return false; }

    std::vector<std::wstring> asked;
    std::map<std::wstring, int> loads;
    std::map<std::wstring, int32_t> ids;

private:
    int32_t next_ = 500;
};

class TrafficTest : public testsupport::FormatterKitTest {
protected:
    static constexpr wchar_t kBasePath[] = L"\\Qelmo\\";

    void SetUp() override;
    void TearDown() override;

    // The application settings with this body; the store's base path is kBasePath.
    void LoadSettings(const std::string& applicationBody);
    // A sign picture of the normal (or US) folder that decodes, or one that does not.
    void WriteSign(const std::string& name, bool us = false, bool readable = true);
    static std::wstring SignPath(const std::wstring& name, bool us = false);

    quor::RefCntPtr<FakeTrafficTmc> tmc;
    CountingImageCache images;
};

}  // namespace traffictest
