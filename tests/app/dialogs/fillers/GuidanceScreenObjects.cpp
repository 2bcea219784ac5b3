// The guidance part of the map screen fixture: the objects of the header, the info column,
// the street footer, the block dialog, the option menus, the traffic button and a volume bar.
#include <algorithm>
#include <array>
#include <iterator>
#include <string>

#include "app/controls/buttons/CNavGenericButton.h"
#include "app/controls/containers/CNavRepositionCompositeObject.h"
#include "app/controls/containers/CNavRollMenu.h"
#include "app/controls/fields/CNavInfo.h"
#include "app/controls/guidance/CNavIntersection.h"
#include "app/controls/guidance/CNavSignPostControl.h"
#include "app/controls/volume/CNavVolume.h"
#include "foundation/streams/CGUIMemoryFile.h"
#include "gui/framework/CGUIButton.h"
#include "gui/framework/CGUIFactory.h"
#include "gui/framework/CGUIStreamReader.h"
#include "gui/framework/CGUITextField.h"
#include "tests/app/dialogs/fillers/MapScreenFixture.h"
#include "tests/support/writers/GuiControlWriter.h"
#include "tests/support/writers/NavGuidanceWriter.h"

namespace mapscreentest {

namespace {

// The framework's coordinates carry 16 fraction bits, so 80 pixels become 80 * 65536 = 5242880.
// Sizes passed straight to a control constructor need this form, those in the stream descriptions
// do not.
constexpr int32_t GuidancePixels(int32_t value) { return value << 16; }
constexpr int32_t kGuidanceVolumeSteps = 7;

using Stack = CNavRepositionCompositeObject;

// The infos' backgrounds: one, two and three fields, each without and with header.
constexpr int32_t kGuidanceInfoImages[CNavInfo::kBackgroundCount] = {901, 902, 903, 904, 905, 906};
// Goes by the same index as the images: index 3 is image 904, two fields with header, 50 pixels
// high. All heights differ, so the height of an info shows which background it took.
constexpr int32_t kGuidanceInfoImageHeights[CNavInfo::kBackgroundCount] = {20, 30, 40, 50, 60, 70};

// Builds an info with two text fields, as the fillers expect it. The "old" texts given by the
// callers make it visible whether a filler has replaced them.
CNavInfo* MakeGuidanceInfo(CGUICompositeObject* parent, int32_t id, const char* header, const char* first,
                           const char* second) {
    auto* info = new CNavInfo(0, 0, GuidancePixels(80), parent, id, CGUIString(header), GuidancePixels(10), false);
    // SetBackgroundImages takes a std::array, which cannot be initialised from the plain array,
    // hence the copy.
    std::array<int32_t, CNavInfo::kBackgroundCount> images{};
    std::copy(std::begin(kGuidanceInfoImages), std::end(kGuidanceInfoImages), images.begin());
    info->SetBackgroundImages(images);
    // The pointers are not kept: each field is attached to the info through its parent argument
    // and is found again as its child.
    new CGUITextField(0, 0, GuidancePixels(80), GuidancePixels(20), CGUIString(first), info, 0, 0);
    new CGUITextField(0, 0, GuidancePixels(80), GuidancePixels(20), CGUIString(second), info, 0, 0);
    return info;
}

// The text is given literally, with -1 in place of a text id, so no text table is needed.
testsupport::GuiTextDesc GuidanceLiteral(const char* text) {
    testsupport::GuiTextDesc label;
    label.textId = -1;
    label.literal = text;
    label.singleLine = true;
    return label;
}

// Coordinates are plain pixels here, since the stream writer gets them as floats. Only position,
// id and text differ between the lines.
testsupport::GuiObjectDesc GuidanceFooterLine(float y, int32_t id, const char* text) {
    testsupport::GuiTextFieldDesc field;
    field.label = GuidanceLiteral(text);
    field.object = testsupport::GuiPlain(0, y, 300, 16, id);
    return testsupport::GuiControlChild(field, &testsupport::WriteGuiTextFieldElement);
}

// Read from a dialog stream, as on the device: the footer takes its lines from it and the
// signpost its second text.
template <class Control, class Desc>
Control* StreamGuidanceControl(const Desc& desc, void (*write)(testsupport::GuiStreamWriter&, const Desc&),
                               CGUICompositeObject* parent) {
    // The description is written to bytes and read back at once, so the control goes through its
    // real reading code. Only the attributes are written, without a leading class tag, because the
    // outer control is created here by its type.
    testsupport::GuiStreamWriter out(testsupport::GuiStreamFormat::Binary);
    write(out, desc);
    // The memory file works on this buffer, so the vector has to stay alive and unchanged until
    // the reader has let go of the stream.
    std::vector<uint8_t> bytes = out.Bytes();
    CGUIMemoryFile file(bytes.data(), static_cast<uint32_t>(bytes.size()), CGUIStream::kRead);
    CGUIStreamReader& reader = *CGUIStreamReader::GetInstance();
    // The framework's factory makes the children; the screen keeps no factory of its own.
    const bool ownFactory = CGUIFactory::GetInstance() == nullptr;
    // Remembering who created the factory matters at the end: one that was there before must not
    // be deleted here.
    if (ownFactory) CGUIFactory::CreateInstance();
    reader.SetStream(&file);
    // Owned here until the parent has taken it, so an exception on the way deletes the control.
    auto control = std::make_unique<Control>();
    try {
        control->ReadFromStream();
    } catch (...) {
        // The reader is a singleton and would otherwise keep pointing at a file that dies with
        // this function. The same clean-up follows on the normal path.
        reader.ReleaseStream();
        if (ownFactory) CGUIFactory::DeleteInstance();
        throw;
    }
    reader.ReleaseStream();
    if (ownFactory) CGUIFactory::DeleteInstance();
    // Added first and released after, so the control still has an owner if adding it throws.
    parent->AddObject(control.get());
    return control.release();
}

// The line with id 171 lies at the top and the one with id 170 at 20 pixels, both 16 high inside
// an area of 40.
CNavIntersection* StreamGuidanceFooter(CGUICompositeObject* area) {
    testsupport::NavIntersectionDesc desc;
    desc.lineGap = 4;
    desc.composite = testsupport::GuiComposite(
        0, 0, 300, 40, 0, {GuidanceFooterLine(0, 171, "old from"), GuidanceFooterLine(20, 170, "old to")});
    return StreamGuidanceControl<CNavIntersection>(desc, &testsupport::WriteNavIntersectionAttributes, area);
}

// The sign has two texts: its own label and a second one that only the stream can supply here. The
// id belongs to the field part of the description.
CNavSignPostControl* StreamGuidanceSign(CGUICompositeObject* area, int32_t id) {
    testsupport::NavSignPostDesc desc;
    desc.secondText = GuidanceLiteral("old second");
    desc.field.label = GuidanceLiteral("old sign");
    desc.field.object = testsupport::GuiPlain(0, 0, 300, 30, id);
    return StreamGuidanceControl<CNavSignPostControl>(desc, &testsupport::WriteNavSignPostAttributes, area);
}

}  // namespace

// Puts the guidance objects on the screen that root already holds. Image sizes come first, then
// the areas from top to bottom, then menus, buttons and volume bar. Objects with id 0 cannot be
// looked up by a distinct id and are reached through their parent.
void MapScreenTest::BuildGuidanceObjects() {
    for (size_t i = 0; i < CNavInfo::kBackgroundCount; ++i) {
        const int32_t id = kGuidanceInfoImages[i];
        // Each id gets a made-up file name, such as info901.png, and its size is set directly in
        // the graphics stub, so no picture has to exist.
        Resources().SetImageFile(CGUIString(("info" + std::to_string(id) + ".png").c_str()), id, false);
        gfx->SetImageSize(id, 80, kGuidanceInfoImageHeights[i]);
    }
    // The header area: the signpost (hidden while there is no sign) over the status indicator.
    auto* header = new Stack(0, 0, GuidancePixels(300), GuidancePixels(40), root.get(), 0, Stack::kDown, 0);
    StreamGuidanceSign(header, kSignPostHeader)->SetInvisible(true);
    AddPlain(kStatusIndicator, header);

    // The info column: the trip indicator with its two infos, then the speed field.
    auto* column = new Stack(GuidancePixels(300), GuidancePixels(40), GuidancePixels(80), GuidancePixels(200),
                             root.get(), 0, Stack::kDown, 0);
    // The two infos are told apart by their order only, since both have id 0: the total comes
    // first, the next target second.
    auto* trip = new Stack(0, 0, GuidancePixels(80), GuidancePixels(100), column, kTripIndicator, Stack::kDown, 0);
    MakeGuidanceInfo(trip, 0, "Total", "old distance", "old arrival");
    MakeGuidanceInfo(trip, 0, "Next", "old next distance", "old next arrival");
    MakeGuidanceInfo(column, kSpeedField, "Speed", "old speed", "old direction");

    // This stack runs upwards, in contrast to the header and the column.
    auto* footerArea = new Stack(0, GuidancePixels(200), GuidancePixels(300), GuidancePixels(40), root.get(), 0,
                                 Stack::kUp, 0);
    StreamGuidanceFooter(footerArea);

    auto* block = new CGUICompositeObject(0, GuidancePixels(60), GuidancePixels(360), GuidancePixels(40), root.get(),
                                          kBlockDialog);
    // Six buttons of 60 pixels fill the block's width of 360: the last one starts at 300. Their
    // ids follow on from kFirstBlockButton, and they carry no command until one is set.
    for (int32_t i = 0; i < 6; ++i) {
        new CGUIButton(GuidancePixels(60 * i), 0, GuidancePixels(60), GuidancePixels(20), CGUIString("old"), block,
                       kFirstBlockButton + i, nullptr);
    }

    // A roll menu holds its entries in its one content child.
    for (int32_t id : {kNavigationOptions, kScrollingOptions}) {
        // Both menus are built alike and differ in id and entries.
        auto* menu = new CNavRollMenu(0, 0, GuidancePixels(100), GuidancePixels(100), root.get(), id,
                                      CNavRollMenu::kFromAbove, 0, 0, 0);
        // The static cast relies on the content child being a composite that the menu created in
        // its constructor. Entries added to the menu itself would bypass it.
        auto* entries = static_cast<CGUICompositeObject*>(menu->GetChild(0));
        AddPlain(5, entries);
        AddPlain(6, entries);
        // Entry 11 exists in the scrolling menu only. Entries 5 and 6 occur in both, so their ids
        // are unique only within one menu.
        if (id == kScrollingOptions) AddPlain(11, entries);
    }
    // Plain objects are enough where only the flags of an object are of interest, not its class.
    for (int32_t id : {187, 188, 660, 191, kStartRouteButton, kTmcButton}) AddPlain(id);
    new CNavGenericButton(0, 0, 0, 0, GuidancePixels(40), GuidancePixels(40), CGUIString("Route"), CGUIString(""),
                          root.get(), kRouteButton, nullptr, false);

    // Default image sets are passed, so the bar has its steps but no pictures of its own.
    new CNavVolume(0, 0, kGuidanceVolumeSteps, 1, CNavVolume::Images{}, CNavVolume::MuteImages{}, root.get(),
                   kVolumeBar);
}

}  // namespace mapscreentest
