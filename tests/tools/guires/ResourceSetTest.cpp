// The GUI resource set of data/gui, built by guic and read back through the real readers:
// the resource container, the resolution configuration, the dialog table, the global
// properties, the three lists, the sound wrapper and the language files.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <vector>

#include "app/controls/ControlRegistration.h"
#include "app/controls/buttons/CNavGenericButton.h"
#include "app/controls/buttons/CNavGenericButtonExt.h"
#include "app/controls/buttons/CNavGenericButtonToggle.h"
#include "app/controls/containers/CNavRollMenu.h"
#include "app/controls/guidance/CNavSchematic.h"
#include "app/controls/guidance/CNavTMCEntryControl.h"
#include "app/controls/lists/CNavSelectionControl.h"
#include "app/controls/settings/CNavSettingsControl.h"
#include "app/controls/dialogs/CNavTargetInputDialog.h"
#include "app/controls/keyboard/CNavKeyboard.h"
#include "app/controls/lists/CNavComplexList.h"
#include "app/controls/lists/CNavScrollBar.h"
#include "app/controls/lists/CNavScrollableList.h"
#include "app/dialogs/commands/CNavKeyboardCommand.h"
#include "app/dialogs/fillers/CListBoxFillerCmd.h"
#include "app/dialogs/navigation/CListBoxRequester.h"
#include "app/shell/CFormatter.h"
#include "app/shell/CMyGUI.h"
#include "app/qelmo/UpperLibraries.h"
#include "app/shell/factories/CUserFactory.h"
#include "app/shell/factories/FactoryInstallation.h"
#include "foundation/streams/CGUIStream.h"
#include "gui/framework/CGUIButton.h"
#include "gui/framework/CGUIImage.h"
#include "gui/framework/CGUITextField.h"
#include "gui/framework/sound/CSndWrapWin.h"
#include "platform/audio/RecordingSink.h"
#include "platform/audio/WaveOut.h"
#include "tests/app/shell/ShellFixture.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/DialogGeometry.h"
#include "tests/support/writers/ResourceContainerWriter.h"
#include "tools/guic/DialogCompiler.h"
#include "tools/guic/GuiSchema.h"
#include "tools/guic/ResourceSet.h"
#include "tools/guic/SymbolTable.h"

namespace {

namespace fs = std::filesystem;

// Compiles the GUI sources into one packed container, mounts it on the test's disk and checks that
// what the program later looks up by name, id or position is there and of the right class. The set
// and its packed bytes are made once on first use and shared, while the mounting is done anew for
// each test. Tests that load dialogs first read the resolution record, which gives the dialog path
// and table, and then a language for the labels. The tests that load dialogs also require an empty
// error list at the end, so a fault that is only logged counts as well.
const std::string kGuiData = testsupport::GuiDataFolder();

// Reads schemas, object ids and styles first, because BuildResourceSet takes all three. Only the
// dialog sources come from `sourceDir`; the other three are read from data/gui whatever folder is
// passed.
guic::ResourceSet BuildFrom(const std::string& sourceDir) {
    guic::SchemaSet schemas;
    schemas.LoadFolder(kGuiData + "/schema");
    guic::SymbolTable symbols;
    symbols.LoadFile("OBJ", kGuiData + "/ids.txt");
    const guic::StyleTable styles = guic::ReadStyles(kGuiData + "/styles.gui");
    // The pictures the image list names: the build's painted icon families.
    return guic::BuildResourceSet({sourceDir, std::string(testsupport::BuildFolder()) + "/icons"}, schemas, symbols,
                                  styles);
}

// The set of data/gui, built once for the suite.
const guic::ResourceSet& DemoSet() {
    // A local static is built on the first call, so a run filtered to other tests does not pay for
    // it. If the build throws, the static stays unset and the next caller tries again.
    static const guic::ResourceSet set = BuildFrom(kGuiData);
    return set;
}
const std::vector<uint8_t>& DemoContainer() {
    // Packs the cached set once; the reference stays valid until the program ends, so tests can
    // index into it freely.
    static const std::vector<uint8_t> bytes = guic::PackContainer(DemoSet());
    return bytes;
}

// Mounts the demo container around each test. The resource handler and the control registration
// outlive a single test, so whatever SetUp installs there has to be taken back in TearDown.
class ResourceSetTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // The data dialogs hold the program's own controls and commands too, the device
        // edition's among them: its factories as the program installs them.
        RegisterUpperLibraries();
        InstallFactories(FactoryEdition::Device);
        // The container is on the disk before the handler is told its name.
        WriteDisk(guic::kContainerName, DemoContainer());
        CGUIResourceFileHandler::GetInstance()->SetResourceData(CGUIString(guic::kContainerName));
    }
    // Goes backwards through SetUp: the container and the controls are released while the base
    // fixture is still up, and the base goes last.
    void TearDown() override {
        CGUIResourceFileHandler::GetInstance()->UnloadResourceFile();
        UnregisterControls();
        ShellTest::TearDown();
    }
    // The size of a file opened through the handler, or -1 when it does not open.
    static int64_t OpenedSize(const std::string& name) {
        CGUIResourceFileHandler& handler = *CGUIResourceFileHandler::GetInstance();
        CGUIStream* stream = handler.Open(CGUIString(name.c_str()));
        // -1 keeps a name that does not open apart from an entry of size 0.
        if (!stream) return -1;
        const int64_t size = stream->GetSize();
        // The stream goes back to the handler that opened it, so the size is taken before this
        // call.
        handler.Close(stream);
        return size;
    }
    // Has to run before a dialog path or file name is asked for: the resolution record supplies
    // the name of the dialog table that the second step reads. A failing ASSERT leaves only this
    // helper; the calling test goes on.
    void ReadStartupFiles() {
        ASSERT_TRUE(CConfigReader::ReadConfigForResolution(CGUIString("480x272")));
        CDialogManager::ReadDialogFilenames(GetDialogInfoFile());
    }
};

TEST_F(ResourceSetTest, EveryEntryOpensWithItsSizeAndNamesMatchInTheirOwnCase) {
    // 157 is the size of the dialog table and 21 the number of language files loaded further down.
    // The comparison is strict, so the set needs at least 184 files.
    ASSERT_GT(DemoSet().files.size(), 157u + 21u + 5u);
    for (const auto& [name, file] : DemoSet().files) {
        // Size equality alone would also accept an entry that is empty on both sides, so emptiness
        // is ruled out first.
        EXPECT_GT(file.data.size(), 0u) << name;
        EXPECT_EQ(OpenedSize(name), static_cast<int64_t>(file.data.size())) << name;
    }
    // The entry is stored as "BinaryConfig.xml"; a handler that folded case would return its size
    // here instead of -1.
    EXPECT_EQ(OpenedSize("binaryconfig.xml"), -1);
    EXPECT_EQ(OpenedSize("BINARYCONFIG.XML"), -1);
}

TEST_F(ResourceSetTest, ShortNamesArePaddedAsTheHandlerReadsThem) {
    guic::ResourceSet set;
    // Name lengths 3, 4 and 7 lie on both sides of a multiple of four, where the padding changes.
    // Each file holds three bytes, its name's first letter followed by 1 and 2.
    for (const char* name : {"abc", "abcd", "abcdefg"}) set.files[name] = {{uint8_t(name[0]), 1, 2}, {}};
    const std::vector<uint8_t> bytes = guic::PackContainer(set);
    testsupport::ResourceContainerWriter layout;
    // The map iterates in name order, so index 0 is "abc", 1 is "abcd" and 2 is "abcdefg" in the
    // offsets below.
    for (const auto& [name, file] : set.files) layout.Add(name, file.data);
    // At least one byte follows the letters before the next multiple of four: three letters take 4
    // bytes, four letters take 8. Size and offset add 8 more, so the first step is 12 and the
    // second 16.
    EXPECT_EQ(layout.NameOffset(1) - layout.NameOffset(0), 4u + 8u);  // "abc": 4 name bytes, size, offset
    EXPECT_EQ(layout.NameOffset(2) - layout.NameOffset(1), 8u + 8u);  // "abcd"
    // The separate writer and the packer must agree byte for byte, not only in the offsets above.
    EXPECT_EQ(layout.Build(), bytes);
    WriteDisk("small.res", bytes);
    // SetUp has already mounted the demo container, so that one is unloaded before the small one
    // takes its place.
    CGUIResourceFileHandler::GetInstance()->UnloadResourceFile();
    CGUIResourceFileHandler::GetInstance()->SetResourceData(CGUIString("small.res"));
    for (const char* name : {"abc", "abcd", "abcdefg"}) EXPECT_EQ(OpenedSize(name), 3) << name;
}

TEST_F(ResourceSetTest, ResolutionConfigurationNamesTheSet) {
    ASSERT_TRUE(CConfigReader::ReadConfigForResolution(CGUIString("480x272")));
    // 0x10000 is 1 in 16.16 fixed point, so dialogs are not scaled at this resolution.
    EXPECT_EQ(GetScaleFactorX(), 0x10000);
    EXPECT_EQ(GetScaleFactorY(), 0x10000);
    EXPECT_STREQ(GetDialogInfoFile().GetUtf8(), "DialogInfo.xml");
    EXPECT_STREQ(GetImageResourceFile().GetUtf8(), "Images.bin");
    EXPECT_STREQ(GetDialogPath().GetUtf8(), "dlg480/");
    EXPECT_STREQ(GetPropertiesFile().GetUtf8(), "Properties.bin");
    EXPECT_STREQ(GetFontResourceFile().GetUtf8(), "Fonts.bin");
    EXPECT_STREQ(GetSoundResourceFile().GetUtf8(), "Sounds.bin");
    // Drops the record just read, so the failing lookup below starts without it.
    CConfigReader::Clear();
    // Keys match in their own case only.
    EXPECT_EQ(ThrownText([] { (void)CConfigReader::ReadConfigForResolution(CGUIString("480X272")); }),
              "CConfigReader::ReadConfigForResolution: No record for resolution 480X272.\n");
}

TEST_F(ResourceSetTest, EveryDialogIdFindsAFileAndItsRootLeadsBack) {
    ReadStartupFiles();
    ASSERT_EQ(CDialogManager::GetTable().size(), 157u);
    // The row count alone would not show a gap beside a doubled id. Asking for each id from 0 to
    // 156 does, since a missing one gives no file that opens.
    for (int32_t id = 0; id < 157; ++id) {
        const std::string file = std::string(GetDialogPath().GetUtf8()) + CMyGUI::GetDialogFilename(id).GetUtf8();
        EXPECT_GT(OpenedSize(file), 0) << id;
    }
    // Only the keyboard pages of the two editions share their roots; the lookup finds the
    // first of them.
    std::map<int32_t, std::vector<int32_t>> dialogsOfRoot;
    // Rows are appended in table order, so front() of a list is the first dialog with that root in
    // the table, not necessarily the one with the smallest id.
    for (const auto& entry : CDialogManager::GetTable()) dialogsOfRoot[entry.objectHandle].push_back(entry.dialogId);
    std::map<int32_t, std::vector<int32_t>> shared;
    for (const auto& [root, dialogs] : dialogsOfRoot) {
        if (dialogs.size() > 1) shared[root] = dialogs;
        // Holds for single and shared roots alike: root 342 belongs to dialogs 73 and 141, and the
        // lookup has to give 73.
        EXPECT_EQ(CMyGUI::GetDialogIDByObjectHandle(root), dialogs.front()) << root;
    }
    // The whole map is compared, so a further root used by two dialogs fails here just as a lost
    // pair does.
    const std::map<int32_t, std::vector<int32_t>> keyboardPages{{342, {73, 141}}, {343, {71, 140}}, {344, {72, 142}}};
    EXPECT_EQ(shared, keyboardPages);
    // Each pair is dialog first, root second; the lookup goes the other way, so root 372 must give
    // dialog 152.
    const std::pair<int32_t, int32_t> namedRoots[] = {{152, 372}, {8, 14}, {3, 149}, {7, 47}, {17, 674}};
    for (const auto& [dialog, root] : namedRoots) EXPECT_EQ(CMyGUI::GetDialogIDByObjectHandle(root), dialog);
}

TEST_F(ResourceSetTest, EveryDialogLoadsWithItsRoot) {
    ReadStartupFiles();
    // Labels start on text 0, so a dialog with a label loads once a language is loaded.
    Localisation().LoadTexts(CGUIString("language_files/English.lng"));
    for (const auto& entry : CDialogManager::GetTable()) {
        const std::string file =
            std::string(GetDialogPath().GetUtf8()) + CMyGUI::GetDialogFilename(entry.dialogId).GetUtf8();
        // Owns the loaded dialog and frees it at the end of each round, so no two dialogs of this
        // test are alive together.
        std::unique_ptr<CGUIObject> dialog;
        try {
            dialog.reset(CGUIFactory::GetInstance()->LoadDialogFromFile(CGUIString(file.c_str())));
        } catch (...) {
            // Names the file and the errors logged so far. The pointer is still null then, so the
            // ASSERT below ends the test at the first dialog that throws.
            ADD_FAILURE() << file << " threw: " << ::testing::PrintToString(errors.Errors());
        }
        ASSERT_NE(dialog, nullptr) << file;
        // The table's handle and the id of the loaded root must agree, because the lookup from
        // root to dialog rests on that handle.
        EXPECT_EQ(dialog->GetID(), entry.objectHandle) << file;
    }
    EXPECT_EQ(errors.Errors(), std::vector<std::string>{});
}

// The keyboard of dialog 128 takes its three pages from the layout dialogs it is given: the
// classic ones for the destination entry, the device ones elsewhere, each page the roll menu
// its layout's roll commands address, with the "ß" key on both letter pages.
TEST_F(ResourceSetTest, TheKeyboardTakesItsPagesFromTheLayoutDialogs) {
    ReadStartupFiles();
    Localisation().LoadTexts(CGUIString("language_files/English.lng"));
    // One set of three layout dialogs. Index 0 to 2 in both arrays stands for layout 1 to 3.
    struct Triple {
        std::array<int32_t, 3> dialogs;
        std::array<int32_t, 3> firstKeys;  // of each page, in reading order
    };
    // The second triple is not in ascending order: dialog 73 is layout 2 with keys from 28301, and
    // dialog 72 is layout 3 with keys from 28201. Sorting either array would pair pages with the
    // wrong keys.
    const Triple triples[] = {{{140, 141, 142}, {34001, 34101, 34201}}, {{71, 73, 72}, {28101, 28301, 28201}}};
    constexpr int32_t kHost = 47;
    // The Unicode code point of the "ß" key.
    constexpr uint32_t kSharpS = 0xDF;
    for (const Triple& triple : triples) {
        // A stand-alone parent for the keyboard. It carries the id that SetKeyboardLayouts is
        // given as its last argument, and it hangs below the root before the keyboard is added.
        auto* host = new CGUICompositeObject(0, 0, Px(480), Px(272), nullptr, kHost);
        root->AddObject(host);
        const std::string file = std::string(GetDialogPath().GetUtf8()) + CMyGUI::GetDialogFilename(128).GetUtf8();
        auto* keyboard =
            dynamic_cast<CNavKeyboard*>(CGUIFactory::GetInstance()->LoadDialogFromFile(CGUIString(file.c_str())));
        // Null when the dialog did not load and also when its root is of another class.
        ASSERT_NE(keyboard, nullptr);
        host->AddObject(keyboard);
        keyboard->SetKeyboardLayouts(triple.dialogs[0], triple.dialogs[1], triple.dialogs[2], kHost);
        // Layouts count from 1 and the arrays from 0, hence the `layout - 1` throughout this loop.
        for (int32_t layout = 1; layout <= 3; ++layout) {
            CNavRollMenu* page = keyboard->GetPage(layout);
            ASSERT_NE(page, nullptr) << layout;
            EXPECT_EQ(page->GetID(), CNavKeyboard::kPageIds[layout - 1]);
            EXPECT_NE(page->GetObjectByID(triple.firstKeys[layout - 1]), nullptr) << triple.dialogs[layout - 1];
            EXPECT_NE(keyboard->GetSwitchButton(layout), nullptr);
            bool sharpS = false;
            std::set<uint32_t> digits;
            // Scans 40 consecutive ids from the page's first key, for example 34001 to 34040. Ids
            // without a button, and buttons with another kind of command, are passed over, so the
            // range may have holes.
            for (int32_t key = triple.firstKeys[layout - 1]; key < triple.firstKeys[layout - 1] + 40; ++key) {
                auto* button = dynamic_cast<CGUIButton*>(page->GetObjectByID(key));
                auto* typing = button != nullptr ? dynamic_cast<CNavKeyboardCommand*>(button->GetCommand()) : nullptr;
                if (typing == nullptr) continue;
                sharpS = sharpS || typing->GetKeyCode() == kSharpS;
                // A set, so two keys for the same digit count once and a size of 10 means that all
                // of 0 to 9 are there.
                if (typing->GetKeyCode() >= '0' && typing->GetKeyCode() <= '9') digits.insert(typing->GetKeyCode());
            }
            // Layouts 1 and 3 must have the key and layout 2 must not.
            EXPECT_EQ(sharpS, layout != 2) << triple.dialogs[layout - 1];
            // Layout 2 is the house-number list's page and stays open while keys are typed
            // (layout 3 goes back to layout 1 after each): it holds all ten digits.
            EXPECT_EQ(digits.size(), layout == 2 ? 10u : 0u) << triple.dialogs[layout - 1];
        }
        // The host is taken out of the tree before it is deleted, which leaves the root no pointer
        // to it and frees the id 47 for the host of the next triple.
        root->RemoveObject(host);
        delete host;
    }
    EXPECT_EQ(errors.Errors(), std::vector<std::string>{});
}

// The map screen's main schematics draw their distance bar from painted segment pictures,
// filling from the bottom, inside the control and beside the picture's area, above the
// distance text.
TEST_F(ResourceSetTest, TheSchematicsDrawTheirDistanceBarBesideThePicture) {
    ReadStartupFiles();
    Localisation().LoadTexts(CGUIString("language_files/English.lng"));
    // Without the registered image list the picture paths asked for below could not be resolved.
    ASSERT_TRUE(Resources().RegisterImageResourcesFromFile(CGUIString("Images.bin")));
    const std::string file = std::string(GetDialogPath().GetUtf8()) + CMyGUI::GetDialogFilename(3).GetUtf8();
    const std::unique_ptr<CGUIObject> map(CGUIFactory::GetInstance()->LoadDialogFromFile(CGUIString(file.c_str())));
    ASSERT_NE(map, nullptr);
    // The picture's size from its PNG header, as the device's wrapper reads it.
    const auto sizeFromPicture = [&](int32_t id) {
        // Reads just the first 24 bytes. A PNG starts with an 8-byte signature, then the length
        // and type of the IHDR chunk with 4 bytes each, so the width stands at offset 16 and the
        // height at 20.
        CGUIResourceFileHandler& handler = *CGUIResourceFileHandler::GetInstance();
        CGUIStream* stream = handler.Open(Resources().GetImagePath(id));
        ASSERT_NE(stream, nullptr) << id;
        uint8_t header[24] = {};
        const uint32_t read = stream->ReadBytes(header, sizeof header);
        // Closed before the length check, so a short read does not leave the stream open.
        handler.Close(stream);
        ASSERT_EQ(read, sizeof header) << id;
        // PNG numbers are big-endian: the bytes 00 00 01 E0 give 480.
        const auto word = [&](int at) { return int32_t{header[at]} << 24 | header[at + 1] << 16 | header[at + 2] << 8 | header[at + 3]; };
        // Tells the recording graphics object the picture's real size, so that the rectangles of
        // the second drawing rest on it.
        gfx->SetImageSize(id, word(16), word(20));
    };
    const testsupport::DialogGeometry mapGeometry = testsupport::DialogGeometry::FromGuiData("map.gui");
    for (const int32_t id : {174, 175}) {
        SCOPED_TRACE(id);
        auto* schematic = dynamic_cast<CNavSchematic*>(map->GetObjectByID(id));
        ASSERT_NE(schematic, nullptr);
        ASSERT_EQ(schematic->GetSegmentCount(), 10);
        // Half of ten segments makes five full and five empty ones, so both pictures occur in one
        // drawing.
        schematic->SetBarPercent(50);
        gfx->ClearCalls();
        ASSERT_TRUE(schematic->DoDraw());
        std::vector<int32_t> images;
        for (const std::string& call : gfx->CallsStartingWith("BlitImgExt ")) {
            // "BlitImgExt " is 11 characters long, so the picture id runs from position 11 to the
            // first comma.
            images.push_back(std::stoi(call.substr(11, call.find(',') - 11)));
        }
        ASSERT_EQ(images.size(), 10u);
        // The bar fills from the bottom and is drawn from the top, so at 50 percent the first call
        // shows the empty picture and the last the full one.
        const int32_t full = images.back(), empty = images.front();
        ASSERT_NE(full, empty);
        for (const int32_t image : {full, empty}) sizeFromPicture(image);
        // The first drawing served only to learn the two picture ids. Its calls are dropped, or
        // the loop below would count 20 segments instead of 10.
        gfx->ClearCalls();
        ASSERT_TRUE(schematic->DoDraw());
        // The right edge of this rectangle is the left limit for the bar, and its bottom edge the
        // lower limit.
        const CGUIRect area = schematic->GetSchematicRect();
        // Loaded outside a screen, the control stands at the origin; its size is the authored one.
        const int32_t top = schematic->GetAbsoluteY() >> 16;
        const testsupport::DialogRect authored = mapGeometry.RectOf(id);
        // The right limit is the control's actual left edge plus its width as written in map.gui,
        // so the check does not depend on where the control stands.
        const int32_t right = (schematic->GetAbsXPos() >> 16) + static_cast<int32_t>(authored.right - authored.left);
        int32_t segment = 0;
        for (const std::string& call : gfx->CallsStartingWith("BlitImgExt ")) {
            std::vector<int32_t> fields;
            // Splits the arguments at the commas. The last field has no comma behind it: it is
            // taken up to the end of the text and the break ends the loop.
            for (size_t at = 11; at <= call.size();) {
                const size_t comma = call.find(',', at);
                fields.push_back(std::stoi(call.substr(at, comma == std::string::npos ? std::string::npos : comma - at)));
                if (comma == std::string::npos) break;
                at = comma + 1;
            }
            // Guards the indexes below: field 0 is the picture, and fields 5 to 8 are left, top,
            // width and height of the target.
            ASSERT_GE(fields.size(), 9u);
            // Drawn top down: the five upper segments empty, the five lower ones full.
            EXPECT_EQ(fields[0], segment < 5 ? empty : full) << segment;
            const int32_t x = fields[5], y = fields[6], width = fields[7], height = fields[8];
            EXPECT_GE(x, area.GetX2() >> 16) << segment;
            EXPECT_LE(x + width, right) << segment;
            EXPECT_GE(y, top) << segment;
            EXPECT_LE(y + height, area.GetY2() >> 16) << segment;
            ++segment;
        }
        // The checks above run once per recorded call, so the count shows that none of the ten was
        // missing.
        EXPECT_EQ(segment, 10);
    }
    EXPECT_EQ(errors.Errors(), std::vector<std::string>{});
}

// The destination entry and the list-box popup hold the objects their switch, fillers and
// requester look up, of the classes they cast to.
TEST_F(ResourceSetTest, DestinationEntryAndListBoxPopupHoldWhatTheirCommandsLookUp) {
    ReadStartupFiles();
    Localisation().LoadTexts(CGUIString("language_files/English.lng"));
    // Loads a dialog by its table id and hands it to the caller, who owns it. Path and file name
    // come from the startup files read above.
    const auto load = [](int32_t dialogId) {
        const std::string file = std::string(GetDialogPath().GetUtf8()) + CMyGUI::GetDialogFilename(dialogId).GetUtf8();
        return std::unique_ptr<CGUIObject>(CGUIFactory::GetInstance()->LoadDialogFromFile(CGUIString(file.c_str())));
    };
    const std::unique_ptr<CGUIObject> entry = load(7);
    // Hides the fixture's `root` for the rest of this test; here it is the root of the loaded
    // dialog.
    auto* root = dynamic_cast<CNavTargetInputDialog*>(entry.get());
    ASSERT_NE(root, nullptr);
    for (const int32_t id : {131, 49, 50, 51, 52}) {
        auto* list = dynamic_cast<CNavComplexList*>(root->GetObjectByID(id));
        // Stops at the first missing list, because the checks below go through this pointer.
        ASSERT_NE(list, nullptr) << id;
        ASSERT_NE(list->GetList(), nullptr) << id;
        EXPECT_NE(list->GetList()->GetScrollBar()->GetDownButton(), nullptr) << id;
        EXPECT_GT(list->GetOpenHeight(), 0) << id;
    }
    EXPECT_NE(dynamic_cast<CNavGenericButton*>(root->GetObjectByID(504)), nullptr);

    const std::unique_ptr<CGUIObject> popup = load(CListBoxRequester::kPopupDialogId);
    auto* box = dynamic_cast<CGUICompositeObject*>(popup.get());
    ASSERT_NE(box, nullptr);
    // The popup's parts are looked up by position and not by id, so inserting or reordering
    // children in the dialog source breaks these checks.
    EXPECT_NE(dynamic_cast<CGUITextField*>(box->GetChild(0)), nullptr);
    EXPECT_NE(dynamic_cast<CGUIButton*>(box->GetChild(1)), nullptr);
    EXPECT_NE(dynamic_cast<CNavScrollableList*>(box->GetChild(CListBoxFillerCmd::kListChild)), nullptr);
    constexpr int32_t kPlainTemplates = 4;
    // Child index of each template group, paired with the number of buttons it must hold.
    const std::pair<int32_t, int32_t> templates[] = {
        {CListBoxFillerCmd::kPlainTemplatesChild, kPlainTemplates},
        {CListBoxFillerCmd::kGridTemplatesChild, CListBoxFillerCmd::kCellsPerGroup}};
    for (const auto& [child, count] : templates) {
        auto* group = dynamic_cast<CGUICompositeObject*>(box->GetChild(child));
        ASSERT_NE(group, nullptr) << child;
        // The count is exact and fatal, so the loop below stays within the group's children.
        ASSERT_EQ(group->GetNumberOfChildren(), count) << child;
        for (int32_t i = 0; i < count; ++i) EXPECT_NE(dynamic_cast<CNavGenericButton*>(group->GetChild(i)), nullptr);
    }
    EXPECT_EQ(errors.Errors(), std::vector<std::string>{});
}

// The traffic dialogs hold, with the classes they are taken as, the objects their fillers
// and handlers look up: a missing or mistyped one only shows when a message arrives.
TEST_F(ResourceSetTest, TrafficDialogsHoldWhatTheirFillersAndHandlersLookUp) {
    ReadStartupFiles();
    Localisation().LoadTexts(CGUIString("language_files/English.lng"));
    const auto load = [](int32_t dialogId) {
        const std::string file = std::string(GetDialogPath().GetUtf8()) + CMyGUI::GetDialogFilename(dialogId).GetUtf8();
        return std::unique_ptr<CGUIObject>(CGUIFactory::GetInstance()->LoadDialogFromFile(CGUIString(file.c_str())));
    };
    // The class an object is taken as; `is` turns it into the matching cast.
    enum Kind { Composite, List, Button, Field, Image, Entry, Toggle, Settings, Selection };
    // A cast of null gives null, so a missing object and one of the wrong class both answer false.
    // Derived classes pass, so a row asks for the least its user needs.
    const auto is = [](CGUIObject* object, Kind kind) {
        switch (kind) {
            case Composite: return dynamic_cast<CGUICompositeObject*>(object) != nullptr;
            case List: return dynamic_cast<CNavScrollableList*>(object) != nullptr;
            case Button: return dynamic_cast<CGUIButton*>(object) != nullptr;
            case Field: return dynamic_cast<CGUITextField*>(object) != nullptr;
            case Image: return dynamic_cast<CGUIImage*>(object) != nullptr;
            case Entry: return dynamic_cast<CNavTMCEntryControl*>(object) != nullptr;
            case Toggle: return dynamic_cast<CNavGenericButtonToggle*>(object) != nullptr;
            case Settings: return dynamic_cast<CNavSettingsControl*>(object) != nullptr;
            case Selection: return dynamic_cast<CNavSelectionControl*>(object) != nullptr;
        }
        // Reached only for a value outside the enum, since each case returns.
        return false;
    };
    struct Lookup {
        int32_t dialog;
        int32_t within;  // the object the lookup starts from: 0 the dialog's root
        int32_t id;
        Kind kind;
    };
    // Each row is dialog, start, id and class. {12, 441, 446, List} loads dialog 12, finds object
    // 441 from its root and then expects a scrollable list with id 446 below that object.
    const Lookup lookups[] = {
        {12, 0, 441, Composite}, {12, 441, 446, List}, {12, 0, 1091, Field}, {12, 0, 1092, Button},
        {122, 0, 448, Composite}, {122, 448, 455, Button}, {122, 448, 457, Button}, {122, 448, 991, Toggle},
        {122, 0, 458, Button},
        {146, 0, 449, Image}, {146, 0, 450, Field}, {146, 0, 451, Field}, {146, 0, 452, Field}, {146, 0, 453, Field},
        {146, 0, 454, Field}, {146, 0, 459, Entry}, {146, 0, 460, Field},
        {147, 0, 454, Field}, {147, 0, 459, Entry}, {147, 0, 460, Field},
        {121, 0, 477, Composite}, {121, 477, 481, Field}, {121, 477, 482, Field}, {121, 0, 479, Button},
        {121, 0, 480, Button}, {121, 0, 483, Button}, {121, 0, 484, Button}, {121, 0, 485, Settings},
        {121, 0, 486, Settings},
        {123, 0, 433, List}, {123, 0, 434, Button}, {123, 0, 435, Button},
        {103, 0, 1105, Composite}, {103, 1105, 481, Field}, {103, 1105, 482, Field}, {103, 0, 483, Button},
        {103, 0, 484, Button}, {103, 0, -5, Button}, {103, 1105, 485, Settings}, {103, 1105, 486, Settings},
    };
    std::map<int32_t, std::unique_ptr<CGUIObject>> dialogs;
    for (const Lookup& lookup : lookups) {
        // The map inserts an empty pointer for a new dialog number, so a dialog is loaded at its
        // first row and reused by the later ones. The map keeps them alive for the checks after
        // the loop.
        std::unique_ptr<CGUIObject>& dialog = dialogs[lookup.dialog];
        if (!dialog) dialog = load(lookup.dialog);
        auto* root = dynamic_cast<CGUICompositeObject*>(dialog.get());
        ASSERT_NE(root, nullptr) << lookup.dialog;
        // Start 0 means the root itself, not an object with id 0.
        auto* within = lookup.within == 0 ? root : dynamic_cast<CGUICompositeObject*>(root->GetObjectByID(lookup.within));
        ASSERT_NE(within, nullptr) << lookup.dialog << " " << lookup.within;
        EXPECT_TRUE(is(within->GetObjectByID(lookup.id), lookup.kind)) << lookup.dialog << " " << lookup.id;
    }
    // The detail without locations has no place for them.
    EXPECT_EQ(dynamic_cast<CGUICompositeObject*>(dialogs[147].get())->GetObjectByID(449), nullptr);
    // The five filters are the entries of the selection list, in filter order, which the OK
    // handler walks by index.
    auto* filters = dynamic_cast<CNavScrollableList*>(dynamic_cast<CGUICompositeObject*>(dialogs[123].get())->GetObjectByID(433));
    // Fatal, because the loop below reads five entries by index.
    ASSERT_EQ(filters->GetNumberOfEntries(), 5);
    for (int32_t i = 0; i < 5; ++i) {
        ASSERT_TRUE(is(filters->GetEntry(i), Selection)) << i;
        // Ids run with the index: entry 0 is 436 and entry 4 is 440. A swapped pair would keep the
        // count and the class right and still fail here.
        EXPECT_EQ(filters->GetEntry(i)->GetID(), 436 + i);
    }
    // The rows: the entry control first, with its road box text; the second row kind has the
    // avoid toggle as its second child.
    for (const int32_t rowDialog : {149, 148}) {
        // A fresh copy of the row for each round, freed at its end.
        const std::unique_ptr<CGUIObject> row = load(rowDialog);
        auto* composite = dynamic_cast<CGUICompositeObject*>(row.get());
        ASSERT_NE(composite, nullptr) << rowDialog;
        auto* entry = dynamic_cast<CNavTMCEntryControl*>(composite->GetChild(0));
        ASSERT_NE(entry, nullptr) << rowDialog;
        EXPECT_NE(entry->GetFourthText(), nullptr) << rowDialog;
        // Dialog 149 has the entry control alone, while 148 has one child more. An extra child in
        // either fails.
        EXPECT_EQ(composite->GetNumberOfChildren(), rowDialog == 148 ? 2 : 1);
        if (rowDialog == 148) {
            EXPECT_NE(dynamic_cast<CNavGenericButtonExt*>(composite->GetChild(1)), nullptr);
        }
    }
    EXPECT_EQ(errors.Errors(), std::vector<std::string>{});
}

TEST_F(ResourceSetTest, GlobalPropertiesFillEverySlotWithItsType) {
    CGUIProperties& properties = *CGUIProperties::GetInstance();
    properties.ReadGlobalPropertiesFromFile(CGUIString("Properties.bin"));
    EXPECT_EQ(properties.GetGlobalIntegerProperty(3), 0);
    EXPECT_EQ(properties.GetGlobalIntegerProperty(2), 1);
    EXPECT_EQ(properties.GetGlobalIntegerProperty(-24), 0xFFD040);  // written in hexadecimal
    EXPECT_EQ(properties.GetGlobalIntegerProperty(-1), 635);  // 694 to 696 are the main menu's wide button
    // ThrownText gives an empty text when nothing was thrown. The value is discarded, so only the
    // slot's type is tested here.
    EXPECT_EQ(ThrownText([&] { (void)properties.GetGlobalFloatProperty(-19); }), "");
    // Checks the type and the value at once: the inner EXPECT compares the number, the outer one
    // rules out a throw.
    EXPECT_EQ(ThrownText([&] { EXPECT_EQ(properties.GetGlobalFloatProperty(-13), 16.0f); }), "");
    EXPECT_EQ(ThrownText([&] { (void)properties.GetGlobalColorProperty(1); }), "");
    // Every slot a framework control reads as an integer is one.
    for (int32_t id : {-29, -26, -25, -24, -21, -20, -18, -17, -16, -14, -12, -11, -6, -5, -4, -3, -2, -1}) {
        // Goes on after a failing slot and names it, so one run shows all slots of the wrong type.
        EXPECT_EQ(ThrownText([&] { (void)properties.GetGlobalIntegerProperty(id); }), "") << id;
    }
    EXPECT_EQ(errors.Errors(), std::vector<std::string>{});
}

// The images the start-up command preloads, in its order.
const int32_t kPreloadedImages[] = {
    83,  519, 521, 520, 218, 216, 217, 416, 418, 417, 458, 460, 459, 433, 435, 434, 195, 193, 194, 451, 453,
    452, 192, 190, 191, 92,  91,  93,  82,  326, 104, 102, 103, 319, 321, 320, 222, 220, 221, 316, 318, 317,
    427, 429, 428, 464, 465, 201, 199, 200, 454, 455, 198, 196, 197, 486, 488, 487, 225, 223, 224, 523, 525,
    524, 413, 415, 414, 503, 505, 504, 189, 188, 325, 268, 115, 116, 114, 117, 388, 391, 385, 686, 687, 405,
    406, 113, 110, 111, 112, 267, 231, 97,  98,  96,  95,  327, 329, 328, 471, 473, 472, 437, 439, 438, 440,
    442, 441, 345, 347, 346, 243, 506, 507, 673, 483, 485, 484, 501, 351, 420, 422, 421, 313, 315, 314, 502,
    105, 254, 411, 409, 567, 338, 353, 350, 357, 443, 251, 247, 252, 263, 262, 552, 551, 253, 336, 106, 107,
    526, 108, 403, 412, 352, 349, 373, 174, 172, 173, 177, 175, 176, 180, 178, 179, 264, 266, 265};

TEST_F(ResourceSetTest, ListsRegisterAndCoverWhatTheProgramAsks) {
    // Each list is registered before its ids are asked for; a failure here is fatal, since the
    // lookups below would only repeat it.
    ASSERT_TRUE(Resources().RegisterImageResourcesFromFile(CGUIString("Images.bin")));
    ASSERT_TRUE(Resources().RegisterFontResourcesFromFile(CGUIString("Fonts.bin")));
    ASSERT_TRUE(Resources().RegisterSoundResourcesFromFile(CGUIString("Sounds.bin")));
    for (int32_t id : kPreloadedImages) {
        // Keeps the table above within the id range -47 to 702.
        EXPECT_TRUE(id >= -47 && id <= 702) << id;
        EXPECT_EQ(ThrownText([&] { (void)Resources().GetImagePath(id); }), "") << id;
    }
    for (int32_t id = -1; id <= 35; ++id) {
        // The fonts in use are -1 and 1 to 35; there is no check for 0.
        if (id == 0) continue;
        ASSERT_NE(gfx->GetFontPath(id), nullptr) << id;
        // rfind with start 0 can match only at the beginning, so this asks whether the path starts
        // with the font name.
        EXPECT_EQ(std::string(gfx->GetFontPath(id)).rfind("DejaVu Sans", 0), 0u) << id;
    }
    // Also fails for a sound that does not open, as OpenedSize then gives -1.
    for (int32_t id = 0; id <= 2; ++id) EXPECT_GT(OpenedSize(Resources().GetSoundPath(id).GetUtf8()), 44) << id;
    EXPECT_EQ(errors.Errors(), std::vector<std::string>{});
}

TEST_F(ResourceSetTest, SoundsLoadThroughTheWaveWrapper) {
    // Starts from a clean wave output, so nothing from an earlier test is left when the recording
    // sink is put in; the sink takes the place of a real device.
    platform::ResetWaveOut();
    (void)platform::SetAudioSink(std::make_unique<platform::RecordingSink>());
    {
        // The inner block destroys the wrapper before the wave output is reset below.
        CSndWrapWin wrapper;
        for (int32_t id = 0; id <= 2; ++id) {
            const std::string name = id == 0 ? "click.wav" : id == 1 ? "alert.wav" : "ring.wav";
            const std::vector<uint8_t>& bytes = DemoSet().files.at(name).data;
            // The format tag is a 16-bit little-endian number at offset 20 of the wave file: the
            // bytes 01 00 give 1.
            EXPECT_EQ(bytes[20] | bytes[21] << 8, 1) << name;  // PCM
            wrapper.LoadSnd(CGUIString(name.c_str()), id, 0);
            EXPECT_TRUE(wrapper.IsLoaded(id)) << name;
        }
    }
    platform::ResetWaveOut();
    EXPECT_EQ(errors.Errors(), std::vector<std::string>{});
}

TEST_F(ResourceSetTest, EveryLanguageFileLoads) {
    const std::vector<std::string> files = {"English",    "German",    "French",    "Spanish", "Italian",   "Dutch",
                                            "Portuguese", "Swedish",   "Danish",    "Finnish", "Norwegian", "Czech",
                                            "Greek",      "USEnglish", "USSpanish", "Turkish", "Polish",    "Flemish",
                                            "Russian",    "Hungarian", "Text_DE"};
    for (const std::string& file : files) {
        Localisation().LoadTexts(CGUIString(("language_files/" + file + ".lng").c_str()));
        // Text 1046 is the last one and 1047 must throw, which catches a file with a line too few
        // as well as one with a line too many.
        EXPECT_FALSE(Text(1046).empty()) << file;
        EXPECT_NE(ThrownText([] { (void)Text(1047); }), "") << file;
    }
    // UTF-8 with its mark, LF line ends, one line a text.
    const std::vector<uint8_t>& english = DemoSet().files.at("language_files/English.lng").data;
    // The first three bytes are the UTF-8 byte order mark.
    EXPECT_EQ(std::vector<uint8_t>(english.begin(), english.begin() + 3), (std::vector<uint8_t>{0xEF, 0xBB, 0xBF}));
    EXPECT_EQ(std::count(english.begin(), english.end(), '\r'), 0);
    // One line end for each text up to the last id. An unescaped line break inside a text would
    // raise the count.
    EXPECT_EQ(std::count(english.begin(), english.end(), '\n'), 1046);
    Localisation().LoadTexts(CGUIString("language_files/English.lng"));
    // The text has a line break although the file gives it a single line, so the break has to be
    // restored when the file is read.
    EXPECT_EQ(Text(596), "The storage card was removed.\nThe program ends.");
    EXPECT_EQ(Text(1046), "End of texts");
    Localisation().LoadTexts(CGUIString("language_files/Text_DE.lng"));
    EXPECT_EQ(Text(126), "Ja");
    EXPECT_EQ(Text(1), "Text 1");  // not translated yet: English
    // The lookups of text 1047 failed on purpose. Clearing here keeps whatever they logged out of
    // the last check, which then covers only the load that follows.
    errors.Clear();
    Localisation().LoadTexts(CGUIString("language_files/English.lng"));
    EXPECT_EQ(errors.Errors(), std::vector<std::string>{});
}

TEST_F(ResourceSetTest, UntranslatedGermanTextsAreListed) {
    EXPECT_EQ(DemoSet().warnings, std::vector<std::string>{});
    EXPECT_TRUE(DemoSet().germanSource.ends_with("de.txt")) << DemoSet().germanSource;
    // The blanks at both ends let the search match whole ranges, even the first or last of the
    // list.
    const std::string ids = " " + guic::IdRanges(DemoSet().untranslated) + " ";
    // Texts 1 to 28 and 30 are still open, while 29 is translated. Translating one of these
    // changes the ranges, and this line has to follow.
    EXPECT_NE(ids.find(" 1-28 30 "), std::string::npos) << ids;
    // Runs of neighbouring ids are joined, even a run of two: 1, 2, 3 gives "1-3", the lone 7
    // stays "7", and 9, 10 gives "9-10".
    EXPECT_EQ(guic::IdRanges({1, 2, 3, 7, 9, 10}), "1-3 7 9-10");
}

TEST_F(ResourceSetTest, AResourcePrefixFileLeadsToTheContainer) {
    // The second line is there to show that only the first one counts as the folder.
    device.WriteFile(L"\\Qelmo\\resourceprefix_ppc", std::string("\\Qelmo\\gui\\\r\nrest\r\n"));
    device.WriteFile(L"\\Qelmo\\gui\\WF6ResourcesBinary.res", DemoContainer());
    // The first line of the prefix file is the resource folder.
    const std::vector<uint8_t> prefix = device.ReadFile(L"\\Qelmo\\resourceprefix_ppc");
    // Takes everything before the first carriage return, which leaves the folder with its closing
    // backslash, so a file name can follow directly.
    std::string folder(prefix.begin(), std::find(prefix.begin(), prefix.end(), uint8_t('\r')));
    CGUIResourceFileHandler& handler = *CGUIResourceFileHandler::GetInstance();
    // The container mounted by SetUp is unloaded first; otherwise the checks below could be
    // answered from it and not from the folder.
    handler.UnloadResourceFile();
    // The path is set before the container's name, so that the name is looked for in the new
    // folder.
    handler.SetResourcePath(CGUIString(folder.c_str()));
    handler.SetResourceData(CGUIString(guic::kContainerName));
    EXPECT_GT(OpenedSize("BinaryConfig.xml"), 0);
    EXPECT_TRUE(CConfigReader::ReadConfigForResolution(CGUIString("480x272")));
}

}  // namespace
