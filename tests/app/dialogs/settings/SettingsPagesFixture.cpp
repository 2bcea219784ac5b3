/*
 * Builds the surroundings in which the settings tests run: targets that live in memory, an engine
 * that creates them, host parts that append each recorded request to a list owned by the test, and
 * the common fixture. SetUp puts a fresh store, the localised texts and the engine in place, and
 * TearDown takes them away again, because they are global and would reach into the next test. A
 * derived fixture has to call both, and it can load documents only after the base SetUp, since
 * that creates the store.
 */
#include "tests/app/dialogs/settings/SettingsPagesFixture.h"

#include <cwchar>

#include "engine/routing/nearby/GeoResult.h"
#include "foundation/localisation/CGUILocalisationHandler.h"
#include "foundation/pointers/RefCntPtr.h"
#include "foundation/settings/CSelectEntry.h"
#include "tests/support/NullTarget.h"

namespace settingstest {

namespace {

class FakeTarget final : public testsupport::NullTarget {
public:
    void SetName(const wchar_t* text) override { name_ = text != nullptr ? text : L""; }
    // A category's target is named after it.
    void SetSearchResult(GeoResultPtr result) override {
        // A null result leaves the name as it is.
        if (result) name_ = result->Name();
    }
    // An empty name is reported as null, so callers have to expect a null pointer. A non-null
    // result points into name_ and is good only until the name changes.
    const wchar_t* GetName() const override { return name_.empty() ? nullptr : name_.c_str(); }
    std::wstring* ToString(std::wstring* out) const override {
        if (out != nullptr) *out = TargetText(name_, comment_, kind_);
        return out;
    }
    bool FromString(const std::wstring& text) override {
        // "[name|comment|extra][kind]"
        if (text.size() < 2 || text.front() != L'[') return false;
        // For "[C|stored|][1]" the bars are at 2 and 9 and "][" at 10, which gives the name "C",
        // the comment "stored" and the kind 1. A failed search hands npos on to the next step, so
        // one check at the end covers all three.
        const size_t first = text.find(L'|');
        const size_t second = first == std::wstring::npos ? first : text.find(L'|', first + 1);
        const size_t close = second == std::wstring::npos ? second : text.find(L"][", second + 1);
        if (close == std::wstring::npos || text.back() != L']') return false;
        // Members are written only after the whole form has been checked, so a rejected text
        // leaves the target unchanged.
        name_ = text.substr(1, first - 1);
        comment_ = text.substr(first + 1, second - first - 1);
        // The conversion stops at the closing bracket; a kind that does not start with a number
        // reads as 0.
        kind_ = std::wcstol(text.c_str() + close + 2, nullptr, 10);
        return true;
    }
    bool IsEqual(ITargetPtr other) const override {
        // The cast gives null for a null target and for one of another class, and both count as
        // unequal. The comment is left out of the comparison.
        const auto* target = dynamic_cast<const FakeTarget*>(other.Get());
        return target != nullptr && target->name_ == name_ && target->kind_ == kind_;
    }

private:
    std::wstring name_;
    std::wstring comment_;
    int kind_ = 0;
};

}  // namespace

std::wstring Text(int textId) { return L"T" + std::to_wstring(textId); }

std::wstring TargetText(const std::wstring& name, const std::wstring& comment, int kind) {
    return L"[" + name + L"|" + comment + L"|][" + std::to_wstring(kind) + L"]";
}

ITargetPtr FakeTargetEngine::CreateTarget() {
    quor::RefCntPtr<FakeTarget> target(new FakeTarget());
    return quor::MakeIntfPtr<ITarget>(target);
}

void RecordingParts::SetLanguage(int language) { calls_.push_back("SetLanguage(" + std::to_string(language) + ")"); }

bool RecordingParts::GetProcessorInfo(SettingsStore::Host::ProcessorRecord& record) {
    // No adjustable backlight: the device settings skip the backlight driver.
    record.fill(0);
    return true;
}

void RecordingParts::SetVolume(unsigned volume) { calls_.push_back("SetVolume(" + std::to_string(volume) + ")"); }

void RecordingParts::Mute(bool mute) { calls_.push_back(std::string("Mute(") + (mute ? "1" : "0") + ")"); }

void RecordingParts::SetBrightness(unsigned level, unsigned maximum) {
    calls_.push_back("SetBrightness(" + std::to_string(level) + "," + std::to_string(maximum) + ")");
}

void SettingsPagesTest::SetUp() {
    // Dropping the old instance first makes GetInstance return a store without values from an
    // earlier test.
    SettingsStore::ResetInstanceForTesting();
    SettingsStore::ClearSettingsChanged();
    store = SettingsStore::GetInstance();
    store->SetBasePath(L"\\Qelmo\\");
    CGUILocalisationHandler::CreateInstance();
    auto table = std::make_unique<CGUILocalisationHandler::TextTable>();
    // Ids below 100 get no entry in the table, so a test can rely on "T<id>" only from 100 up to
    // kLocalisedTextCount - 1.
    for (int id = 100; id < kLocalisedTextCount; ++id) {
        const std::wstring text = Text(id);
        (*table)[static_cast<size_t>(id)] = std::make_unique<CGUIString>(text.c_str());
    }
    CGUILocalisationHandler::GetInstance()->InstallTexts(std::move(table));
    // The override points at a member of the fixture, so it must be withdrawn in TearDown before
    // the fixture is destroyed.
    OverrideRouteEngineForTesting(&engine);
}

void SettingsPagesTest::TearDown() {
    rows.clear();
    OverrideRouteEngineForTesting(std::nullopt);
    SettingsStore::SetHost(nullptr);
    // Gives up the fixture's own reference before the reset, so that it does not hold on to the
    // old store.
    store = nullptr;
    SettingsStore::ResetInstanceForTesting();
    SettingsStore::ClearSettingsChanged();
    CGUILocalisationHandler::DeleteInstance();
}

void SettingsPagesTest::LoadDocuments(const SettingsDocumentBodies& bodies) {
    WriteSettingsDocuments(root, kSettingsFolder, bodies);
    // A failed assertion leaves only this helper; the calling SetUp or test runs on.
    ASSERT_EQ(store->Load(), SettingsStore::kLoadOk);
}

CSettingsListEntry& SettingsPagesTest::Row(int entryId) {
    for (const CountedPtr<CSettingsListEntry>& row : rows) {
        if (row && row->GetEntryId() == entryId) return *row;
    }
    // Records the failure without stopping the test, then returns a substitute so that callers
    // always get a valid reference. The substitute is static: what is set on it remains for later
    // calls.
    ADD_FAILURE() << "no row " << entryId;
    static CSettingsListEntry none(L"", 0);
    return none;
}

int SettingsPagesTest::SingleIndex(int entryId) {
    const CountedPtr<CSelectEntry>& entry = Row(entryId).GetSelectEntry();
    // The kind is checked before the cast below, which has no check of its own. -1 stands for a
    // row without an entry or with one that is not a single selection.
    if (!entry || entry->GetKind() != CSelectEntry::kSingle) return -1;
    return static_cast<const CSingleSelectEntry&>(*entry).GetIndex();
}

void SettingsPagesTest::SetSingleIndex(int entryId, int index) {
    // Puts in a new entry instead of changing the old one, so it works whatever kind of entry the
    // row had.
    Row(entryId).SetSelectEntry(CountedPtr<CSelectEntry>(new CSingleSelectEntry(index)));
}

}  // namespace settingstest
