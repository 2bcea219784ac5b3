/*
 * Checks what the phone button formatter reports as a dialable number and as the state of the
 * Bluetooth link and call. The fixture places a fake route manager and a fake Bluetooth manager
 * under the formatter; a test changes those fakes and then asks for a fresh PhoneButtonState
 * through Data(). The number depends on running guidance, on a point of interest as current target
 * and on its contact text. The state depends on whether Bluetooth runs, on the link, the call and
 * the audio.
 */
#include "app/formatters/base/CPhoneButtonFormatter.h"

#include <gtest/gtest.h>

#include <memory>

#include "app/shell/controller/CNavAppController.h"
#include "engine/routing/nearby/GeoResult.h"
#include "engine/routing/nearby/ResultAttributes.h"
#include "libs/hwabstraction/BluetoothPhone.h"
#include "tests/support/DeviceFixture.h"
#include "tests/support/FakeBluetoothAccess.h"
#include "tests/support/NullRouteManager.h"
#include "tests/support/formatters/FakeCoreController.h"

namespace {

// A plan whose current target is the one the test sets.
class CurrentTargetPlan : public testsupport::NullRouteManager {
public:
    bool GetCurrentTarget(ITargetPtr* out) override {
        if (!current) return false;
        *out = current;
        return true;
    }
    ITargetPtr current;
};

class PhoneButtonFormatterTest : public DeviceFixture {
protected:
    // The profile is chosen in the constructor, so it stands before SetUp installs the fake
    // manager and starts the application.
    PhoneButtonFormatterTest() { UseProfile(platform::DeviceProfile::Make(2, platform::kFeatureBluetooth)); }
    void SetUp() override {
        manager = FakeBluetoothAccess::Install();
        app.Start();
        controller = app.controller;
        plan = CountedPtr<CurrentTargetPlan>(new CurrentTargetPlan());
        // The controller sees the plan only as IRouteManager; the fixture keeps the typed pointer
        // so that tests can still set current.
        controller->SetRouteManager(quor::MakeIntfPtr<IRouteManager>(plan));
    }
    void TearDown() override {
        // Bluetooth stops while the fake manager is still installed, and each reference the
        // fixture holds is dropped before its provider is stopped or uninstalled.
        StopBluetooth();
        controller = nullptr;
        app.Stop();
        manager = nullptr;
        FakeBluetoothAccess::Uninstall();
    }
    // Guidance to a target whose result is of the kind, with the contact text when given.
    void GuideTo(int kind, const wchar_t* contactText) {
        app.core->guidanceActive = true;
        GeoResultPtr result(new GeoResult(kind));
        if (contactText != nullptr) result->GetAttributes()->SetText(ResultAttributes::kContactText, contactText);
        ITargetPtr target = MakeFakeTarget();
        target->SetSearchResult(result);
        plan->current = target;
    }
    PhoneButtonState Data() {
        PhoneButtonState data;
        // GetData has to write both fields: hasPhoneNumber is compared with 0 or 1, so a 7 left in
        // place fails the test.
        data.state = -1;
        data.hasPhoneNumber = 7;
        EXPECT_TRUE(formatter.GetData(data));
        return data;
    }

    CPhoneButtonFormatter formatter;
    CountedPtr<FakeBluetoothAccess> manager;
    testsupport::FakeCoreController app;
    CountedPtr<CNavAppController> controller;
    CountedPtr<CurrentTargetPlan> plan;
};

TEST_F(PhoneButtonFormatterTest, APoiDestinationWithANumberCanBeDialled) {
    // The last phone entry decides, so "phone=1|phone=" counts as no number although the first
    // entry has one. A null text leaves the attribute unset.
    const struct {
        const wchar_t* contactText;
        uint8_t hasPhoneNumber;
    } cases[] = {
        {L"phone=", 0}, {L"x=1|phone=0123", 1}, {L"phone=1|phone=", 0}, {L"web=x", 0}, {nullptr, 0},
    };
    for (const auto& c : cases) {
        GuideTo(GeoResult::kPoi, c.contactText);
        EXPECT_EQ(Data().hasPhoneNumber, c.hasPhoneNumber) << (c.contactText ? c.contactText : L"(none)");
    }
    // Another kind of destination, or no guidance, has no number to dial.
    GuideTo(GeoResult::kStreet, L"phone=0123");
    EXPECT_EQ(Data().hasPhoneNumber, 0);
    GuideTo(GeoResult::kPoi, L"phone=0123");
    app.core->guidanceActive = false;
    EXPECT_EQ(Data().hasPhoneNumber, 0);
    app.core->guidanceActive = true;
    // With current null, GetCurrentTarget returns false, so guidance is on but has no target to
    // offer.
    plan->current = nullptr;
    EXPECT_EQ(Data().hasPhoneNumber, 0);
}

TEST_F(PhoneButtonFormatterTest, TheStateFollowsTheLinkAndTheCall) {
    EXPECT_EQ(Data().state, PhoneButtonState::kNotConnected);
    manager->connected = true;
    EXPECT_EQ(Data().state, PhoneButtonState::kStoppedConnected);

    // Until here Bluetooth was stopped and the link alone made the difference. Once it runs, a
    // missing link outweighs the call and audio flags, and audio counts only during a call.
    StartBluetooth();
    ASSERT_TRUE(IsBluetoothRunning());
    const struct {
        bool connected;
        bool call;
        bool audio;
        int32_t state;
    } cases[] = {
        {false, false, false, PhoneButtonState::kNotConnected},
        {false, true, true, PhoneButtonState::kNotConnected},
        {true, false, true, PhoneButtonState::kConnected},
        {true, true, true, PhoneButtonState::kCallWithAudio},
        {true, true, false, PhoneButtonState::kCallWithoutAudio},
    };
    for (const auto& c : cases) {
        manager->connected = c.connected;
        manager->callActive = c.call;
        manager->audioOnDevice = c.audio;
        EXPECT_EQ(Data().state, c.state) << c.connected << c.call << c.audio;
    }
}

TEST_F(PhoneButtonFormatterTest, WithoutControllerOrManagerThereIsNothingToShow) {
    GuideTo(GeoResult::kPoi, L"phone=0123");
    controller = nullptr;
    CNavAppController::ReleaseInstance();
    FakeBluetoothAccess::Uninstall();
    // Data() also expects GetData to return true, so the missing services must yield neutral
    // values, not a failure.
    const PhoneButtonState data = Data();
    EXPECT_EQ(data.hasPhoneNumber, 0);
    EXPECT_EQ(data.state, PhoneButtonState::kNotConnected);
}

}  // namespace
