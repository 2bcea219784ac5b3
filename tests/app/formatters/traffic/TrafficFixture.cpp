/*
 * Provides the fakes and the set-up the traffic tests share: a TMC manager serving real message
 * entries from a vector, and a picture cache that counts its file reads. SetUp installs both
 * behind the program's global access points, so formatters and commands reach them while the test
 * changes them through the fixture's members. TearDown removes the overrides in reverse order
 * before the base fixture ends.
 */
#include "tests/app/formatters/traffic/TrafficFixture.h"

#include <algorithm>

#include "app/formatters/status/CoreComponents.h"
#include "app/formatters/text/UnitSettings.h"
#include "app/shell/map/MapPictureCache.h"
#include "engine/tmc/manager/TmcEntrySnapshotIterator.h"
#include "foundation/gfx/GUIBitmapPair.h"
#include "tests/support/SettingsDocuments.h"
#include "tests/support/writers/ImageWriters.h"
#include "tests/support/writers/LanguageFileWriter.h"

namespace traffictest {

namespace {

std::vector<uint8_t> TrafficSignPng() {
    imagetest::PngPicture picture;
    picture.width = 4;
    picture.height = 4;
    picture.rows.assign(4 * 4 * 3, 0x40);
    return imagetest::EncodePng(picture);
}

}  // namespace

TmcMessageEntry& FakeTrafficTmc::Add(int32_t key) {
    auto* entry = new TmcMessageEntry();
    entry->key = key;
    entry->group = TmcMessageEntry::kGroupOnRoute;
    entry->kind = 0;
    entry->value = 0;
    // The entry holds the shared link, not the manager. The manager's destructor detaches the
    // link, so an entry that is still referenced afterwards keeps no way to a dead manager.
    entry->owner = link;
    const std::wstring prefix = std::to_wstring(key) + L":";
    entry->headline = prefix + L"1";
    // For key 7 the headline is "7:1" and texts[0] is "7:2", hence the offset of 2.
    for (size_t i = 0; i < entry->texts.size(); ++i) entry->texts[i] = prefix + std::to_wstring(i + 2);
    entries.emplace_back(entry);
    // The entry lives on the heap, so the reference survives later Add calls that grow the vector;
    // it ends with the last reference to the entry.
    return *entry;
}

void FakeTrafficTmc::Remove(int32_t key) {
    std::erase_if(entries, [key](const TmcMessageRef& entry) { return entry->GetId() == key; });
}

bool FakeTrafficTmc::GetMessage(int32_t key, TmcMessageRef& out) {
    // Cleared first, so an unknown key gives null and false. With duplicate keys the entry added
    // last wins, since the loop runs to the end.
    out = nullptr;
    for (const TmcMessageRef& entry : entries) {
        if (entry->GetId() == key) out = entry;
    }
    return static_cast<bool>(out);
}

TmcEntryIteratorPtr FakeTrafficTmc::GetMessageList(int mask) {
    // Recorded before the noList check, so a request that gets no list is still seen by the test.
    masks.push_back(mask);
    if (noList) return nullptr;
    std::vector<TmcMessageRef> listed;
    for (const TmcMessageRef& entry : entries) {
        // One common bit is enough: mask 6 lists groups 2 and 4. The cast relies on the list
        // holding nothing but TmcMessageEntry objects, as Add ensures.
        if ((static_cast<const TmcMessageEntry&>(*entry).group & mask) != 0) listed.push_back(entry);
    }
    return TmcEntryIteratorPtr(new TmcEntrySnapshotIterator(std::move(listed)));
}

void FakeTrafficTmc::GetTunerInfo(int32_t& frequencyOut, int32_t& qualityOut, std::wstring& name, int32_t& piCode) {
    frequencyOut = frequency;
    qualityOut = quality;
    name = station;
    piCode = 0x1234;
}

int FakeTrafficTmc::GetEntryPosition(int32_t key) {
    const auto found = distances.find(key);
    return found == distances.end() ? -1 : found->second;
}

int32_t CountingImageCache::GetDynamicImageID(const std::wstring& path) {
    asked.push_back(path);
    if (const auto found = ids.find(path); found != ids.end()) return found->second;
    // Counted before the load, so unreadable files count too. A failure is not kept in ids: asking
    // twice for a bad file counts 2 loads, for a good one 1.
    ++loads[path];
    if (MapPictureCache::LoadPicture(path) == nullptr) return 0;
    ids[path] = next_;
    return next_++;
}

void TrafficTest::SetUp() {
    FormatterKitTest::SetUp();
    LoadLanguage(testsupport::LanguageFileWriter().NumberedLines("T", 1000));
    tmc = quor::RefCntPtr<FakeTrafficTmc>(new FakeTrafficTmc());
    OverrideTmcManagerForTesting(quor::MakeIntfPtr<ITMCManager>(tmc));
    OverrideUnitSettingsForTesting(UnitSettings{});
    DynamicImageRegistry::SetInstance(&images);
    LoadSettings("");
}

void TrafficTest::TearDown() {
    DynamicImageRegistry::SetInstance(nullptr);
    OverrideUnitSettingsForTesting(std::nullopt);
    OverrideTmcManagerForTesting(std::nullopt);
    tmc = nullptr;
    FormatterKitTest::TearDown();
}

void TrafficTest::LoadSettings(const std::string& applicationBody) {
    SettingsDocumentBodies bodies;
    bodies.application = applicationBody;
    WriteSettingsDocuments(device, L"\\Qelmo\\Settings", bodies);
    // The documents have to be on the device and the base path set before Load runs.
    store->SetBasePath(kBasePath);
    ASSERT_EQ(store->Load(), SettingsStore::kLoadOk);
}

// Spells the path with forward slashes where WriteSign uses backslashes. The picture cache
// compares paths as plain strings, so the two spellings would be different keys.
std::wstring TrafficTest::SignPath(const std::wstring& name, bool us) {
    return std::wstring(kBasePath) + (us ? L"tmc/Signs/us/" : L"tmc/Signs/") + name;
}

void TrafficTest::WriteSign(const std::string& name, bool us, bool readable) {
    // The name is widened character by character, which suits plain ASCII names.
    const std::wstring path = std::wstring(kBasePath) + (us ? L"tmc\\Signs\\us\\" : L"tmc\\Signs\\") +
                              std::wstring(name.begin(), name.end());
    if (readable) {
        device.WriteFile(path, TrafficSignPng());
    } else {
        device.WriteFile(path, std::string("not a picture"));
    }
}

}  // namespace traffictest
