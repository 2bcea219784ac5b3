#pragma once
// What the composite control tests share: elements written by the composite control writer
// and loaded through the framework factory, clicks through the real event handler, and the
// main loop's command pass that carries out deferred deletions.
#include <memory>
#include <string>

#include "gui/framework/CGUICommandHandler.h"
#include "gui/framework/CGUIStreamReader.h"
#include "tests/gui/framework/ControlsFixture.h"
#include "tests/support/writers/GuiCompositeControlWriter.h"
#include "tests/support/writers/GuiImageWriter.h"
#include "tests/support/writers/ResourceListWriter.h"

class CompositeControlsTest : public ControlsTest {
protected:
    // One element as the factory loads it; the caller owns the result.
    template <typename Desc>
    std::unique_ptr<CGUIObject> Load(const Desc& desc, void (*write)(testsupport::GuiStreamWriter&, const Desc&),
                                     testsupport::GuiStreamFormat format = testsupport::GuiStreamFormat::Binary) {
        testsupport::GuiStreamWriter out(format);
        write(out, desc);
        EXPECT_EQ(out.Error(), "");
        return LoadElementFromBytes(format, out.Bytes());
    }
    // Loaded and placed under the root, which owns it.
    template <typename T, typename Desc>
    T* LoadUnderRoot(const Desc& desc, void (*write)(testsupport::GuiStreamWriter&, const Desc&)) {
        std::unique_ptr<CGUIObject> loaded = Load(desc, write);
        auto* typed = dynamic_cast<T*>(loaded.get());
        EXPECT_NE(typed, nullptr);
        if (!typed) return nullptr;
        root->AddObject(loaded.release());
        return typed;
    }
    // The main loop draws between events: positions seen by the hit test follow the
    // geometry only once drawn.
    void Redraw() {
        const CGUIRect screen(0, 0, Px(480), Px(272));
        gfx->SetInvalidatedRect(screen);
        root->HandleDraw(screen);
        gfx->ResetInvalidatedRect();
    }
    // Registers images 1 to count (so that they load and answer their sizes).
    void RegisterImages(int32_t count) {
        testsupport::ResourceListWriter list(testsupport::ResourceListKind::Images);
        list.SetFirstID(1);
        for (int32_t i = 1; i <= count; ++i) list.Image("image" + std::to_string(i) + ".png");
        WriteDisk("images.res", list.Build());
        Resources().RegisterImageResourcesFromFile(CGUIString("images.res"));
    }
    void Input(std::unique_ptr<CGUIEvent> event) {
        Redraw();
        Send(std::move(event));
    }
    // A press and a release at the pixel.
    void Click(int32_t x, int32_t y) {
        Input(testsupport::PressEvent(x, y));
        Input(testsupport::ReleaseEvent(x, y));
    }
    // The main loop's command pass after the events.
    static void RunCommands() { CGUICommandHandler::GetInstance()->Process(); }
    static CGUIObject* Focused() { return CGUIEventHandler::GetInstance()->GetFocussedObject(); }
    // The clicks the logging object of that name reacted to.
    static int Clicks(const testsupport::ReactionLog& log, const std::string& name) {
        int count = 0;
        for (const std::string& line : log) count += line.rfind(name + " Click ", 0) == 0 ? 1 : 0;
        return count;
    }
    static std::string Where(CGUIObject* object) {
        return std::to_string(object->GetRelativeX() >> 16) + "," + std::to_string(object->GetRelativeY() >> 16);
    }
};

inline testsupport::GuiObjectDesc PlainChild(float x, float y, float width, float height, int32_t id) {
    return testsupport::GuiPlain(x, y, width, height, id);
}

inline testsupport::GuiObjectDesc ButtonChild(float x, float y, float width, float height, int32_t id) {
    testsupport::GuiButtonDesc desc;
    desc.object = testsupport::GuiPlain(x, y, width, height, id);
    return testsupport::GuiControlChild(desc, &testsupport::WriteGuiButtonElement);
}

inline testsupport::GuiObjectDesc ImageChild(float x, float y, float width, float height, int32_t id) {
    testsupport::GuiImageDesc desc;
    desc.object = testsupport::GuiPlain(x, y, width, height, id);
    return testsupport::GuiControlChild(desc, &testsupport::WriteGuiImageElement);
}
