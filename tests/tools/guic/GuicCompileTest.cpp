/*
 * These tests compile small dialog sources with guic and hold the result against three things: the
 * exact bytes expected, the tagged text dump, and the objects that come out when the binary is
 * loaded again through the fixture's Check. The accepting tests follow source to CompiledDialog to
 * DumpDialog or Check, while the refusing tests feed in one bad source, template, schema or
 * damaged binary at a time and match the GuicError text. Tests that need a field kind or list
 * shape of their own add a class to a separate SchemaSet, which has to be parsed and validated
 * before CompileWith uses it.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "gui/framework/CGUIButton.h"
#include "gui/framework/CGUIImage.h"
#include "gui/framework/CGUIResourceManager.h"
#include "gui/framework/CGUIText.h"
#include "tests/tools/guic/GuicFixture.h"

namespace {

using Bytes = std::vector<uint8_t>;

void Append(Bytes& out, std::initializer_list<uint8_t> bytes) { out.insert(out.end(), bytes); }
// Writes the low byte first, whatever the byte order of the host, so 0x0000001A becomes 1A 00 00
// 00. Negative numbers are passed as their 32-bit two's complement pattern.
void AppendWord(Bytes& out, uint32_t word) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(word >> (8 * i)));
}
// Copies the bit pattern instead of converting the value: 8.0f is 0x41000000 and goes out as 00 00
// 00 41. A cast to uint32_t would write the integer 8.
void AppendFloat(Bytes& out, float value) {
    uint32_t word;
    std::memcpy(&word, &value, sizeof word);
    AppendWord(out, word);
}

// Each attribute has a value that can be told apart in the expected bytes; id 26, for one, shows
// up as 0x1A.
const std::string kImage =
    R"(<CGUIImage image="5" scale="true" x="8" y="40" width="150" height="96" id="26"/>)";

TEST_F(GuicTest, OneImageCompilesToExactlyItsReadsAndLoads) {
    const guic::CompiledDialog dialog = Compile(Dialog(kImage, 26));
    Bytes want;
    AppendWord(want, 1);           // file version
    AppendWord(want, 0xFFFFFFEE);  // control ID -18
    AppendWord(want, 1);
    AppendWord(want, 5);
    // scale="true" takes a single byte with no padding after it, so the words that follow are not
    // aligned to four bytes.
    Append(want, {1});
    AppendWord(want, 1);
    // The order is x, y, width, height, as the class reads them. Swapping two values here would
    // still give a buffer of the right length, which is why the whole contents are compared.
    for (float v : {8.0f, 40.0f, 150.0f, 96.0f}) AppendFloat(want, v);
    Append(want, {0x1A, 0, 0, 0});
    Append(want, {1, 0, 0, 0});  // focussable, invisible, grayed out, disabled
    Append(want, {0});           // no neighbours
    AppendWord(want, 0);         // behaviour
    AppendWord(want, 0);         // layouter
    EXPECT_EQ(dialog.file.binary, want);

    // Comparing bytes shows only that the output matches this list; loading it as well shows that
    // the framework's own classes accept the same bytes and end up with the values from the
    // source.
    DialogCheck check = Check(dialog);
    EXPECT_EQ(check.faults, std::vector<std::string>());
    ASSERT_NE(check.root, nullptr);
    // The cast gives null both when no object has ID 26 and when the object found is of another
    // class, so the one assertion below covers both cases before the pointer is used.
    auto* image = dynamic_cast<CGUIImage*>(check.root->GetObjectByID(26));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->GetImage(), 5);
    EXPECT_TRUE(image->IsScaled());
}

// Built from iterators so that zero bytes are kept, which lets std::string::find look for byte
// sequences that run across them.
std::string BytesText(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

TEST_F(GuicTest, LabelsWriteLiteralTextsAndTheirTemplates) {
    // The template has to be on disk before Compile runs, because the label only names it and the
    // compiler reads it from the template directory.
    WriteTemplate("big.tpl", R"(<GUITextTemplate standardColour="0x00FF00" fontId="@FONT.bold" fontSize="22"/>)");
    const guic::CompiledDialog dialog = Compile(Dialog(R"(<CGUICompositeObject id="1">
  <CGUIButton id="2" width="80" height="30"><label literal="OK"/></CGUIButton>
  <CGUIButton id="3" width="80" height="30"><label template="big.tpl" textId="@TXT.start"/></CGUIButton>
</CGUICompositeObject>)",
                                                     1));
    const std::string bytes = BytesText(dialog.file.binary);
    // Literal text: ID -1, then the text and its 0 byte; no template named.
    EXPECT_NE(bytes.find(std::string("\xFF\xFF\xFF\xFFOK\0", 7)), std::string::npos);
    // The explicit lengths in these searches count the closing 0 byte: 11 letters plus one here, 7
    // plus one for big.tpl. Without a length the string would stop before the 0 and the terminator
    // would go unchecked.
    EXPECT_NE(bytes.find(std::string("NO_TEMPLATE\0", 12)), std::string::npos);
    EXPECT_NE(bytes.find(std::string("big.tpl\0", 8)), std::string::npos);
    // The template is compiled into an output of its own, keyed by the name the label uses. The
    // assertion comes first because at() throws on a missing key.
    ASSERT_EQ(dialog.templates.count("big.tpl"), 1u);
    // The template file: its lone tag (nothing in binary), four colours, font, size, attribute.
    EXPECT_EQ(dialog.templates.at("big.tpl").binary.size(), 4u * 7);
    EXPECT_NE(dialog.templates.at("big.tpl").tagged.find("<GUITextTemplate>"), std::string::npos);

    DialogCheck check = Check(dialog);
    EXPECT_EQ(check.faults, std::vector<std::string>());
    ASSERT_NE(check.root, nullptr);
    CGUIText* literal = static_cast<CGUIButton*>(check.root->GetObjectByID(2))->GetLabel();
    EXPECT_EQ(std::string(literal->GetTextString().GetUtf8()), "OK");
    CGUIText* templated = static_cast<CGUIButton*>(check.root->GetObjectByID(3))->GetLabel();
    // The label gives neither font nor size itself, so 3 (from @FONT.bold) and 22 can only have
    // come through the template, while the text ID comes from the label's own textId.
    EXPECT_EQ(templated->GetFont(), 3);
    EXPECT_EQ(templated->GetFontSize(), 22.0f);
    EXPECT_EQ(templated->GetTextID(), kStartText);
}

TEST_F(GuicTest, DefaultsStylesAndExplicitValuesAllShowInTheDump) {
    const guic::CompiledDialog dialog =
        Compile(Dialog(R"(<CGUIImage id="Title" style="wide" width="100" image="@IMG.logo"/>)", 30));
    const std::string& dump = dialog.file.tagged;
    // The closing tag is part of each searched string, so a longer value such as 1000 cannot pass
    // for 100. Three entries also show names being resolved: @IMG.logo to 5, Title to 30, and the
    // class to its control ID.
    for (const char* line : {"<width>100</width>",  // explicit beats the style
                             "<height>40</height>",  // from the style
                             "<scale>false</scale>", "<focussable>true</focussable>",  // defaults
                             "<image>5</image>", "<id>30</id>", "<controlId>-18</controlId>"}) {
        EXPECT_NE(dump.find(line), std::string::npos) << line << " in\n" << dump;
    }
    EXPECT_EQ(Check(dialog).faults, std::vector<std::string>());
}

TEST_F(GuicTest, TheDumpOfTheBinaryFileIsTheTaggedOutput) {
    const guic::CompiledDialog dialog = Compile(Dialog(R"(<CGUICompositeObject id="1" right="2">
  <CGUIButton id="2"><label literal="Go"/><layouter class="CGUIAnchorLayouter" top="true"/></CGUIButton>
  <CGUIObject id="3"><behaviour class="CGUIHotkeysBehaviour"><hotkey key="13" object="2"/></behaviour></CGUIObject>
</CGUICompositeObject>)",
                                                     1));
    // The dump is rebuilt from the bytes and the schemas alone, so equality with the text written
    // during compilation means that both walk the fields in the same order. The dialog has nested
    // children, a neighbour, a layouter and a behaviour with a list to cover those branches.
    EXPECT_EQ(guic::DumpDialog(schemas, dialog.file.binary, "t.dlg"), dialog.file.tagged);
    EXPECT_EQ(Check(dialog).faults, std::vector<std::string>());

    // Bytes after the root, and a file that ends early, are named by offset.
    Bytes longer = dialog.file.binary;
    // A zero is a harmless value in itself; it is refused because the reader must end exactly
    // where the root object ends.
    longer.push_back(0);
    EXPECT_THROW(guic::DumpDialog(schemas, longer, "t.dlg"), guic::GuicError);
    const Bytes shorter(dialog.file.binary.begin(), dialog.file.binary.end() - 1);
    EXPECT_THROW(guic::DumpDialog(schemas, shorter, "t.dlg"), guic::GuicError);
}

TEST_F(GuicTest, TheDumpRefusesDamagedFilesByOffset) {
    const guic::CompiledDialog dialog = Compile(Dialog(R"(<CGUICompositeObject id="1"/>)", 1));
    // Byte offset of the root's child count. With no children it is the last word, so the file is
    // 49 + 4 = 53 bytes long. The messages for a bad count say 53 since the offset is taken after
    // the count has been read, whereas a bad control ID is reported at its own start, 4.
    constexpr size_t kChildCountAt = 49;
    struct Damage {
        size_t at;
        uint32_t word;
        const char* message;
    };
    const Damage damages[] = {
        {4, 0xFFFFFF00, "t.dlg: offset 4: no schema of control ID -256"},
        {kChildCountAt, 1000000, "t.dlg: offset 53: count 1000000 of 'children' does not fit the file"},
        {kChildCountAt, 0xFFFFFFFF, "t.dlg: offset 53: count -1 of 'children' does not fit the file"},
    };
    for (const Damage& damage : damages) {
        Bytes bytes = dialog.file.binary;
        // Pins the layout that kChildCountAt relies on and keeps the four byte writes below inside
        // the buffer. If a schema change moves the count, the test stops here and does not damage
        // some other field.
        ASSERT_EQ(bytes.size(), kChildCountAt + 4);
        for (int i = 0; i < 4; ++i) bytes[damage.at + i] = static_cast<uint8_t>(damage.word >> (8 * i));
        try {
            guic::DumpDialog(schemas, bytes, "t.dlg");
            // Reached only when the damaged file was dumped without an exception; without this
            // line such a case would pass silently.
            ADD_FAILURE() << damage.message;
        } catch (const guic::GuicError& e) {
            EXPECT_EQ(std::string(e.what()), damage.message);
        }
    }
}

// Output must depend on the source alone, so anything that varies between runs, such as iteration
// order over an unordered container, must not reach the binary, the dump or the types.
TEST_F(GuicTest, TwoCompilationsGiveIdenticalFiles) {
    const std::string source = Dialog(R"(<CGUICompositeObject id="1"><CGUIImage id="2" image="3"/></CGUICompositeObject>)", 1);
    const guic::CompiledDialog first = Compile(source);
    const guic::CompiledDialog second = Compile(source);
    EXPECT_EQ(first.file.binary, second.file.binary);
    EXPECT_EQ(first.file.tagged, second.file.tagged);
    EXPECT_EQ(first.types, second.types);
}

struct BadSource {
    const char* element;
    const char* message;  // part of "test.gui:2: message"
};

// One byte over the longest string allowed. The test uses it whole, expecting a refusal, and then
// without its first letter, 1023 bytes, expecting success.
const std::string kLongText(1024, 'a');

// Numeric cases sit directly beside the limits: 2147483648 is one more than an int holds, and 1704
// and -48 are one step outside the image range. CompileError gives back the message, or an empty
// string when the source compiles.
TEST_F(GuicTest, BadSourcesFailWithFileLineAndMessage) {
    const BadSource cases[] = {
        {R"(<CGUIFoo/>)", "unknown class 'CGUIFoo'"},
        {R"(<CGUIImage colour="1"/>)", "unknown attribute 'colour'"},
        {R"(<CGUIImage style="nope"/>)", "unknown style 'nope'"},
        {R"(<CGUIImage image="@IMG.nope"/>)", "unknown symbol '@IMG.nope'"},
        {R"(<CGUIImage image="@TXT.start"/>)", "takes no symbol"},
        {R"(<CGUIImage id="NoSuchName"/>)", "not a number or known name"},
        {R"(<CGUICompositeObject><CGUIImage id="3"/><CGUIImage id="3"/></CGUICompositeObject>)",
         "object ID 3 repeated"},
        {R"(<CGUIImage id="2147483648"/>)", "does not fit a int"},
        {R"(<CGUIImage image="1704"/>)", "lies outside -47 to 1703"},
        {R"(<CGUIImage image="-48"/>)", "lies outside -47 to 1703"},
        {R"(<CGUIButton><label textId="1047"/></CGUIButton>)", "lies outside -1 to 1046"},
        {R"(<CGUIButton><label textId="-2"/></CGUIButton>)", "lies outside -1 to 1046"},
        {R"(<CGUIImage scale="yes"/>)", "not true or false"},
        {R"(<CGUIImage x="left"/>)", "not a float"},
        {R"(<CGUIImage neighbours="false" right="4"/>)", "given while it is false"},
        {R"(<CGUIImage><CGUIImage/></CGUIImage>)", "holds no children"},
        {R"(<CGUIObject><layouter class="CGUIHotkeysBehaviour"/></CGUIObject>)", "unknown layouter class"},
    };
    for (const BadSource& bad : cases) {
        const std::string error = CompileError(Dialog(bad.element));
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix test. The line is 2 because the element stands on the second line of the source
        // that Dialog builds.
        EXPECT_EQ(error.rfind("test.gui:2: ", 0), 0u) << bad.element << ": " << error;
        EXPECT_NE(error.find(bad.message), std::string::npos) << bad.element << ": " << error;
    }
    // A string the binary reader would cut.
    EXPECT_NE(CompileError(Dialog("<CGUIButton><label literal=\"" + kLongText + "\"/></CGUIButton>"))
                  .find("longer than 1023 bytes"),
              std::string::npos);
    EXPECT_EQ(CompileError(Dialog("<CGUIButton><label literal=\"" + kLongText.substr(1) + "\"/></CGUIButton>")), "");
    // Malformed XML names its line.
    EXPECT_EQ(CompileError("<dialog id=\"1\" file=\"a\" root=\"0\">\n<CGUIImage x=\"1\"\n</dialog>").rfind("test.gui:", 0),
              0u);
    // A dialog of other than one element.
    EXPECT_NE(CompileError("<dialog id=\"1\" file=\"a\" root=\"0\"/>").find("holds one element"), std::string::npos);
}

TEST_F(GuicTest, BadTemplatesNameTheirOwnFile) {
    WriteTemplate("wrong.tpl", "<Font fontSize=\"20\"/>");
    WriteTemplate("bad.tpl", "<GUITextTemplate\n fontSize=\"big\"/>");
    const std::string dir = templateDir.string();
    const std::pair<const char*, std::string> cases[] = {
        {"nope.tpl", dir + "/nope.tpl.gui: cannot read"},
        {"wrong.tpl", dir + "/wrong.tpl.gui:1: <GUITextTemplate> expected"},
        {"bad.tpl", dir + "/bad.tpl.gui:1: 'fontSize' is not a float: 'big'"},
    };
    for (const auto& [name, message] : cases) {
        EXPECT_EQ(CompileError(Dialog(std::string("<CGUIButton><label template=\"") + name + "\"/></CGUIButton>")),
                  message);
    }
}

// Every image ID the framework takes compiles, the run-time ones from 703 on included, in
// the framework's controls and the program's alike.
TEST_F(GuicTest, ImageIdsCompileOverTheFrameworksWholeRange) {
    // The % marks where the ID goes; each element must contain exactly one, since only the first
    // is replaced.
    const char* const elements[] = {R"(<CGUIImage image="%"/>)", R"(<CGUIImageButton standard="%"/>)",
                                    R"(<CGUITextField background="%"/>)", R"(<CNavIconInfo background="%"/>)"};
    for (const char* element : elements) {
        for (const int32_t id : {CGUIResourceManager::kFirstImageID, 0, 702, 703, CGUIResourceManager::kLastImageID}) {
            std::string text = element;
            text.replace(text.find('%'), 1, std::to_string(id));
            EXPECT_EQ(CompileError(Dialog(text)), "") << text;
        }
        // The upper limit is taken from the framework's constant, but the message is matched as
        // literal text, so a change to the range means editing that text too.
        std::string beyond = element;
        beyond.replace(beyond.find('%'), 1, std::to_string(CGUIResourceManager::kLastImageID + 1));
        EXPECT_NE(CompileError(Dialog(beyond)).find("lies outside -47 to 1703"), std::string::npos) << beyond;
    }
}

TEST_F(GuicTest, ShortsAreCheckedAgainstSixteenBits) {
    guic::SchemaSet set = RealSchemas();
    // Classes added to the real schemas need a control ID that none of them uses, as Validate
    // refuses repeats. The set belongs to this test, separate from the fixture's schemas.
    set.Parse("class TShort control -99 version 1\n  short s = 0\n  base CGUIObject\nend\n", "short.schema");
    set.Validate();
    EXPECT_NO_THROW(CompileWith(set, Dialog(R"(<TShort s="-32768"/>)")));
    // 70000 is included besides the two neighbours of the range because cutting it to 16 bits
    // would give 4464, a value that looks valid.
    for (const char* value : {"32768", "-32769", "70000"}) {
        try {
            CompileWith(set, Dialog(std::string("<TShort s=\"") + value + "\"/>"));
            ADD_FAILURE() << value;
        } catch (const guic::GuicError& e) {
            EXPECT_NE(std::string(e.what()).find("does not fit a short"), std::string::npos) << e.what();
        }
    }
}

// A class that reads its item count ahead of other fields: the count where it is read, the
// items where they are, and the dump reads it back the same way.
TEST_F(GuicTest, ACountReadAheadOfItsListIsWrittenWhereTheClassReadsIt) {
    guic::SchemaSet set = RealSchemas();
    set.Parse("class TCounted control -99 version 1\n  count frames of frame\n  int between = 0\n"
              "  list frame counted\n    int image = 0\n  end\n  base CGUIObject\nend\n",
              "counted.schema");
    set.Validate();
    const guic::CompiledDialog dialog =
        CompileWith(set, Dialog(R"(<TCounted between="7"><frame image="3"/><frame image="4"/></TCounted>)"));
    const std::string& dump = dialog.file.tagged;
    const size_t count = dump.find("<frames>2</frames>");
    const size_t between = dump.find("<between>7</between>");
    const size_t first = dump.find("<image>3</image>");
    ASSERT_NE(count, std::string::npos) << dump;
    EXPECT_LT(count, between);
    EXPECT_LT(between, first);
    EXPECT_NE(dump.find("<image>4</image>"), std::string::npos);
    // The search includes the closing bracket, so the <frames> tag found above does not match it.
    EXPECT_EQ(dump.find("<frame>"), std::string::npos) << "no second count: " << dump;
    EXPECT_EQ(guic::DumpDialog(set, dialog.file.binary, "t.dlg"), dump);
}

// A list that shares another list's count writes no count of its own; fewer items than that
// count are refused with the list's name.
TEST_F(GuicTest, AListCountedByAnotherListTakesItsCount) {
    guic::SchemaSet set = RealSchemas();
    set.Parse("class TPaged control -99 version 1\n  count pages of page\n  list page counted\n    int image = 0\n"
              "  end\n  list pageText counted by page\n    int size = 0\n  end\n  base CGUIObject\nend\n",
              "paged.schema");
    set.Validate();
    const guic::CompiledDialog dialog = CompileWith(
        set, Dialog(R"(<TPaged><page image="3"/><page image="4"/><pageText size="7"/><pageText size="8"/></TPaged>)"));
    const std::string& dump = dialog.file.tagged;
    // If the count were missing, find would return npos, the largest size_t, and the comparison
    // would fail, so presence and order are checked together.
    EXPECT_LT(dump.find("<pages>2</pages>"), dump.find("<size>7</size>")) << dump;
    EXPECT_EQ(dump.find("<pageText>"), std::string::npos) << "no second count: " << dump;
    EXPECT_EQ(guic::DumpDialog(set, dialog.file.binary, "t.dlg"), dump);
    try {
        // Two pages set the shared count to 2, and the single pageText falls short of it. The cast
        // discards the result, as only the exception matters.
        static_cast<void>(CompileWith(set, Dialog(R"(<TPaged><page image="3"/><page image="4"/><pageText/></TPaged>)")));
        ADD_FAILURE() << "a short list compiled";
    } catch (const guic::GuicError& e) {
        EXPECT_NE(std::string(e.what()).find("'pageText' has 1 items, fewer than its count"), std::string::npos) << e.what();
    }
}

// Parse and Validate share one try block because a fault may surface in either, and each case
// starts from a fresh set so that a rejected class cannot affect the next. The repeats are against
// the real schemas: control ID -22 is already taken there, and x is inherited from CGUIObject.
TEST_F(GuicTest, BadSchemasAreRefused) {
    const std::pair<const char*, const char*> cases[] = {
        {"class A control -90\n  float x\n", "lacks its end"},
        {"class A control -90\n  colour x\nend\n", "unknown field kind 'colour'"},
        {"class A control -90\n  base Nowhere\nend\n", "unknown base class 'Nowhere'"},
        {"class A control -22\nend\n", "control ID -22 repeated"},
        {"class A control -90\n  base CGUIObject\n  int x\nend\n", "field 'x' repeated"},
        {"class A control -90\n  count n\nend\n", "count n lacks 'of LIST'"},
    };
    for (const auto& [text, message] : cases) {
        guic::SchemaSet set = RealSchemas();
        try {
            set.Parse(text, "bad.schema");
            set.Validate();
            ADD_FAILURE() << text;
        } catch (const guic::GuicError& e) {
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
        }
    }
}

}  // namespace
