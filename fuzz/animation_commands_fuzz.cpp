// libFuzzer entry for the popup and menu animation commands as a dialog file holds them. The
// first byte picks the stream format (bit 0: tagged text); the rest is one command element,
// loaded through the device edition's factories (which know the general commands too) with
// the controls' and the dialogs' classes registered. A command that loads is queued and runs
// for some main-loop passes on a virtual clock over a dialog whose objects carry the IDs the
// seeds name: popups 200 and 201, roll menus 23 and 24, enlarge menu 25, fade rectangle 30
// and plain buttons 10 to 15. Animations are on, so the commands wait for them. The generic
// switch commands record their moves on a dialog state stack that each run starts afresh.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "app/controls/ControlRegistration.h"
#include "app/controls/animated/CNavAnimatedPopup.h"
#include "app/controls/animated/CNavEnlargeMenu.h"
#include "app/controls/animated/CNavFadeRectangle.h"
#include "app/controls/containers/CNavRollMenu.h"
#include "app/dialogs/DialogRegistration.h"
#include "app/shell/factories/FactoryInstallation.h"
#include "app/shell/states/CDialogStateStack.h"
#include "foundation/errors/CGUIException.h"
#include "foundation/streams/CGUIMemoryFile.h"
#include "gui/framework/CGUI.h"
#include "gui/framework/CGUIBinaryStreamReader.h"
#include "gui/framework/CGUICommandHandler.h"
#include "gui/framework/CGUIEventHandler.h"
#include "gui/framework/CGUIFactory.h"
#include "gui/framework/CGUIProperties.h"
#include "gui/framework/CGUITaggedTextStreamReader.h"
#include "gui/framework/CGUITimer.h"
#include "platform/time/Clock.h"

namespace {

constexpr uint8_t kCommandsFuzzTagged = 1;
constexpr int32_t kCommandsFuzzPx = 1 << 16;
constexpr int kCommandsFuzzPasses = 40;
constexpr uint64_t kCommandsFuzzPassMs = 10;

void PrepareCommandsRun() {
    static const bool prepared = [] {
        RegisterControls();
        RegisterDialogs();
        return true;
    }();
    (void)prepared;
}

CGUICommand* LoadCommand(const uint8_t* data, size_t size) {
    std::vector<uint8_t> bytes(data, data + size);
    CGUIMemoryFile stream(bytes.data(), static_cast<uint32_t>(bytes.size()), CGUIStream::kRead);
    CGUIStreamReader& reader = *CGUIStreamReader::GetInstance();
    reader.SetStream(&stream);
    CGUICommand* command = nullptr;
    try {
        command = CGUIFactory::LoadCommandFromStream();
    } catch (const CGUIException&) {
    }
    reader.ReleaseStream();
    return command;
}

CNavAnimatedPopup* MakePopup(CGUICompositeObject& dialog, int32_t id) {
    auto* popup = new CNavAnimatedPopup();
    popup->SetID(id);
    popup->SetFinalSize(100 * kCommandsFuzzPx, 60 * kCommandsFuzzPx);
    dialog.AddObject(popup);
    new CGUIObject(0, 0, 20 * kCommandsFuzzPx, 10 * kCommandsFuzzPx, popup, id + 100);
    return popup;
}

void MakeDialog(CGUI& root) {
    auto* dialog = new CGUICompositeObject(0, 0, 480 * kCommandsFuzzPx, 272 * kCommandsFuzzPx, &root, 2);
    dialog->SetDisabled(false);
    for (int32_t id = 10; id <= 15; ++id) {
        auto* button = new CGUIObject((id - 10) * 40 * kCommandsFuzzPx, 0, 30 * kCommandsFuzzPx,
                                      20 * kCommandsFuzzPx, dialog, id);
        button->SetDisabled(false);
        button->SetFocussable(true);
    }
    MakePopup(*dialog, 200);
    MakePopup(*dialog, 201);
    for (int32_t id : {23, 24}) {
        new CNavRollMenu(100 * kCommandsFuzzPx, 50 * kCommandsFuzzPx, 100 * kCommandsFuzzPx, 40 * kCommandsFuzzPx,
                         dialog, id, CNavRollMenu::kFromAbove, 0, 200, 0);
    }
    new CNavEnlargeMenu(100 * kCommandsFuzzPx, 150 * kCommandsFuzzPx, 100 * kCommandsFuzzPx, 40 * kCommandsFuzzPx,
                        dialog, 25, CNavEnlargeMenu::kGrowRight, 9, 20 * kCommandsFuzzPx, 10);
    new CNavFadeRectangle(0, 0, 480 * kCommandsFuzzPx, 272 * kCommandsFuzzPx, dialog, 30, 128, 100);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0 || size > UINT32_MAX) return 0;
    PrepareCommandsRun();
    platform::VirtualClock clock;
    (void)CGUIEventHandler::CreateInstance();
    InstallFactories(FactoryEdition::Device);
    if (data[0] & kCommandsFuzzTagged) {
        (void)CGUITaggedTextStreamReader::CreateInstance();
    } else {
        (void)CGUIBinaryStreamReader::CreateInstance();
    }
    {
        CGUI root(0, 0, 480 * kCommandsFuzzPx, 272 * kCommandsFuzzPx, 1);
        // The root made the properties afresh when an earlier root took them with it.
        CGUIProperties::GetInstance()->SetGlobalIntegerProperty(2, 1);
        MakeDialog(root);
        if (CGUICommand* command = LoadCommand(data + 1, size - 1)) {
            CGUICommandHandler& handler = *CGUICommandHandler::GetInstance();
            (void)handler.AddCommand(command);
            for (int pass = 0; pass < kCommandsFuzzPasses; ++pass) {
                clock.Advance(kCommandsFuzzPassMs);
                handler.Process();
                CGUITimer::GetInstance()->Process();
            }
        }
    }
    CDialogStateStack::ReleaseInstance();
    CGUIEventHandler::DeleteInstance();
    RemoveFactories();
    CGUITaggedTextStreamReader::DeleteInstance();
    CGUIBinaryStreamReader::DeleteInstance();
    return 0;
}
