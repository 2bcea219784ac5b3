#pragma once
// What the popup command tests share: the menu command fixture with this library's slots
// filled and the device edition's factories (which know the general commands too), popups
// written by the animated-control writer inside the dialog, a fade rectangle that can be
// made to throw, and the settings store over documents with a language of the test's choice.
#include <memory>
#include <vector>

#include "app/controls/animated/CNavAnimatedPopup.h"
#include "app/controls/animated/CNavFadeRectangle.h"
#include "app/dialogs/DialogRegistration.h"
#include "foundation/settings/SettingsStore.h"
#include "tests/app/controls/commands/MenuCommandFixture.h"
#include "tests/support/SettingsDocuments.h"

// Throws from its disabled-flag setter while armed.
class ThrowingFadeRectangle : public CNavFadeRectangle {
public:
    ThrowingFadeRectangle(CGUICompositeObject* parent, int32_t id)
        : CNavFadeRectangle(0, 0, 480 << 16, 272 << 16, parent, id, 128, 100) {}
    void SetDisabled(bool value) override {
        if (armed) throw 1;
        CNavFadeRectangle::SetDisabled(value);
    }
    bool armed = false;
};

class PopupCommandTest : public MenuCommandTest {
protected:
    void SetUp() override {
        MenuCommandTest::SetUp();
        RegisterDialogs();
        RemoveFactories();
        InstallFactories(FactoryEdition::Device);
    }
    void TearDown() override {
        MenuCommandTest::TearDown();
        UnregisterDialogs();
        SettingsStore::ResetInstanceForTesting();
    }

    // Final rectangle (40, 20, 100 x 100) grown from (90, 70) in 500 ms: two pixels a pass
    // when animated.
    CNavAnimatedPopup* AddPopup(int32_t id, std::vector<testsupport::GuiObjectDesc> children = {},
                                bool moveChildren = false) {
        testsupport::NavAnimatedPopupDesc desc;
        desc.finalX = 40, desc.finalY = 20, desc.startX = 90, desc.startY = 70;
        desc.moveChildren = moveChildren;
        desc.composite = testsupport::GuiComposite(90, 70, 0, 0, id, std::move(children));
        desc.composite.focussable = false;
        std::unique_ptr<CNavAnimatedPopup> popup = LoadAs<CNavAnimatedPopup>(desc, &testsupport::WriteNavAnimatedPopupElement);
        if (!popup) return nullptr;
        dialog->AddObject(popup.get());
        return popup.release();
    }
    // The settings documents with the interface language, loaded by the store.
    void UseLanguage(int32_t language) {
        SettingsStore::ResetInstanceForTesting();
        SettingsDocumentBodies bodies;
        bodies.language = "<Language>" + std::to_string(language) + "</Language>\n";
        WriteSettingsDocuments(device, L"\\Qelmo\\Settings", bodies);
        CountedPtr<SettingsStore> store = SettingsStore::GetInstance();
        store->SetBasePath(L"\\Qelmo\\");
        ASSERT_EQ(store->Load(), SettingsStore::kLoadOk);
    }
    static bool InputBlocked() { return Events().IsInputBlocked(); }
    static int32_t Waiting() { return Handler().GetQueueLength(CGUICommandHandler::Queue::Waiting); }
    static int32_t Idle() { return Handler().GetQueueLength(CGUICommandHandler::Queue::Idle); }
    // Runs passes until the popup reaches the state (at most the bound); false when it does not.
    bool LoopUntil(const std::function<bool()>& done, int bound = 200) {
        for (int i = 0; i < bound && !done(); ++i) Loop();
        return done();
    }
};
