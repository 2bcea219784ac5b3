/*
 * Builds one serialised complex list and loads it through the real control factories, so
 * benchmarks run on a list made from stream bytes. ComplexListStream turns nested descriptions
 * into binary bytes. Scene sets up the singletons that loading needs, keeps those bytes, and tears
 * everything down in its destructor. After construction, Load may be called repeatedly; each call
 * parses the same bytes into another list and adds it to the root. Drain goes between passes so
 * that commands and recorded calls do not pile up. The setup is process-wide state, so only one
 * Scene should be alive at a time.
 */
#pragma once
// The complex list scene of the list benchmarks: a three-line header over 20-pixel rows,
// 200 pixels open, read from its stream through the control factories on the recording
// graphics wrapper, with the localisation of a language file in a device root.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/controls/ControlRegistration.h"
#include "app/controls/fields/CNavExtended3LineTextField.h"
#include "app/controls/lists/CNavComplexList.h"
#include "app/controls/lists/CNavScrollableList.h"
#include "app/shell/factories/FactoryInstallation.h"
#include "bench/BenchFiles.h"
#include "foundation/localisation/CGUILocalisationHandler.h"
#include "foundation/errors/CGUIException.h"
#include "foundation/streams/CGUIMemoryFile.h"
#include "foundation/strings/CGUIString.h"
#include "gui/framework/CGUI.h"
#include "gui/framework/CGUIBinaryStreamReader.h"
#include "gui/framework/CGUICommandHandler.h"
#include "gui/framework/CGUIEventHandler.h"
#include "gui/framework/CGUIFactory.h"
#include "gui/framework/CGUIProperties.h"
#include "gui/framework/CGUIResourceFileHandler.h"
#include "tests/app/controls/FieldParts.h"
#include "tests/support/gui/framework/RecordingGfxWrap.h"
#include "tests/support/writers/GuiControlWriter.h"
#include "tests/support/writers/LanguageFileWriter.h"
#include "tests/support/writers/NavControlWriter.h"
#include "tests/support/writers/NavFieldWriter.h"
#include "tests/support/writers/NavListWriter.h"

namespace complexlistbench {


// Converts whole pixels to 16.16 fixed point: Px(480) is 480 * 65536 = 31457280. The result fits
// an int32_t only for values below 32768.
inline constexpr int32_t Px(int32_t pixels) { return pixels << 16; }

// The 20 and 140 match headerLineX and lineWidthWithButton in ComplexListStream. Lines at y 0, 13
// and 26, each 13 high, end at 39 and so fit the 40-pixel header.
inline testsupport::GuiObjectDesc BenchLine(float y) { return fieldparts::SearchLine(20, y, 140, 13); }

// A three-line header over a list of 20-pixel rows, 200 pixels open.
inline std::vector<uint8_t> ComplexListStream() {
    testsupport::NavComplexListDesc desc;
    desc.openHeight = 200;
    desc.entryHeight = 20;
    // The two parts of a row are stacked: the second starts at 10, where the first ends, and 10 +
    // 10 gives the entryHeight of 20. Change these together.
    desc.entryHeight0 = 10, desc.entryHeight1 = 10, desc.entryY1 = 10;
    desc.lineCount = 3;
    // Header lines start at x 20. With the button they end at 20 + 140 = 160, where the button
    // begins; without it they run to 20 + 180 = 200, the full header width.
    desc.lineWidthWithButton = 140, desc.lineWidthWithoutButton = 180, desc.iconWidth = 10;
    desc.entryLineWidth = 150, desc.headerLineX = 20, desc.entryLineX = 5, desc.entryX = 2;
    testsupport::NavExtended3LineTextFieldDesc header;
    testsupport::GuiImageDesc icon;
    icon.object = testsupport::GuiPlain(0, 0, 20, 40, 0);
    testsupport::NavGenericButtonDesc button;
    button.imageButton.button.object = testsupport::GuiPlain(160, 0, 40, 40, 0);
    // The button starts hidden, although its 40 pixels at the right of the header are laid out
    // from the start.
    button.imageButton.button.object.invisible = true;
    header.composite = testsupport::GuiComposite(
        0, 0, 200, 40, 0,
        {testsupport::GuiControlChild(icon, &testsupport::WriteGuiImageElement),
         testsupport::GuiControlChild(button, &testsupport::WriteNavGenericButtonElement), BenchLine(0), BenchLine(13),
         BenchLine(26)});
    testsupport::NavScrollableListDesc list;
    list.layout = 0;
    list.scrollPastEnd = true;
    list.visibleHeight = 200;
    // The list begins at y 40, directly below the 40-pixel header. Its composite has no height of
    // its own; the open size is given by visibleHeight, which equals desc.openHeight.
    list.composite = testsupport::GuiComposite(0, 40, 200, 0, 0);
    testsupport::NavScrollBarDesc bar = testsupport::NavScrollBarWithButtons(20, 200);
    // Puts the 20-pixel bar against the right edge of the 200-pixel list: 180 + 20 = 200.
    bar.composite.x = 180;
    list.composite.children.push_back(testsupport::GuiControlChild(bar, &testsupport::WriteNavScrollBarElement));
    desc.composite = testsupport::GuiComposite(
        10, 20, 200, 40, 140,
        {testsupport::GuiControlChild(header, &testsupport::WriteNavExtended3LineTextFieldElement),
         testsupport::GuiControlChild(list, &testsupport::WriteNavScrollableListElement)});
    // The format has to agree with the reader that Scene makes current, which is the binary one.
    testsupport::GuiStreamWriter out(testsupport::GuiStreamFormat::Binary);
    testsupport::WriteNavComplexListElement(out, desc);
    return out.Bytes();
}

struct Scene {
    Scene() {
        // The lines' texts come through the localisation: a language file in a device root.
        const std::string rootFolder = benchfiles::MakeDeviceRoot();
        // The folder and the language file must exist before LoadTexts runs further down, which
        // names only "lang.lng" and relies on the resource path set here.
        std::filesystem::create_directories(rootFolder + "/gui");
        benchfiles::WriteBytes(rootFolder + "/gui/lang.lng", testsupport::LanguageFileWriter().NumberedLines("T", 20).Build());
        CGUIResourceFileHandler::CreateInstance()->SetResourcePath(CGUIString("\\gui\\"));
        gfx = testsupport::RecordingGfxWrap::CreateInstance();
        if (gfx == nullptr) std::abort();
        root = std::make_unique<CGUI>(0, 0, Px(480), Px(272), 1);
        CGUIProperties& properties = *CGUIProperties::GetInstance();
        properties.SetGlobalIntegerProperty(-20, 12);
        properties.SetGlobalFloatProperty(-19, 1.0f);
        (void)CGUIEventHandler::CreateInstance();
        CGUIFactory::CreateInstance();
        // Controls and factories are registered with the factory instance created just above, and
        // have to be in place before Load asks it for a dialog.
        RegisterControls();
        InstallFactories(FactoryEdition::General);
        (void)CGUIBinaryStreamReader::CreateInstance();
        // Load reaches its reader through CGUIStreamReader::GetInstance, so the binary reader must
        // be made current first.
        CGUIBinaryStreamReader::SetAsCurrent();
        CGUILocalisationHandler::GetInstance()->LoadTexts(CGUIString("lang.lng"));
        stream = ComplexListStream();
    }
    ~Scene() {
        // The root goes first, while the factory, event handler and graphics wrapper still exist.
        // Factories and registrations are then undone in the reverse of their setup order, before
        // the factory instance itself is deleted.
        root.reset();
        RemoveFactories();
        UnregisterControls();
        CGUIFactory::DeleteInstance();
        CGUIBinaryStreamReader::DeleteInstance();
        CGUIEventHandler::DeleteInstance();
        CGfxWrap::DeleteInstance();
        CGUIResourceFileHandler::DeleteInstance();
    }
    CNavComplexList* Load() {
        // The memory file is a local over the bytes in stream, so it is valid only during this
        // call.
        CGUIMemoryFile file(stream.data(), static_cast<uint32_t>(stream.size()), CGUIStream::kRead);
        CGUIStreamReader::GetInstance()->SetStream(&file);
        CGUIObject* loaded = nullptr;
        try {
            loaded = CGUIFactory::GetInstance()->LoadDialogFromStream();
        } catch (CGUIException& failure) {
            std::fprintf(stderr, "complex list not loaded: %s", failure.GetReason().GetUtf8());
            std::abort();
        }
        // Detaches the reader from the local file before that goes out of scope; otherwise the
        // reader would keep a dangling pointer.
        CGUIStreamReader::GetInstance()->ReleaseStream();
        auto* list = dynamic_cast<CNavComplexList*>(loaded);
        // Catches both a null result and a stream whose outermost control is of another type,
        // since dynamic_cast yields null for either.
        if (list == nullptr) std::abort();
        root->AddObject(list);
        return list;
    }
    // The posted commands of a pass go, as the main loop's pass would retire them; the
    // recorder's log is emptied.
    void Drain() {
        // Commands are processed before the log is cleared, so drawing calls they cause are
        // dropped too and do not count towards the next pass.
        CGUICommandHandler::GetInstance()->Process();
        gfx->ClearCalls();
    }

    // Not owned through this pointer: the instance is deleted by CGfxWrap::DeleteInstance in the
    // destructor.
    testsupport::RecordingGfxWrap* gfx = nullptr;
    std::unique_ptr<CGUI> root;
    // Written once in the constructor, so the cost of producing the bytes is not part of Load.
    std::vector<uint8_t> stream;
};

}  // namespace complexlistbench
