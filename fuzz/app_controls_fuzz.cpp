// libFuzzer entry for the program's own controls as a dialog file holds them. The first
// byte picks the stream format (bit 0: tagged text) and the edition (bit 1: the device's
// factory); the rest is one element, loaded through
// the factories that a resolution with the scale factors 1 and 1.5 installs, with every
// control class of the program registered. A control that loads is placed under a root and
// pressed, tapped and keyed as a dialog's control is. No localisation or fonts are set up,
// so a label in the input ends the load there, as a kit text's failure does.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "app/controls/ControlRegistration.h"
#include "app/shell/CConfigReader.h"
#include "app/shell/factories/FactoryInstallation.h"
#include "foundation/errors/CGUIException.h"
#include "foundation/streams/CGUIMemoryFile.h"
#include "fuzz/FuzzInputFiles.h"
#include "gui/framework/CGUI.h"
#include "gui/framework/CGUIBinaryStreamReader.h"
#include "gui/framework/CGUIEvent.h"
#include "gui/framework/CGUIEventHandler.h"
#include "gui/framework/CGUIFactory.h"
#include "gui/framework/CGUIProperties.h"
#include "gui/framework/CGUIResourceFileHandler.h"
#include "gui/framework/CGUITaggedTextStreamReader.h"
#include "tests/support/writers/ShellStartupFilesWriter.h"

namespace {

constexpr uint8_t kControlsFuzzTagged = 1;
constexpr uint8_t kControlsFuzzDevice = 2;
constexpr int32_t kControlsFuzzPx = 1 << 16;

// Once per run: the resolution configuration read as at start-up, so that streamed lengths
// are scaled, the global properties, and the program's control classes registered.
void PrepareControlsRun() {
    static const bool prepared = [] {
        testsupport::ResolutionConfigWriter config;
        config.Record({"480x272", "i.lst", "d480\\", "p.prp", "f.lst", "s.lst", 1.0f, 1.5f});
        const std::vector<uint8_t> bytes = config.Build();
        fuzzinput::MakeDeviceFolder("gui");
        fuzzinput::WriteDeviceFile("gui/BinaryConfig.xml", bytes.data(), bytes.size());
        CGUIResourceFileHandler::CreateInstance()->SetResourcePath(CGUIString("\\gui\\"));
        (void)CGUIBinaryStreamReader::CreateInstance();
        if (!CConfigReader::ReadConfigForResolution(CGUIString("480x272"))) std::abort();
        CGUIBinaryStreamReader::DeleteInstance();
        CGUIResourceFileHandler::DeleteInstance();
        // Texts take their defaults from the global properties.
        (void)CGUIProperties::CreateInstance();
        RegisterControls();
        return true;
    }();
    (void)prepared;
}

CGUIObject* LoadControl(const uint8_t* data, size_t size) {
    std::vector<uint8_t> bytes(data, data + size);
    CGUIMemoryFile stream(bytes.data(), static_cast<uint32_t>(bytes.size()), CGUIStream::kRead);
    CGUIStreamReader& reader = *CGUIStreamReader::GetInstance();
    reader.SetStream(&stream);
    CGUIObject* control = nullptr;
    try {
        control = CGUIFactory::GetInstance()->LoadDialogFromStream();
    } catch (const CGUIException&) {
    }
    reader.ReleaseStream();
    return control;
}

// A control may refuse an event with its logged error (the map does for a click while its
// dialog lacks the bottom field); the next event goes on.
void Offer(CGUIEventHandler& handler, CGUIEvent& event) {
    try {
        handler.HandleEvent(&event);
    } catch (const CGUIException&) {
    }
}

void UseControl(CGUI& root, CGUIObject* control) {
    root.AddObject(control);
    CGUIEventHandler& handler = *CGUIEventHandler::GetInstance();
    (void)root.FocusFirstObject();
    for (const int32_t key : {CGUIEvent::kDown, CGUIEvent::kEnter, CGUIEvent::kUp}) {
        CGUIEvent press(CGUIEvent::kKeyPressed, 0, key);
        Offer(handler, press);
        CGUIEvent release(CGUIEvent::kKeyReleased, 0, key);
        Offer(handler, release);
    }
    const int32_t points[][2] = {{5, 5}, {40, 20}, {479, 271}};
    for (const auto& point : points) {
        for (const int32_t type : {CGUIEvent::kPointerPressed, CGUIEvent::kPointerReleased}) {
            CGUIEvent event(type, point[0], point[1]);
            Offer(handler, event);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0 || size > UINT32_MAX) return 0;
    PrepareControlsRun();
    // A fresh handler for each input: its focus, pointer mode and pressed object are state.
    (void)CGUIEventHandler::CreateInstance();
    InstallFactories((data[0] & kControlsFuzzDevice) ? FactoryEdition::Device : FactoryEdition::General);
    if (data[0] & kControlsFuzzTagged) {
        (void)CGUITaggedTextStreamReader::CreateInstance();
    } else {
        (void)CGUIBinaryStreamReader::CreateInstance();
    }
    {
        // The root's services (resource manager, timer, command handler) are there while the
        // control loads, as in the program.
        CGUI root(0, 0, 480 * kControlsFuzzPx, 272 * kControlsFuzzPx, 1);
        if (CGUIObject* control = LoadControl(data + 1, size - 1)) UseControl(root, control);
    }
    CGUIEventHandler::DeleteInstance();
    RemoveFactories();
    CGUITaggedTextStreamReader::DeleteInstance();
    CGUIBinaryStreamReader::DeleteInstance();
    return 0;
}
