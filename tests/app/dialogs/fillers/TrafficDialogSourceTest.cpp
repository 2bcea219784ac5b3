// The traffic dialog and its row dialogs as data/gui describes them, compiled by the resource
// compiler and filled by the list filler after the dialog was first drawn (as it opens): the
// rows are drawn, each with the road number's box, the signs after the box and before the
// location text, and the avoid toggle's icon inside its frame.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/controls/guidance/CNavTMCEntryControl.h"
#include "app/controls/lists/CNavScrollableList.h"
#include "app/dialogs/fillers/TMCMessageFillers.h"
#include "app/formatters/traffic/CTMCMessageListFormatter.h"
#include "app/shell/CConfigReader.h"
#include "app/shell/CMyGUI.h"
#include "gui/framework/CGUIFactory.h"
#include "tests/app/dialogs/fillers/FillerFixture.h"
#include "tests/app/shell/ShellFixture.h"
#include "tests/support/BuildPaths.h"
#include "tools/guic/DialogCompiler.h"
#include "tools/guic/GuiSchema.h"
#include "tools/guic/SymbolTable.h"

namespace trafficsourcetest {
namespace {

constexpr int32_t kRoadBox = 129;
constexpr int32_t kSign = 1700;
constexpr int32_t kAvoidedIcon = 383;

// The buttons' commands are left out: the commands' factories are not what this looks at.
std::string ShippedSource(const std::string& file) {
    const std::string path = std::string(testsupport::GuiDataFolder()) + "/dialogs/" + file;
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in) << path;
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (size_t at = text.find("<command "); at != std::string::npos; at = text.find("<command ", at)) {
        const size_t open = text.find('>', at);
        const bool alone = open != std::string::npos && text[open - 1] == '/';
        const size_t end = alone ? open + 1 : text.find("</command>", at) + std::string("</command>").size();
        text.erase(at, end - at);
    }
    return text;
}

class Rows final : public CFormatter {
public:
    explicit Rows(std::vector<TMCListRow> rows) : rows_(std::move(rows)) {}
    bool GetData(FormatterRecord& record) override {
        auto* out = dynamic_cast<TMCListData*>(&record);
        if (out == nullptr) return false;
        for (const TMCListRow& row : rows_) out->rows.PushBack(row);
        out->modeTwo = true;
        return true;
    }

private:
    std::vector<TMCListRow> rows_;
};

TMCListRow Message(uint32_t key, int32_t kind) {
    TMCListRow row;
    row.key = key;
    row.valueText = CGUIString("12");
    row.unitText = CGUIString("km");
    row.firstText = CGUIString("Lindenau - Birkenfeld");
    row.secondText = CGUIString("A 96");
    row.images = {kSign, 0, 0, 0};
    row.avoidState = kind;
    return row;
}

// Where the image was drawn: x, y, width, height in whole pixels; empty when it was not.
std::vector<std::vector<int>> BlitsOf(const std::vector<std::string>& calls, int32_t image) {
    std::vector<std::vector<int>> places;
    const std::string prefix = "BlitImgExt " + std::to_string(image) + ",";
    for (const std::string& call : calls) {
        if (call.rfind(prefix, 0) != 0) continue;
        std::vector<int> fields;
        std::istringstream split(call.substr(std::string("BlitImgExt ").size()));
        for (std::string field; std::getline(split, field, ',');) fields.push_back(std::stoi(field));
        if (fields.size() >= 9) places.push_back({fields[5], fields[6], fields[7], fields[8]});
    }
    return places;
}

class TrafficDialogSourceTest : public fillertest::FillerTest {
protected:
    void SetUp() override {
        FillerTest::SetUp();
        RemoveFactories();
        InstallFactories(FactoryEdition::Device);
        LoadStartupFiles("dlg\\", StandardDialogEntries());
        const std::string gui = testsupport::GuiDataFolder();
        schemas.LoadFolder(gui + "/schema");
        symbols.LoadFile("OBJ", gui + "/ids.txt");
        styles = guic::ReadStyles(gui + "/styles.gui");
        Images({529, 624, 625, 628, 636, 639, 694, 695, 696, 125, 126, 127, 128, 382, kAvoidedIcon, kRoadBox, kSign});
        gfx->SetImageSize(kRoadBox, 52, 28);
        gfx->SetImageSize(kSign, 32, 32);
        for (int32_t toggle : {125, 126, 127, 128}) gfx->SetImageSize(toggle, 40, 40);
        for (int32_t icon : {382, kAvoidedIcon}) gfx->SetImageSize(icon, 32, 32);
        WriteSource(12, "traffic.gui");
        WriteSource(149, "trafficrow.gui");
        WriteSource(148, "trafficrowtoggle.gui");
        CGUIObject* dialog = CGUIFactory::GetInstance()->LoadDialogFromFile(GetDialogPath() + CMyGUI::GetDialogFilename(12));
        ASSERT_NE(dialog, nullptr);
        root->AddObject(dialog);
        upper::navHandleTMCDetailPopupCmdFor.Fill([this](int32_t, int32_t) { return Stub(); });
        upper::navToggleTMCMessageModeCmdFor.Fill([this](int32_t) { return Stub(); });
        errors.Clear();
    }
    void TearDown() override {
        upper::navHandleTMCDetailPopupCmdFor.Clear();
        upper::navToggleTMCMessageModeCmdFor.Clear();
        FillerTest::TearDown();
    }
    void WriteSource(int32_t dialogId, const std::string& file) {
        const guic::CompiledDialog dialog = guic::DialogCompiler(schemas, symbols, styles)
                                                .Compile(ShippedSource(file), file, testsupport::GuiDataFolder());
        WriteDisk("dlg\\d" + std::to_string(dialogId) + ".dlg", dialog.file.binary);
    }
    CGUICommand* Stub() {
        made.push_back(new fillertest::StubCommand("stub"));
        return made.back();
    }

    guic::SchemaSet schemas;
    guic::SymbolTable symbols;
    guic::StyleTable styles;
};

TEST_F(TrafficDialogSourceTest, FilledRowsAreDrawnWithRoadBoxSignsAndToggle) {
    // The dialog is drawn once before its filler runs, as it opens (its list still empty).
    Draw();
    errors.Clear();
    gfx->ResetInvalidatedRect();
    gfx->ClearCalls();
    Run(new CZorvatTMCDialogFillerCmd(CZorvatTMCDialogFillerCmd::kTrafficDialog,
                                      std::make_unique<Rows>(std::vector<TMCListRow>{Message(7, 1), Message(9, 3)})));
    ASSERT_TRUE(errors.Errors().empty()) << errors.Errors().front();
    // The main loop draws only what was invalidated.
    ASSERT_TRUE(gfx->GetInvalidatedRect().IsValid()) << "the filled rows are never drawn";
    Draw();
    const std::vector<std::string>& calls = gfx->Calls();

    auto* list = dynamic_cast<CNavScrollableList*>(root->GetObjectByID(CZorvatTMCDialogFillerCmd::kList));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->GetNumberOfEntries(), 2);
    for (int32_t row = 0; row < 2; ++row) {
        SCOPED_TRACE(row);
        auto* entry = dynamic_cast<CNavTMCEntryControl*>(dynamic_cast<CGUICompositeObject*>(list->GetEntry(row))->GetChild(0));
        ASSERT_NE(entry, nullptr);
        const int left = entry->GetAbsXPos() >> 16, top = entry->GetAbsoluteY() >> 16;
        const int height = entry->GetHeight() >> 16;
        // The road box at the control's icon offset, over the number's box.
        const std::vector<std::vector<int>> boxes = BlitsOf(calls, kRoadBox);
        ASSERT_GT(boxes.size(), static_cast<size_t>(row));
        const std::vector<int>& box = boxes[static_cast<size_t>(row)];
        EXPECT_EQ(box, (std::vector<int>{left + (entry->GetIconX() >> 16), top + (entry->GetIconY() >> 16), 52, 28}));
        // The sign after the box, centred in the row, clear of the location text.
        const std::vector<std::vector<int>> signs = BlitsOf(calls, kSign);
        ASSERT_GT(signs.size(), static_cast<size_t>(row));
        const std::vector<int>& sign = signs[static_cast<size_t>(row)];
        EXPECT_GE(sign[0], box[0] + box[2]);
        EXPECT_EQ(sign[1], top + (height - 32) / 2);
        ASSERT_NE(entry->GetThirdLabel(), nullptr);
        EXPECT_LE(sign[0] + sign[2], left + (entry->GetThirdLabel()->GetXOffset() >> 16));
    }
    // The avoided message's toggle shows its icon inside the toggle's frame.
    auto* toggle = dynamic_cast<CGUIObject*>(dynamic_cast<CGUICompositeObject*>(list->GetEntry(1))->GetChild(1));
    ASSERT_NE(toggle, nullptr);
    const std::vector<std::vector<int>> icons = BlitsOf(calls, kAvoidedIcon);
    ASSERT_EQ(icons.size(), 1u);
    const int toggleLeft = toggle->GetAbsXPos() >> 16, toggleTop = toggle->GetAbsoluteY() >> 16;
    EXPECT_EQ(icons[0], (std::vector<int>{toggleLeft + 4, toggleTop + 4, 32, 32}));
}

}  // namespace
}  // namespace trafficsourcetest
