#include "gui/framework/CGUIProperties.h"

#include <gtest/gtest.h>

#include <functional>

#include "foundation/errors/CGUIException.h"
#include "tests/gui/framework/GuiFilesFixture.h"
#include "tests/support/writers/GlobalPropertiesWriter.h"
#include "tests/support/writers/ResourceContainerWriter.h"

namespace {

using testsupport::GlobalPropertiesWriter;
using testsupport::GuiStreamFormat;

constexpr char kCouldNotRead[] = "CGUIProperties::ReadGlobalPropertiesFromFile: Could not read properties.\n";

class PropertiesTest : public GuiFilesTest {
protected:
    void SetUp() override {
        GuiFilesTest::SetUp();
        properties = CGUIProperties::CreateInstance();
        ASSERT_EQ(CGUIBinaryStreamReader::CreateInstance(), 1);
    }
    void TearDown() override {
        CGUIProperties::DeleteInstance();
        GuiFilesTest::TearDown();
    }
    // Writes the file "\gui\p.prp" and reads it; true when the read succeeded.
    bool Read(const GlobalPropertiesWriter& w) {
        EXPECT_EQ(w.Error(), "");
        WriteDisk("p.prp", w.Build());
        try {
            properties->ReadGlobalPropertiesFromFile(CGUIString("p.prp"));
            return true;
        } catch (const CGUIException&) {
            return false;
        }
    }
    // The reason of the exception the call throws, or "" when it throws none.
    static std::string Failure(const std::function<void()>& call) {
        try {
            call();
        } catch (const CGUIException& e) {
            return e.GetReason().GetUtf8();
        }
        return "";
    }
    static GlobalPropertiesWriter Integers(int32_t firstId, int entries) {
        GlobalPropertiesWriter w;
        w.SetFirstID(firstId);
        for (int i = 0; i < entries; ++i) w.Integer("p" + std::to_string(i), 100 + i);
        return w;
    }

    CGUIProperties* properties = nullptr;
};

}  // namespace

TEST_F(PropertiesTest, FileFillsTheSlotsItNamesAndReadsAtMost33) {
    for (const int32_t count : {33, 40, -1}) {
        ASSERT_TRUE(Read(Integers(-29, 33).SetCount(count))) << count;
        for (int32_t id = -29; id <= 3; ++id) EXPECT_EQ(properties->GetGlobalIntegerProperty(id), 100 + id + 29);
    }
    EXPECT_TRUE(errors.Errors().empty());

    GlobalPropertiesWriter typed;
    typed.SetFirstID(-20).Integer("size", 14).Float("scale", 1.25f).Text("name", "Gr\xC3\xBC\xC3\x9F" "e \xE2\x82\xAC");
    typed.Color("frame", 0x00A0B0C0);
    ASSERT_TRUE(Read(typed));
    EXPECT_EQ(properties->GetGlobalIntegerProperty(-20), 14);
    EXPECT_EQ(properties->GetGlobalFloatProperty(-19), 1.25f);
    EXPECT_STREQ(properties->GetGlobalTextProperty(-18), "Gr\xFC\xDF" "e ");  // Latin-1, the euro sign dropped
    EXPECT_EQ(properties->GetGlobalColorProperty(-17), 0x00A0B0C0u);
    EXPECT_EQ(properties->GetGlobalIntegerProperty(-16), 100 + 13);  // kept from the first file
}

TEST_F(PropertiesTest, TaggedTextFileReadsTheSame) {
    ASSERT_EQ(CGUITaggedTextStreamReader::CreateInstance(), 1);
    GlobalPropertiesWriter w(GuiStreamFormat::TaggedText);
    w.SetFirstID(1).Color("button", 0xFF8000).Integer("flag", 1).Integer("switch", 0);
    ASSERT_TRUE(Read(w));
    EXPECT_EQ(properties->GetGlobalColorProperty(1), 0xFF8000u);
    EXPECT_EQ(properties->GetGlobalIntegerProperty(2), 1);
    EXPECT_EQ(properties->GetGlobalIntegerProperty(3), 0);
}

TEST_F(PropertiesTest, EntryPastIdThreeFailsAfterSettingTheOthers) {
    EXPECT_FALSE(Read(Integers(0, 5)));
    for (int32_t id = 0; id <= 3; ++id) EXPECT_EQ(properties->GetGlobalIntegerProperty(id), 100 + id);
    EXPECT_EQ(errors.Errors(),
              (std::vector<std::string>{"CGUIProperties::SetGlobalIntegerProperty: Invalid property ID 4.\n",
                                        kCouldNotRead}));
}

TEST_F(PropertiesTest, BadFilesLogTheirErrorThenTheFinalOne) {
    struct Case {
        const char* what;
        GlobalPropertiesWriter file;
        std::string error;
    };
    const std::vector<Case> cases = {
        {"version 2", Integers(-29, 1).SetVersion(2),
         "CGUIProperties::ReadGlobalPropertiesFromFile: Invalid file version, got version 2, expected version 1.\n"},
        {"value type 7", GlobalPropertiesWriter().Typed("odd", 7, 1),
         "CGUIProperties::ReadGlobalPropertiesFromFile: Invalid property value type 7.\n"},
        {"value type -1", GlobalPropertiesWriter().Typed("odd", -1, 1),
         "CGUIProperties::ReadGlobalPropertiesFromFile: Invalid property value type -1.\n"},
        {"first ID -30", Integers(-30, 1), "CGUIProperties::SetGlobalIntegerProperty: Invalid property ID -30.\n"},
    };
    for (const Case& c : cases) {
        errors.Clear();
        EXPECT_FALSE(Read(c.file)) << c.what;
        EXPECT_EQ(errors.Errors(), (std::vector<std::string>{c.error, kCouldNotRead})) << c.what;
    }
    errors.Clear();
    EXPECT_EQ(Failure([&] { properties->ReadGlobalPropertiesFromFile(CGUIString("absent.prp")); }),
              std::string("ERROR: ") + kCouldNotRead);
    EXPECT_EQ(errors.Errors().size(), 3u);  // the disk, the open error, the final one
    EXPECT_EQ(errors.Errors()[1], "CGUIProperties::ReadGlobalPropertiesFromFile: Could not open file absent.prp.\n");
}

// A reader's streaming exception names the file and line; the stream is given back.
TEST_F(PropertiesTest, FileCutInsideAValueReportsTheStreamingError) {
    const std::vector<uint8_t> whole = Integers(-29, 3).Build();
    const std::vector<uint8_t> cut(whole.begin(), whole.end() - 5);  // inside the last value
    testsupport::ResourceContainerWriter container;
    container.Add("p.prp", cut);
    WriteDisk("c.res", container.Build());
    handler->SetResourceData(CGUIString("c.res"));
    EXPECT_EQ(Failure([&] { properties->ReadGlobalPropertiesFromFile(CGUIString("p.prp")); }),
              "ERROR: Could not stream GUIProperties.\nError in StreamingFile \"p.prp\". Error found in line 1. "
              "Found tag: \"\", expected tag: \"\". \n");
    EXPECT_EQ(errors.Errors().size(), 1u);
    // A stream still held would be shared, at the point where the read stopped.
    CGUIStream* again = handler->Open(CGUIString("p.prp"));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->GetPosition(), 0u);
    EXPECT_EQ(handler->Close(again), 1);
    EXPECT_EQ(handler->Close(again), 0);
    EXPECT_EQ(properties->GetGlobalIntegerProperty(-28), 101);

    // Tagged text counts its lines.
    ASSERT_EQ(CGUITaggedTextStreamReader::CreateInstance(), 1);
    GlobalPropertiesWriter tagged(GuiStreamFormat::TaggedText);
    tagged.SetFirstID(-29).SetCount(3).Integer("a", 1).Integer("b", 2);
    WriteDisk("t.prp", tagged.Build());
    errors.Clear();
    EXPECT_EQ(Failure([&] { properties->ReadGlobalPropertiesFromFile(CGUIString("t.prp")); }),
              "ERROR: Could not stream GUIProperties.\nError in StreamingFile \"t.prp\". Error found in line 15. "
              "Found tag: \"\", expected tag: \"\". \n");
}

TEST_F(PropertiesTest, GettersCheckTheIdThenTheType) {
    EXPECT_EQ(properties->GetGlobalIntegerProperty(-21), -1);
    EXPECT_EQ(Failure([&] { (void)properties->GetGlobalFloatProperty(-19); }),
              "ERROR: CGUIProperties::GetGlobalFloatProperty: Invalid property type 0.\n");
    EXPECT_EQ(Failure([&] { (void)properties->GetGlobalTextProperty(-19); }),
              "ERROR: CGUIProperties::GetGlobalTextProperty: Invalid property type 0.\n");
    EXPECT_EQ(Failure([&] { (void)properties->GetGlobalColorProperty(-19); }),
              "ERROR: CGUIProperties::GetGlobalColorProperty: Invalid Property type 0.\n");
    for (const int32_t id : {4, -30}) {
        const std::string n = std::to_string(id);
        EXPECT_EQ(Failure([&] { (void)properties->GetGlobalIntegerProperty(id); }),
                  "ERROR: CGUIProperties::GetGlobalIntegerProperty: Invalid property ID " + n + ".\n");
        EXPECT_EQ(Failure([&] { (void)properties->GetGlobalFloatProperty(id); }),
                  "ERROR: CGUIProperties::GetGlobalFloatProperty: Invalid property ID " + n + ".\n");
        EXPECT_EQ(Failure([&] { (void)properties->GetGlobalTextProperty(id); }),
                  "ERROR: CGUIProperties::GetGlobalTextProperty: Invalid property ID " + n + ".\n");
        EXPECT_EQ(Failure([&] { (void)properties->GetGlobalColorProperty(id); }),
                  "ERROR: CGUIProperties::GetGlobalColorProperty: Invalid property ID " + n + ".\n");
        EXPECT_EQ(Failure([&] { (void)properties->SetGlobalFloatProperty(id, 1.0f); }),
                  "ERROR: CGUIProperties::SetGlobalFloatProperty: Invalid property ID " + n + ".\n");
        EXPECT_EQ(Failure([&] { (void)properties->SetGlobalTextProperty(id, CGUIString("x")); }),
                  "ERROR: CGUIProperties::SetGlobalTextProperty: Invalid property ID " + n + ".\n");
        EXPECT_EQ(Failure([&] { (void)properties->SetGlobalColorProperty(id, 1); }),
                  "ERROR: CGUIProperties::SetGlobalColorProperty: Invalid property ID " + n + ".\n");
    }
}

// Setters change the slot's type; a text slot set again gives its text up.
TEST_F(PropertiesTest, SettersChangeTheType) {
    CGUIProperties::Slot& slot = properties->SetGlobalFloatProperty(-21, 2.5f);
    EXPECT_EQ(slot.id, -21);
    EXPECT_EQ(slot.type, CGUIProperties::kFloat);
    EXPECT_EQ(Failure([&] { (void)properties->GetGlobalIntegerProperty(-21); }),
              "ERROR: CGUIProperties::GetGlobalIntegerProperty: Invalid property type 1.\n");
    properties->SetGlobalTextProperty(2, CGUIString("one"));
    properties->SetGlobalTextProperty(2, CGUIString("two"));
    EXPECT_STREQ(properties->GetGlobalTextProperty(2), "two");
    properties->SetGlobalIntegerProperty(2, 1);
    EXPECT_EQ(properties->GetGlobalIntegerProperty(2), 1);
    EXPECT_EQ(properties->SetGlobalColorProperty(3, 0x123456).bits, 0x123456u);
    EXPECT_EQ(errors.Errors().size(), 1u);  // the type error only
}
