/*
 * Compiles GUI dialog sources against the schemas, loads the resulting bytes through the real
 * control classes and reports where the two disagree. The tests share one path: a source becomes a
 * CompiledDialog, and Check turns that into a list of faults, a list of classes no factory builds,
 * and the loaded tree. The earlier tests use small inline dialogs, some with a deliberately
 * altered schema. The later ones compile the dialogs of the data folder with the program's own
 * factories and compare the trees with the object IDs ids.txt ties to them. Factories, resolution
 * settings and the current stream reader are process-wide, so set-up and clean-up order matters.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>

#include <set>

#include "app/qelmo/UpperLibraries.h"
#include "app/shell/CConfigReader.h"
#include "app/shell/factories/FactoryInstallation.h"
#include "app/controls/device/CZorvatDemoControl.h"
#include "app/controls/fields/CNavTextFieldAutoFontSize.h"
#include "app/dialogs/commands/CZorvatDemoManagerCommand.h"
#include "gui/framework/CGUIButton.h"
#include "gui/framework/CGUIImage.h"
#include "gui/framework/CGUICompositeObject.h"
#include "gui/framework/CGUIFactory.h"
#include "tools/guic/ResourceSet.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/writers/ShellStartupFilesWriter.h"
#include "tests/tools/guic/GuicFixture.h"

namespace {

// A lone image as root, so its ID 26 must also be passed to Dialog as the expected root ID. The
// drift test cuts the scale attribute out by its exact spelling, with the leading space; if that
// text is not found, the replace throws.
const std::string kImageDialog =
    R"(<CGUIImage image="5" scale="true" x="8" y="40" width="150" height="96" id="26"/>)";

// Mixes nested composites, an invisible parent, literal and numbered labels, an object without a
// size and a fractional coordinate, so that the comparison of tagged text with binary covers more
// than plain integers.
const std::string kThreeLevels = R"(<CGUICompositeObject id="1" width="480" height="272">
  <CGUICompositeObject id="2" x="10" y="20" width="200" height="100" invisible="true">
    <CGUICompositeObject id="3" x="1" y="2" width="50" height="50" up="2">
      <CGUIButton id="4" width="40" height="20"><label literal="Deep"/></CGUIButton>
      <CGUIImage id="5" image="7"/>
    </CGUICompositeObject>
    <CGUITextField id="6" background="3"><label textId="2"/></CGUITextField>
  </CGUICompositeObject>
  <CGUIObject id="7" x="0.5" grayedOut="true"/>
</CGUICompositeObject>)";

// One edit of a schema file: the first occurrence of "from" in "file" becomes "to". The text in
// "from" therefore carries enough neighbouring lines to land in the CGUIImage class and not in
// another one.
struct Drift {
    const char* what;
    const char* file;
    const char* from;
    const char* to;
    const char* fault;  // part of the load check's report
};

// Each schema drift is caught with the dialog, the field path and the offset.
TEST_F(GuicTest, SchemaDriftIsCaughtByTheLoadCheck) {
    // The offsets follow from the image's layout: the image number takes bytes 12 to 15, the scale
    // flag byte 16, and the base class starts with its version at 17. Dropping the flag from the
    // schema moves the written version to 16, where the class still reads a bool.
    const Drift drifts[] = {
        {"a float the class reads as int", "controls.schema", "  int image = 0 ref IMG range IMG\n  bool scale",
         "  float image = 0\n  bool scale", "dialog drift: field CGUIImage.image at offset 12: written as float, read as int"},
        {"a field the schema lacks", "controls.schema", "  bool scale = false\n  base CGUIObject\nend\n\nclass CGUIButton",
         "  base CGUIObject\nend\n\nclass CGUIButton",
         "dialog drift: field CGUIImage(CGUIObject).version at offset 16: written as int, read as bool"},
        {"a field the class does not read", "controls.schema", "  bool scale = false\n  base CGUIObject\nend",
         "  bool scale = false\n  int extra = 0\n  base CGUIObject\nend",
         "dialog drift: field CGUIImage.extra at offset 17: written as int, read as int at offset 17"},
        {"a wrong class version", "controls.schema", "class CGUIImage control -18 version 1",
         "class CGUIImage control -18 version 2",
         "CGUIImage::ReadFromStream: Incompatible class version! Current version is 1, read version is 2."},
    };
    for (const Drift& drift : drifts) {
        std::string text = SchemaText(drift.file);
        const size_t at = text.find(drift.from);
        // Stops when a schema was reworded and the edit no longer applies; otherwise the replace
        // below would throw without saying which case is out of date.
        ASSERT_NE(at, std::string::npos) << drift.what;
        text.replace(at, std::strlen(drift.from), drift.to);
        // The source keeps to the drifted schema's attributes.
        std::string source = kImageDialog;
        // The 13 characters are the attribute with its leading space and quotes. An attribute the
        // schema no longer declares would make this a test of the compiler, not of the load check.
        if (text.find("bool scale") == std::string::npos) source.replace(source.find(" scale=\"true\""), 13, "");
        // Only the compiler gets the altered schema. The C++ class keeps its own reads, which is
        // what makes the written and read fields drift apart.
        const DialogCheck check = Check(CompileWith(RealSchemas(drift.file, text), Dialog(source, 26)), "drift");
        std::string all;
        for (const std::string& fault : check.faults) all += fault + "\n";
        EXPECT_FALSE(check.faults.empty()) << drift.what;
        // The extra int at 17 is read as the base version, also an int, so nothing differs there.
        // It pushes the real version to 17 + 4 = 21, where the class already reads its next field,
        // a float. For this case the table's text selects the branch, and the mismatch at 21 is
        // what is looked for.
        if (std::string(drift.fault).find("read as int at offset 17") != std::string::npos) {
            // Kinds agree here; the shift shows one read later.
            EXPECT_NE(all.find("dialog drift: field CGUIImage(CGUIObject).version at offset 21: written as int, read as "
                               "float"),
                      std::string::npos)
                << drift.what << ":\n" << all;
        } else {
            EXPECT_NE(all.find(drift.fault), std::string::npos) << drift.what << ":\n" << all;
        }
    }
}

TEST_F(GuicTest, AStreamNotUsedUpIsCaught) {
    // Kinds agree in every read, but the composite reads no trailer.
    std::string text = SchemaText("object.schema");
    // The closing "end" is part of the search text, so the new int becomes the last field written,
    // after the children.
    const std::string from = "  children children\nend";
    text.replace(text.find(from), from.size(), "  children children\n  int trailer = 0\nend");
    const DialogCheck check =
        Check(CompileWith(RealSchemas("object.schema", text), Dialog(R"(<CGUICompositeObject id="4"/>)", 4)), "rest");
    std::string all;
    for (const std::string& fault : check.faults) all += fault + "\n";
    // The added int takes four bytes, so the file is 57 bytes long while the composite stops at
    // 53. With every read agreeing in kind, the comparison of the end offset with the file size is
    // what reveals the rest.
    EXPECT_NE(all.find("dialog rest: the root element ends at offset 53 of 57"), std::string::npos) << all;
}

TEST_F(GuicTest, RootAndObjectIdsAreCheckedInTheLoadedTree) {
    // The mismatch compiles without complaint and shows up when the loaded root's ID is compared
    // with the one asked for. The second argument of Check is the label that appears after
    // "dialog" in each fault.
    const DialogCheck wrongRoot = Check(Compile(Dialog(kImageDialog, 27)), "root");
    EXPECT_EQ(wrongRoot.faults, std::vector<std::string>({"dialog root: root object ID 26, not 27"}));
}

// The tagged dump loads through the real tagged-text reader into the tree of the binary.
TEST_F(GuicTest, TaggedDumpLoadsIntoTheTreeOfTheBinaryFile) {
    for (const std::string& element : {kImageDialog, kThreeLevels}) {
        // The expected root ID has to follow the element: 26 for the single image, 1 for the
        // nested composites. A wrong one would put a root ID fault in the list asserted to be
        // empty below.
        const guic::CompiledDialog dialog = Compile(Dialog(element, element == kImageDialog ? 26 : 1));
        DialogCheck check = Check(dialog);
        // The binary tree is the reference for the comparison, so it has to be free of faults
        // before the tagged text is measured against it.
        ASSERT_EQ(check.faults, std::vector<std::string>());
        ASSERT_NE(check.root, nullptr);
        const std::vector<uint8_t> tagged(dialog.file.tagged.begin(), dialog.file.tagged.end());
        std::unique_ptr<CGUIObject> fromText = LoadDialog(testsupport::GuiStreamFormat::TaggedText, tagged, "t.txt");
        ASSERT_NE(fromText, nullptr);
        EXPECT_EQ(TreeText(fromText.get()), TreeText(check.root.get()));
        // Makes the binary reader current again after the tagged load, because the next pass and
        // later tests load binary files.
        CGUIBinaryStreamReader::SetAsCurrent();
    }
}

TEST_F(GuicTest, ClassesNoFactoryBuildsAreListedAndNotLoaded) {
    guic::SchemaSet set = RealSchemas();
    // Adds one control and one behaviour that the compiler knows but no installed factory can
    // create. They are parsed on top of the real schemas, and the set is validated again before
    // use.
    set.Parse("class TLaterControl control -99 version 1\n  base CGUIObject\nend\n"
              "class TLater behaviour 77 version 1\nend\n",
              "later.schema");
    set.Validate();
    const DialogCheck check = Check(CompileWith(set, Dialog(R"(<CGUICompositeObject id="1">
  <TLaterControl id="2"/><CGUIObject id="3"><behaviour class="TLater"/></CGUIObject>
</CGUICompositeObject>)")));
    // Unbuilt classes are kept apart from faults: both names are listed, the control before the
    // behaviour as in the source, no tree is loaded and the fault list stays empty. An empty fault
    // list alone therefore does not show that a dialog was loaded.
    EXPECT_EQ(check.unbuilt, std::vector<std::string>({"TLaterControl", "TLater"}));
    EXPECT_EQ(check.root, nullptr);
    EXPECT_TRUE(check.faults.empty());
}

// Classes of the user factory join the check once it is installed: here a command and a
// behaviour, beside an input field with the framework's cursor as its first child.
TEST_F(GuicTest, InputFieldsAndUserClassesLoadThroughTheUserFactory) {
    // Has to come before Check. Without the factory, TCommand and TBehaviour would be listed as
    // unbuilt, as in the test above, and there would be no tree to look into.
    InstallUserFactory();
    guic::SchemaSet set = RealSchemas();
    // The numbers 700 and 600 are what the compiled file carries for the two classes, so they have
    // to agree with the numbers the user factory builds them for.
    set.Parse("class TCommand command 700\nend\nclass TBehaviour behaviour 600\nend\n", "user.schema");
    set.Validate();
    const guic::CompiledDialog dialog = CompileWith(set, Dialog(R"(<CGUICompositeObject id="1">
  <CGUIInputField id="2" width="200" height="24" cursorPosition="2" normalColour="0x112233">
    <text literal="abc"/>
    <CGUICursor width="1" height="16" blinkInterval="250"/>
  </CGUIInputField>
  <CGUIButton id="3"><command class="TCommand"/><behaviour class="TBehaviour"/></CGUIButton>
</CGUICompositeObject>)",
                                                                1));
    const DialogCheck check = Check(dialog);
    EXPECT_TRUE(check.unbuilt.empty());
    EXPECT_EQ(check.faults, std::vector<std::string>());
    ASSERT_NE(check.root, nullptr);
    // Establishes the type first, so that the static_cast in the next line is valid. The command
    // is then checked on the object itself, since an empty fault list does not show that the
    // button took it over.
    ASSERT_NE(dynamic_cast<CGUIButton*>(check.root->GetObjectByID(3)), nullptr);
    EXPECT_NE(static_cast<CGUIButton*>(check.root->GetObjectByID(3))->GetCommand(), nullptr);
}

// Every framework control of the schemas compiles, and its element is read as written.
TEST_F(GuicTest, EveryFrameworkControlLoadsAsItsSchemaWritesIt) {
    const DialogCheck check = Check(Compile(Dialog(R"(<CGUICompositeObject id="1" width="480" height="272">
  <CGUIRadioButtonGroup id="2" width="200" height="30">
    <CGUIRadioButton id="3" width="90" height="20" selected="true"><label literal="A"/></CGUIRadioButton>
    <CGUIImageRadioButton id="4" x="100" width="90" height="20" selectedStandard="5"/>
  </CGUIRadioButtonGroup>
  <CGUIMultiToggleButton id="5" width="60" height="30"><CGUIObject id="6"/><CGUIObject id="7"/></CGUIMultiToggleButton>
  <CGUIWindow id="8" width="200" height="150" restoredHeight="150">
    <CGUITitleBar id="9" width="200" height="20"><caption literal="Title"/></CGUITitleBar>
    <CGUIButton id="10"/><CGUIButton id="11"/><CGUIButton id="12"/><CGUIButton id="13"/>
  </CGUIWindow>
  <CGUIScrollableList id="14" width="200" height="100" itemHeight="20" visibleHeight="100" gap="5">
    <CGUIImage id="15" width="180" height="100"/>
    <CGUIScrollBar id="16" x="180" width="20" height="100">
      <CGUIImage id="-3" width="20" height="100"/>
      <CGUIImageButton id="-2" width="16" height="16"/>
      <CGUIImageButton id="-1" y="82" width="16" height="16"/>
    </CGUIScrollBar>
    <CGUIObject id="17" width="180" height="20"/>
  </CGUIScrollableList>
  <CGUIMessageBox id="18" text="Saved" width="100" height="100"><CGUIButton id="19"/></CGUIMessageBox>
  <CGUIPulldownMenu id="20" open="true"><CGUIObject id="21" height="20"/></CGUIPulldownMenu>
  <CGUIElementsButton id="22" standardTopLeft="5" pressedCentre="5"><label literal="Go"/></CGUIElementsButton>
  <CGUICursor id="23" width="1" height="16" colour="0xABCDEF"/>
  <CGUICheckBox id="24" checked="true"/>
  <CGUIImageCheckBox id="25" checkedStandard="5" uncheckedFocused="5"/>
  <CGUINumPad id="26" maxLength="4"><CGUIButton id="27"><label literal="1"/></CGUIButton></CGUINumPad>
  <CGUISlider id="28" value="3" minimum="1"/>
  <CGUIImageSlider id="29" knob="5" maximum="4"/>
</CGUICompositeObject>)",
                                                   1)));
    // Checked along with the faults, because a class without a factory leaves the fault list empty
    // and merely prevents the load.
    EXPECT_TRUE(check.unbuilt.empty());
    EXPECT_EQ(check.faults, std::vector<std::string>());
    EXPECT_NE(check.root, nullptr);
}

// The objects ids.txt ties to the dialog that are not in its loaded tree, one line each
// with the ID and the name that says what it is.
std::vector<std::string> MissingTiedObjects(const guic::SymbolTable& symbols, const guic::CompiledDialog& dialog,
                                            CGUIObject& root) {
    std::vector<std::string> missing;
    // Null when the root is a plain control. Such a dialog has nothing below the root to search,
    // so a tie can then be met by the root's own ID alone.
    auto* composite = dynamic_cast<CGUICompositeObject*>(&root);
    for (const guic::SymbolTable::DialogTie& tie : symbols.DialogTies()) {
        // The table holds the ties of all dialogs; those of other dialogs say nothing about this
        // tree.
        if (tie.dialogId != dialog.dialogId) continue;
        const auto id = static_cast<int32_t>(tie.value);
        // A tie may name the root itself, so its ID is compared as well as those of the objects
        // inside it.
        const bool found = root.GetID() == id || (composite && composite->GetObjectByID(id) != nullptr);
        if (!found) {
            missing.push_back("ids.txt ties object " + std::to_string(id) + " (" + tie.name + ") to dialog " +
                              std::to_string(dialog.dialogId) + ", whose loaded tree has none");
        }
    }
    return missing;
}

// The symbols the resource set gives the dialogs (images, fonts, sounds, texts) and ids.txt.
guic::SymbolTable DataSymbols(const guic::SchemaSet& schemas, const guic::StyleTable& styles) {
    const std::string data = testsupport::GuiDataFolder();
    guic::SymbolTable symbols;
    // The object names from ids.txt and the resource symbols end up in the same table, which lets
    // a dialog source use either kind of name.
    symbols.LoadFile("OBJ", data + "/ids.txt");
    // Called for the symbols it adds to the table; the resource set it returns is not needed here
    // and is dropped. Images come from the data folder and from the icons made by the build.
    static_cast<void>(guic::BuildResourceSet({data, std::string(testsupport::BuildFolder()) + "/icons"}, schemas,
                                             symbols, styles));
    return symbols;
}

// The program's own classes through its factories, as the program installs them.
class DataDialogTest : public GuicTest {
protected:
    // The order matters: the base fixture first, then the resolution record, then the factories,
    // and last the styles, which DataSymbols needs together with the schemas.
    void SetUp() override {
        GuicTest::SetUp();
        // Unscaled, as the demo's 480 x 272 record is.
        testsupport::ResolutionRecordDesc config;
        // Has to be the same key that is asked for below, or the record just written is not found.
        config.key = "480x272";
        testsupport::ResolutionConfigWriter writer;
        writer.Record(config);
        WriteDisk(CConfigReader::kFileName, writer.Build());
        // A fatal failure in SetUp makes the test framework skip the test body, so no dialog is
        // loaded without a resolution record.
        ASSERT_TRUE(CConfigReader::ReadConfigForResolution(CGUIString("480x272")));
        RegisterUpperLibraries();
        InstallFactories(FactoryEdition::Device);
        styles = guic::ReadStyles(std::string(testsupport::GuiDataFolder()) + "/styles.gui");
        symbols = DataSymbols(schemas, styles);
    }
    // Removes the factory and the configuration before the base fixture cleans up. Both are held
    // statically and would otherwise still be in force for the next test.
    void TearDown() override {
        CGUIFactory::DeleteUserFactory();
        CConfigReader::Clear();
        GuicTest::TearDown();
    }
    // Hands the compiler the source's own folder along with the file, as the tests that compile
    // altered text do by hand.
    guic::CompiledDialog CompileData(const std::string& source) const {
        return guic::DialogCompiler(schemas, symbols, styles)
            .CompileFile(source, std::filesystem::path(source).parent_path().string());
    }
};

// Every dialog of data/gui/dialogs compiles and loads through the program's factories with
// no class left unbuilt, and holds every object ids.txt ties to it.
TEST_F(DataDialogTest, EveryDataDialogLoadsWithTheObjectsItsIdsNeed) {
    std::vector<std::filesystem::path> sources;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(testsupport::GuiDataFolder()) + "/dialogs")) {
        if (entry.path().extension() == ".gui") sources.push_back(entry.path());
    }
    // Directory iteration has no defined order; sorting keeps the sequence of loads and of failure
    // messages the same on each run.
    std::sort(sources.begin(), sources.end());
    // With no sources the loop below would check nothing and report no dialog at fault.
    ASSERT_FALSE(sources.empty());
    std::set<int32_t> loaded;
    for (const auto& source : sources) {
        const guic::CompiledDialog dialog = CompileData(source.string());
        const DialogCheck check = Check(dialog, source.filename().string());
        EXPECT_EQ(check.unbuilt, std::vector<std::string>()) << source;
        EXPECT_EQ(check.faults, std::vector<std::string>()) << source;
        // Fatal, because the tree is dereferenced in the next check.
        ASSERT_NE(check.root, nullptr) << source;
        EXPECT_EQ(MissingTiedObjects(symbols, dialog, *check.root), std::vector<std::string>()) << source;
        loaded.insert(dialog.dialogId);
    }
    // The start-up, map screen, destination-entry, confirmation, message box and demo dialogs
    // are among them, and every tie names a dialog that was loaded.
    for (int32_t id : {152, 151, 8, 143, 63, 3, 66, 77, 119, 120, 7, 67, 128, 139, 140, 141, 142, 71, 72, 73, 64, 133, 85,
                       135, 136, 137, 87, 108, 12, 149, 148, 122, 146, 147, 121, 123, 103}) {
        EXPECT_TRUE(loaded.count(id)) << "dialog " << id;
    }
    // The loop over the sources looks up ties by the dialog being loaded, so a tie to a dialog
    // without a source would pass unnoticed there. This goes the other way, from each tie to the
    // set of loaded dialogs.
    for (const guic::SymbolTable::DialogTie& tie : symbols.DialogTies()) {
        EXPECT_TRUE(loaded.count(tie.dialogId)) << tie.name << " is tied to dialog " << tie.dialogId << ", which has no source";
    }
}

// A dialog source that lacks an object ids.txt ties to it fails the check, which names the
// object by ID and name.
TEST_F(DataDialogTest, ADialogMissingATiedObjectFailsWithItsIdAndName) {
    const std::string source = std::string(testsupport::GuiDataFolder()) + "/dialogs/mainmenu.gui";
    std::string text = guic::ReadSourceFile(source);
    const std::string home = "id=\"HomeButton\"";
    const size_t at = text.find(home);
    ASSERT_NE(at, std::string::npos);
    // The button stays in the dialog under another ID, so the source still compiles and loads, and
    // the broken tie is the single difference.
    text.replace(at, home.size(), "id=\"9999\"");
    // Compiles from memory, since the altered text is not on disk. The original path and folder
    // are still passed, so the text is treated as if it came from that file.
    const guic::CompiledDialog dialog =
        guic::DialogCompiler(schemas, symbols, styles).Compile(text, source, std::filesystem::path(source).parent_path().string());
    const DialogCheck check = Check(dialog, "mainmenu");
    ASSERT_NE(check.root, nullptr);
    // The source uses the name HomeButton, while the loaded tree knows numbers only. The report
    // gives both: ids.txt maps the name to 20 and ties it to dialog 8.
    EXPECT_EQ(MissingTiedObjects(symbols, dialog, *check.root),
              std::vector<std::string>({"ids.txt ties object 20 (HomeButton) to dialog 8, whose loaded tree has none"}));
}

// The demo dialogs: the container holds the demo control with its intro pages, a tap on it
// pauses and asks, the map button leaves to the map; 108 is 87 with its own container ID.
TEST_F(DataDialogTest, DemoDialogsHoldTheirContainerTheControlAndTheDemoCommands) {
    // The container ID is what differs between the two dialogs; the control 1019 and the map
    // button 23400 have the same IDs in both.
    struct Row {
        const char* file;
        int32_t container;
    };
    for (const Row& row : {Row{"demomode.gui", 1018}, Row{"demomode108.gui", 1159}}) {
        const DialogCheck check = Check(CompileData(std::string(testsupport::GuiDataFolder()) + "/dialogs/" + row.file), row.file);
        ASSERT_NE(check.root, nullptr) << row.file;
        auto* root = dynamic_cast<CGUICompositeObject*>(check.root.get());
        ASSERT_NE(root, nullptr);
        auto* container = dynamic_cast<CGUICompositeObject*>(root->GetObjectByID(row.container));
        ASSERT_NE(container, nullptr) << row.file;
        // Searched from the container and not from the root, so a control placed elsewhere in the
        // dialog fails here.
        auto* control = dynamic_cast<CZorvatDemoControl*>(container->GetObjectByID(1019));
        ASSERT_NE(control, nullptr) << row.file;
        EXPECT_EQ(control->GetPageCount(), 2);
        // The cast gives null for a missing command as well as for one of another class, so the
        // one assertion below covers both.
        auto* pause = dynamic_cast<CZorvatDemoManagerCommand*>(control->GetCommand());
        ASSERT_NE(pause, nullptr) << row.file;
        EXPECT_EQ(pause->GetAction(), CZorvatDemoManagerCommand::PauseAndAsk);
        auto* mapButton = dynamic_cast<CGUIButton*>(root->GetObjectByID(23400));
        ASSERT_NE(mapButton, nullptr) << row.file;
        auto* toMap = dynamic_cast<CZorvatDemoManagerCommand*>(mapButton->GetCommand());
        ASSERT_NE(toMap, nullptr) << row.file;
        EXPECT_EQ(toMap->GetAction(), CZorvatDemoManagerCommand::LeaveToMap);
    }
}

// The message box frames give the requester its three children by position, and the button
// groups one, two and three labelled buttons that fit the frames' button place.
TEST_F(DataDialogTest, MessageBoxFramesAndButtonGroupsHaveTheChildrenTheRequesterTakes) {
    for (const char* frame : {"messagebox.gui", "messagebox85.gui"}) {
        const DialogCheck check = Check(CompileData(std::string(testsupport::GuiDataFolder()) + "/dialogs/" + frame), frame);
        // The cast of a null root is null too, so a dialog that failed to load stops at the
        // assertion.
        auto* popup = dynamic_cast<CGUICompositeObject*>(check.root.get());
        ASSERT_NE(popup, nullptr) << frame;
        EXPECT_NE(dynamic_cast<CGUIImage*>(popup->GetChild(0)), nullptr) << frame;
        EXPECT_NE(dynamic_cast<CNavTextFieldAutoFontSize*>(popup->GetChild(1)), nullptr) << frame;
        auto* place = dynamic_cast<CGUICompositeObject*>(popup->GetChild(2));
        ASSERT_NE(place, nullptr) << frame;
        // Sizes are fixed-point numbers with 16 fraction bits: 400 pixels are 400 << 16 =
        // 26214400.
        EXPECT_EQ(place->GetWidth(), 400 << 16) << frame;
        EXPECT_EQ(place->GetHeight(), 54 << 16) << frame;
    }
    const std::pair<const char*, int32_t> groups[] = {{"msgbuttons1.gui", 1}, {"msgbuttons2.gui", 2}, {"msgbuttons3.gui", 3}};
    for (const auto& [file, buttons] : groups) {
        const DialogCheck check = Check(CompileData(std::string(testsupport::GuiDataFolder()) + "/dialogs/" + file), file);
        auto* group = dynamic_cast<CGUICompositeObject*>(check.root.get());
        ASSERT_NE(group, nullptr) << file;
        for (int32_t i = 0; i < buttons; ++i) {
            auto* button = dynamic_cast<CGUIButton*>(group->GetChild(i));
            ASSERT_NE(button, nullptr) << file << " button " << i;
            EXPECT_NE(button->GetLabel(), nullptr) << file << " button " << i;
            // The right edge is the button's offset in its group plus its width, in the same
            // fixed-point units. It may reach but not pass 400, the width of the frames' button
            // place checked above; a button at 210 with a width of 180 ends at 390 and fits.
            EXPECT_LE(button->GetRelativeX() + button->GetWidth(), 400 << 16) << file << " button " << i;
        }
        // The index after the last button has to be empty, which makes the count exact: a fourth
        // child in the three-button group would fail here.
        EXPECT_EQ(group->GetChild(buttons), nullptr) << file;
    }
}

// The map screen without its map or one of its schematic views fails the check.
TEST_F(DataDialogTest, AMapScreenWithoutItsMapOrASchematicViewFailsTheCheck) {
    const std::string source = std::string(testsupport::GuiDataFolder()) + "/dialogs/map.gui";
    const struct {
        int32_t id;
        const char* fault;
    } cases[] = {
        {159, "ids.txt ties object 159 (MapControl) to dialog 3, whose loaded tree has none"},
        {174, "ids.txt ties object 174 (MainSchematic) to dialog 3, whose loaded tree has none"},
        {177, "ids.txt ties object 177 (SecondarySchematic) to dialog 3, whose loaded tree has none"},
    };
    for (const auto& c : cases) {
        // Read afresh for each case, so that one object at a time is missing and the report has to
        // hold exactly that one line.
        std::string text = guic::ReadSourceFile(source);
        // This source writes the IDs as numbers. The closing quote belongs to the search text, so
        // that 159 cannot match the start of a longer number such as 1590.
        const std::string id = "id=\"" + std::to_string(c.id) + "\"";
        const size_t at = text.find(id);
        ASSERT_NE(at, std::string::npos) << c.id;
        text.replace(at, id.size(), "id=\"9999\"");
        const guic::CompiledDialog dialog = guic::DialogCompiler(schemas, symbols, styles)
                                                .Compile(text, source, std::filesystem::path(source).parent_path().string());
        const DialogCheck check = Check(dialog, "map");
        ASSERT_NE(check.root, nullptr) << c.id;
        EXPECT_EQ(MissingTiedObjects(symbols, dialog, *check.root), std::vector<std::string>({c.fault})) << c.id;
    }
}

}  // namespace
