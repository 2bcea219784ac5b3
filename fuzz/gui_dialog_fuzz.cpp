// libFuzzer entry for dialog loading: the first byte picks the stream format (bit 0: tagged
// text) and whether a user factory stands behind the framework's (bit 1); the rest is one
// dialog element as the factory loads it. A dialog that loads is placed under a root and
// used as input uses it: the first focus, the direction keys (which follow the neighbour
// IDs the file gave), Enter, taps and presses, a look-up of every ID, and a resize that
// makes the children's layouters lay them out.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/errors/CGUIException.h"
#include "foundation/streams/CGUIMemoryFile.h"
#include "gui/framework/CGUI.h"
#include "gui/framework/CGUIAttachedBehaviour.h"
#include "gui/framework/CGUIBinaryStreamReader.h"
#include "gui/framework/CGUIEvent.h"
#include "gui/framework/CGUIEventHandler.h"
#include "gui/framework/CGUIFactory.h"
#include "gui/framework/CGUILayouter.h"
#include "gui/framework/CGUITaggedTextStreamReader.h"

namespace {

constexpr uint8_t kDialogFuzzTagged = 1;
constexpr uint8_t kDialogFuzzUserFactory = 2;
constexpr int32_t kDialogFuzzPx = 1 << 16;

// What an application's layouter does: fits its owner into the parent's new size.
class DialogFuzzLayouter : public CGUILayouter {
public:
    void Relayout() override {
        CGUIObject* owner = GetObject();
        if (owner == nullptr || owner->GetParent() == nullptr) return;
        owner->SetWidth(owner->GetParent()->GetWidth() / 2);
        owner->SetHeight(owner->GetParent()->GetHeight() / 2);
    }
};

// The application's factory as the seeds name its IDs: behaviour 5, layouter 6, and a
// control 7 that reads the plain object's attributes.
class DialogFuzzFactory : public CGUIFactory {
public:
    static constexpr int32_t kBehaviourId = 5;
    static constexpr int32_t kLayouterId = 6;
    static constexpr int32_t kControlId = 7;

    CGUIObject* LoadControl(int32_t controlId) override {
        if (controlId != kControlId) return nullptr;
        auto control = std::make_unique<CGUIObject>();
        control->ReadFromStream();
        return control.release();
    }
    CGUILayouter* LoadLayouter(int32_t id) override { return id == kLayouterId ? new DialogFuzzLayouter() : nullptr; }
    CGUIAttachedBehaviour* LoadBehaviour(int32_t id) override {
        return id == kBehaviourId ? new CGUIAttachedBehaviour() : nullptr;
    }
};

CGUIObject* LoadDialog(const uint8_t* data, size_t size) {
    std::vector<uint8_t> bytes(data, data + size);
    CGUIMemoryFile stream(bytes.data(), static_cast<uint32_t>(bytes.size()), CGUIStream::kRead);
    CGUIStreamReader& reader = *CGUIStreamReader::GetInstance();
    reader.SetStream(&stream);
    CGUIObject* dialog = nullptr;
    try {
        dialog = CGUIFactory::GetInstance()->LoadDialogFromStream();
    } catch (const CGUIException&) {
    }
    reader.ReleaseStream();
    return dialog;
}

void UseDialog(CGUI& root, CGUIObject* dialog) {
    root.AddObject(dialog);
    CGUIEventHandler& handler = *CGUIEventHandler::GetInstance();
    (void)root.FocusFirstObject();
    const int32_t keys[] = {CGUIEvent::kDown, CGUIEvent::kRight, CGUIEvent::kDown, CGUIEvent::kLeft,
                            CGUIEvent::kUp,   CGUIEvent::kEnter, CGUIEvent::kUp};
    CGUIEvent character(CGUIEvent::kKeyPressed, 'a', CGUIEvent::kCharacter);
    handler.HandleEvent(&character);
    for (const int32_t key : keys) {
        CGUIEvent press(CGUIEvent::kKeyPressed, 0, key);
        handler.HandleEvent(&press);
        CGUIEvent release(CGUIEvent::kKeyReleased, 0, key);
        handler.HandleEvent(&release);
    }
    const int32_t points[][2] = {{5, 5}, {100, 60}, {240, 136}, {479, 271}, {-1, 300}};
    for (const auto& point : points) {
        for (const int32_t type : {CGUIEvent::kPointerPressed, CGUIEvent::kPointerMoved, CGUIEvent::kPointerReleased,
                                   CGUIEvent::kDoublePressed, CGUIEvent::kLongPressed}) {
            CGUIEvent event(type, point[0], point[1]);
            handler.HandleEvent(&event);
        }
    }
    for (int32_t id = -1; id < 16; ++id) (void)root.GetObjectByID(id);
    dialog->SetWidth(320 * kDialogFuzzPx);
    dialog->SetHeight(200 * kDialogFuzzPx);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0 || size > UINT32_MAX) return 0;
    // A fresh handler for each input: its focus, pointer mode and pressed object are state.
    (void)CGUIEventHandler::CreateInstance();
    (void)CGUIFactory::CreateInstance();
    const uint8_t mode = data[0];
    if (mode & kDialogFuzzTagged) {
        (void)CGUITaggedTextStreamReader::CreateInstance();
    } else {
        (void)CGUIBinaryStreamReader::CreateInstance();
    }
    if (mode & kDialogFuzzUserFactory) CGUIFactory::SetUserFactory(new DialogFuzzFactory());
    {
        // The root's services (resource manager, timer, command handler) are there while the
        // dialog loads, as in the program.
        CGUI root(0, 0, 480 * kDialogFuzzPx, 272 * kDialogFuzzPx, 1);
        if (CGUIObject* dialog = LoadDialog(data + 1, size - 1)) UseDialog(root, dialog);
    }
    CGUIEventHandler::DeleteInstance();
    CGUIFactory::DeleteUserFactory();
    CGUITaggedTextStreamReader::DeleteInstance();
    CGUIBinaryStreamReader::DeleteInstance();
    return 0;
}
