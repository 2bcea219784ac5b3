// Get, Set, publishing and the listener registry of the configuration service.
#include <gtest/gtest.h>

#include <thread>

#include "engine/positioning/config/ConfigRecordType.h"
#include "engine/positioning/configservice/PosSysConfig.h"
#include "foundation/errors/ErrorComponents.h"
#include "tests/engine/positioning/support/PosSysFixture.h"

namespace {

// Runs the configuration service against recording listeners and checks who is called, with which
// record, and whether before or after storing. Get reaches a listener as "Query", Set as "Apply"
// and a file load as "Loaded"; the listener keeps these calls in order and the tests pick them out
// with Of. Registering with publishing can itself cause an "Apply", so the tests either count that
// call, take the last one, or clear the list before the step they examine.
const std::wstring kMatcher = L"Default MapMatcher";

// Casts without a check, so the call must come from a map matcher section; the tests use it on
// listeners registered for that type.
int32_t GpsModeOf(const RecordingListener::Call* call) {
    return static_cast<const MapMatcherRecord&>(*call->record).gpsMode.value;
}

class PosSysConfigListenerTest : public PosSysFixture {
protected:
    // Built anew for each test, after the base fixture's constructor and before SetUp runs, so
    // sections and registrations do not carry over between tests.
    quor::RefCntPtr<PosSysConfig> config_ = CreatePosSysConfig();
};

TEST_F(PosSysConfigListenerTest, GetMakesAMissingSectionWithDefaultsAndAsksListeners) {
    RecordingListener listener;
    // Differs from the default of 1, so a 4 in the record can have come from the listener's answer
    // and not from the defaults.
    listener.queryGpsMode = 4;
    ASSERT_TRUE(config_->RegisterListener(L"X", kConfigRecordMapMatcher, 0, &listener, true));
    // Drops whatever the registration left in the thread's error info, so the code checked below
    // belongs to Get.
    ClearThreadErrorInfo();
    MapMatcherRecord record(L"X");
    // Success and an error code come together here: the missing section is created and the call
    // returns true, while the error info still reports that it was not found. The result alone
    // does not tell a new section from an existing one.
    EXPECT_TRUE(config_->Get(record));
    EXPECT_EQ(LastComponent(), errc::kPositioningConfig);
    EXPECT_EQ(LastError(), PosSysConfig::kSectionNotFound);
    EXPECT_EQ(record.gpsMode.value, 4);
    EXPECT_TRUE(record.ignoreOneWay.active);
    EXPECT_EQ(record.ignoreOneWay.value, 0);
    ASSERT_EQ(listener.Of("Query").size(), 1u);
    EXPECT_EQ(listener.Of("Query")[0]->section, L"X");
    EXPECT_TRUE(config_->FindSection(MapMatcherRecord(L"X")));
    // The stored section keeps its defaults: a query does not store.
    MapMatcherRecord stored(L"X");
    // Fetch leaves the listener's answer out. With Get, the same listener would be asked again and
    // gpsMode would be 4 instead of the stored 1.
    EXPECT_TRUE(config_->Fetch(stored));
    EXPECT_EQ(stored.gpsMode.value, 1);
}

TEST_F(PosSysConfigListenerTest, SetHandsTheRecordToListenersBeforeStoring) {
    RecordingListener listener;
    ASSERT_TRUE(config_->RegisterListener(kMatcher, kConfigRecordMapMatcher, 0, &listener, true));
    int32_t seenStored = 0;
    // Assigned after the registration, so the publishing done there does not run it; it runs
    // inside the Set below.
    listener.onApply = [&](const ConfigRecord&) {
        MapMatcherRecord stored(kMatcher);
        // This Get runs while Set is still notifying. A lock that is held during the callbacks and
        // cannot be taken twice by one thread would hang here.
        ASSERT_TRUE(config_->Get(stored));  // re-entrant
        seenStored = stored.gpsMode.value;
    };
    MapMatcherRecord change(kMatcher);
    ASSERT_TRUE(change.gpsMode.Accept(3));
    EXPECT_TRUE(config_->Set(change));
    // During the callback the service still held the default 1 while the handed-over record
    // already carried 3; the Fetch below finds the 3 stored.
    EXPECT_EQ(seenStored, 1);
    EXPECT_EQ(GpsModeOf(listener.Of("Apply").back()), 3);
    MapMatcherRecord after(kMatcher);
    ASSERT_TRUE(config_->Fetch(after));
    EXPECT_EQ(after.gpsMode.value, 3);
}

TEST_F(PosSysConfigListenerTest, EmptyNameRegistrationHearsEverySectionOfItsType) {
    RecordingListener any;
    RecordingListener named;
    ASSERT_TRUE(config_->RegisterListener(kAnySection, kConfigRecordParser, 0, &any, true));
    ASSERT_TRUE(config_->RegisterListener(L"P1", kConfigRecordParser, 0, &named, true));
    // The record has no active item, yet the Set counts as a change and is announced.
    ASSERT_TRUE(config_->Set(ParserRecord(L"P1")));
    ASSERT_TRUE(config_->Set(ParserRecord(L"P2")));
    ASSERT_TRUE(config_->Set(MapMatcherRecord(L"P1")));  // another type
    std::vector<std::wstring> heard;
    for (const auto* call : any.Of("Apply")) heard.push_back(call->section);
    // Neither Set names the default parser section, so its two entries come from publishing. The
    // listener registered for P1 does not hear them.
    EXPECT_EQ(heard, (std::vector<std::wstring>{L"Default Sensor Gps Parser", L"Default Sensor Gps Parser", L"P1", L"P2"}));
    heard.clear();
    for (const auto* call : named.Of("Apply")) heard.push_back(call->section);
    EXPECT_EQ(heard, (std::vector<std::wstring>{L"P1"}));
}

TEST_F(PosSysConfigListenerTest, RegistrationRules) {
    RecordingListener listener;
    // The lambda is called on the spot to build the record inside the assertion. The value 4
    // differs from the default 1, which lets the next check tell the stored section from a fresh
    // one.
    ASSERT_TRUE(config_->Set([] {
        MapMatcherRecord record(kMatcher);
        (void)record.gpsMode.Accept(4);
        return record;
    }()));
    // Publishing hands over the stored section at once.
    EXPECT_TRUE(config_->RegisterListener(kMatcher, kConfigRecordMapMatcher, 0, &listener, true));
    ASSERT_EQ(listener.Of("Apply").size(), 1u);
    EXPECT_EQ(GpsModeOf(listener.Of("Apply")[0]), 4);

    // Same listener, section and type as before, so it is refused. A different listener for the
    // same section and type is accepted further down.
    EXPECT_FALSE(config_->RegisterListener(kMatcher, kConfigRecordMapMatcher, 0, &listener, true));
    EXPECT_EQ(LastError(), PosSysConfig::kDuplicateRegistration);
    EXPECT_FALSE(config_->RegisterListener(kMatcher, kConfigRecordMapMatcher, 0, nullptr, true));

    // Without publishing: reported, but registered.
    RecordingListener quiet;
    // False does not mean refused here. A caller has to read the error code: kNotPublished leaves
    // the listener registered, kDuplicateRegistration adds nothing.
    EXPECT_FALSE(config_->RegisterListener(kMatcher, kConfigRecordMapMatcher, 0, &quiet, false));
    EXPECT_EQ(LastError(), PosSysConfig::kNotPublished);
    EXPECT_TRUE(quiet.calls.empty());
    ASSERT_TRUE(config_->Set(MapMatcherRecord(kMatcher)));
    EXPECT_EQ(quiet.Of("Apply").size(), 1u);

    // The connection form registers for the default serial section.
    RecordingListener serial;
    // This form takes no section name; type and connection kind select it. Kind 9 belongs to no
    // section and ends in kUnknownType.
    EXPECT_TRUE(config_->RegisterListener(kConfigRecordConnection, kConnectionSerial, &serial, true));
    ASSERT_EQ(serial.Of("Apply").size(), 1u);
    EXPECT_EQ(serial.Of("Apply")[0]->section, L"Default Sensor Gps Serial");
    EXPECT_FALSE(config_->RegisterListener(kConfigRecordConnection, 9, &listener, true));
    EXPECT_EQ(LastError(), PosSysConfig::kUnknownType);
}

TEST_F(PosSysConfigListenerTest, UnregisteringRemovesOnlyThatListener) {
    EXPECT_FALSE(config_->UnregisterListener(kMatcher, kConfigRecordMapMatcher, nullptr));
    EXPECT_EQ(LastError(), PosSysConfig::kNotPublished);

    // A replaced module unregisters after its successor registered.
    RecordingListener old;
    RecordingListener successor;
    ASSERT_TRUE(config_->RegisterListener(kMatcher, kConfigRecordMapMatcher, 0, &old, true));
    ASSERT_TRUE(config_->RegisterListener(kMatcher, kConfigRecordMapMatcher, 0, &successor, true));
    // Both listeners share section and type, so removal has to go by the listener pointer. Going
    // by name and type alone would silence the successor too.
    EXPECT_TRUE(config_->UnregisterListener(kMatcher, kConfigRecordMapMatcher, &old));
    // Both lists already hold calls from publishing at registration; without clearing, the checks
    // below would count those.
    old.calls.clear();
    successor.calls.clear();
    ASSERT_TRUE(config_->Set(MapMatcherRecord(kMatcher)));
    EXPECT_TRUE(old.calls.empty());
    EXPECT_EQ(successor.Of("Apply").size(), 1u);

    // A listener that unregisters another during a notification: that one is not called.
    RecordingListener later;
    ASSERT_TRUE(config_->RegisterListener(kMatcher, kConfigRecordMapMatcher, 0, &later, true));
    // The successor registered first and is called first, so the other one disappears while Set is
    // still working through its listeners. Walking a copy of the list without checking again would
    // still call it.
    successor.onApply = [&](const ConfigRecord&) {
        (void)config_->UnregisterListener(kMatcher, kConfigRecordMapMatcher, &later);
    };
    later.calls.clear();
    ASSERT_TRUE(config_->Set(MapMatcherRecord(kMatcher)));
    EXPECT_TRUE(later.calls.empty());
}

TEST_F(PosSysConfigListenerTest, LoadTellsFileListeners) {
    WriteIni(kProgramIni, {"[PosSys]", "MapMatcher=Default MapMatcher", "[Default MapMatcher]", "GpsMode=5"});
    RecordingListener matcher;
    RecordingListener file;
    ASSERT_TRUE(config_->RegisterListener(kMatcher, kConfigRecordMapMatcher, 0, &matcher, true));
    (void)config_->RegisterListener(L"PosSys", kConfigRecordIni, 0, &file, true);
    // Removes what registering published, so an "Apply" found below comes from the load.
    matcher.calls.clear();
    EXPECT_TRUE(config_->Load(L"spgps.ini", L"PosSys"));
    ASSERT_EQ(file.Of("Loaded").size(), 1u);
    // The short name given to Load arrives as the full path in the program folder, joined to the
    // section name by a bar.
    EXPECT_EQ(file.Of("Loaded")[0]->section, kProgramIni + L"|PosSys");
    // The values read reach the module.
    ASSERT_FALSE(matcher.Of("Apply").empty());
    // The last call decides, so earlier calls during the load may carry other values; 5 is what
    // the file holds.
    EXPECT_EQ(GpsModeOf(matcher.Of("Apply").back()), 5);
}

TEST_F(PosSysConfigListenerTest, RegistrationsFromAnotherThreadMeetGetAndSet) {
    RecordingListener steady;
    ASSERT_TRUE(config_->RegisterListener(kMatcher, kConfigRecordMapMatcher, 0, &steady, true));
    // Changes the registrations while the test's own thread runs Get and Set, which both go
    // through the same listener list.
    std::thread modules([this] {
        RecordingListener transient;
        for (int i = 0; i < 200; ++i) {
            (void)config_->RegisterListener(kAnySection, kConfigRecordMapMatcher, 0, &transient, true);
            (void)config_->UnregisterListener(kMatcher, kConfigRecordMapMatcher, &transient);
        }
    });
    for (int i = 0; i < 200; ++i) {
        MapMatcherRecord record(kMatcher);
        ASSERT_TRUE(config_->Get(record));
        ASSERT_TRUE(config_->Set(record));
    }
    modules.join();
    // 200 calls to Set plus the one published at registration make 201. It is a lower bound
    // because registrations on the other thread can publish to this section as well. The join
    // comes first so that nothing is still adding calls while they are counted.
    EXPECT_GE(steady.Of("Apply").size(), 201u);
}

}  // namespace
