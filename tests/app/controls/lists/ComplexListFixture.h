#pragma once
// What the complex list tests share: a list read from its stream into the GUI root at
// (10, 20), 200 wide, its 200 x 40 header over a list of 20-pixel entries with the scroll
// bar on the right (x 180), header images 9 to 13, list background 33, colours 0xA to 0xE,
// prompt text 5; a fake search command; the dialog's list button, confirm button and
// objects 120, 304 and 504 on request; and the waiting commands by name.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/controls/ControlCommandMaker.h"
#include "app/controls/fields/CNavExtended3LineTextField.h"
#include "app/controls/fields/CNavSearchInputField.h"
#include "app/controls/lists/CNavComplexList.h"
#include "app/controls/lists/CNavScrollBar.h"
#include "app/controls/lists/CNavScrollableList.h"
#include "app/controls/lists/CSearchInputCommand.h"
#include "app/formatters/input/CCommitSearchSelectionCmd.h"
#include "app/formatters/input/SearchSelectionCommands.h"
#include "foundation/strings/CGUIString.h"
#include "gui/framework/CGUIButton.h"
#include "gui/framework/CGUICommandHandler.h"
#include "gui/framework/CGUIImageButton.h"
#include "gui/framework/CGUIText.h"
#include "app/search/CurrentSearchCommands.h"
#include "tests/app/controls/ControlsFixture.h"
#include "tests/app/controls/FieldParts.h"
#include "tests/support/writers/NavListWriter.h"

namespace complexlist {

using Strings = std::vector<std::string>;

// Records what it was given; the control posts it again on every key.
class FakeSearch : public CSearchInputCommand {
public:
    void SetSearchText(const CGUIString& text) override { text_ = text.GetUtf8(); }
    void SetListObjectID(int32_t id) override { listId_ = id; }
    void Do() override {}
    std::string Describe() const { return "search '" + text_ + "' " + std::to_string(listId_); }

private:
    std::string text_;
    int32_t listId_ = 0;
};

// The list button's command as the recording maker makes it.
class WizardListCommand : public CGUICommand {
public:
    explicit WizardListCommand(int32_t listId) : listId_(listId) {}
    void Do() override {}
    int32_t listId_;
};

struct ListShape {
    int32_t lineCount = 2;
    int32_t inputLine = 0;
    int32_t minInputLength = 2;
    int32_t objectId = 60;
    int32_t listButtonId = 0;
    int32_t confirmButtonId = 0;
    bool autoOpen = false;
    bool emptySearch = false;
    float openHeight = 100;
};

class ComplexListTest : public NavControlsTest {
protected:
    static constexpr int32_t kListBackground = 33;
    static constexpr int32_t kListButton = 77;
    static constexpr int32_t kConfirmButton = 78;

    void SetUp() override {
        NavControlsTest::SetUp();
        for (int32_t image : {9, 10, 11, 12, 13, kListBackground}) {
            Resources().SetImageFile(CGUIString("complex.png"), image, false);
        }
        gfx->SetImageSize(kListBackground, 200, 60);
        ControlCommandMaker::zorvatWizardListCommand.Fill(
            [](int32_t listId) -> CGUICommand* { return new WizardListCommand(listId); });
    }
    void TearDown() override {
        ControlCommandMaker::zorvatWizardListCommand.Clear();
        NavControlsTest::TearDown();
    }

    static testsupport::NavComplexListDesc Desc(const ListShape& shape = {}) {
        using namespace fieldparts;
        testsupport::NavComplexListDesc desc;
        desc.minInputLength = shape.minInputLength;
        desc.inputLine = shape.inputLine;
        desc.headerImages = {9, 10, 11, 12, 13};
        desc.colours = {0xA, 0xB, 0xC, 0xD, 0xE};
        desc.openHeight = shape.openHeight;
        desc.entryHeight = 20;
        desc.listBackground = kListBackground;
        desc.entryColour = 0x77;
        desc.repeatInterval = 150;
        desc.lineCount = shape.lineCount;
        desc.tickerTime = 300;
        desc.promptTextId = 5;
        desc.lineWidthWithButton = 140;
        desc.lineWidthWithoutButton = 180;
        desc.iconWidth = 10;
        desc.entryLineWidth = 150;
        desc.headerLineX = 20;
        desc.entryLineX = 5;
        desc.entryX = 2;
        desc.listButtonId = shape.listButtonId;
        desc.confirmButtonId = shape.confirmButtonId;
        desc.autoOpen = shape.autoOpen;
        desc.emptySearch = shape.emptySearch;

        testsupport::NavExtended3LineTextFieldDesc header;
        std::vector<testsupport::GuiObjectDesc> parts = {ImageChild(0, 0, 20, 40), ButtonChild(160, 0, 40, 40, true),
                                                         SearchLine(20, 0, 140, 20), SearchLine(20, 20, 140, 20)};
        if (shape.lineCount == 3) parts.push_back(SearchLine(20, 30, 140, 10));
        header.composite = testsupport::GuiComposite(0, 0, 200, 40, 0, parts);

        testsupport::NavScrollableListDesc list;
        list.layout = 0;
        list.scrollPastEnd = true;
        list.visibleHeight = shape.openHeight;
        list.composite = testsupport::GuiComposite(0, 40, 200, 0, 0);
        // The list's buttons take no focus, as in the dialog files: a held button must
        // not end the edit.
        testsupport::NavScrollBarDesc bar;
        bar.composite = testsupport::GuiComposite(180, 0, 20, 100, 0);
        for (float y : {0.0f, 80.0f}) {
            testsupport::NavGenericButtonDesc button;
            button.imageButton.button.object = testsupport::GuiPlain(0, y, 20, 20, 0);
            button.imageButton.button.object.focussable = false;
            bar.composite.children.push_back(
                testsupport::GuiControlChild(button, &testsupport::WriteNavGenericButtonElement));
        }
        list.composite.children.push_back(testsupport::GuiControlChild(bar, &testsupport::WriteNavScrollBarElement));

        desc.composite = testsupport::GuiComposite(
            10, 20, 200, 40, shape.objectId,
            {testsupport::GuiControlChild(header, &testsupport::WriteNavExtended3LineTextFieldElement),
             testsupport::GuiControlChild(list, &testsupport::WriteNavScrollableListElement)});
        return desc;
    }

    // Read and put into the root, which owns it from then on.
    CNavComplexList* Make(const ListShape& shape = {}) { return Place(Desc(shape)); }
    CNavComplexList* Place(const testsupport::NavComplexListDesc& desc) {
        std::unique_ptr<CNavComplexList> list = LoadAs<CNavComplexList>(desc, &testsupport::WriteNavComplexListElement);
        if (!list) return nullptr;
        CNavComplexList* raw = list.release();
        root->AddObject(raw);
        return raw;
    }
    // The dialog's buttons in the root, found by the control at the start of an edit.
    CGUIButton* AddButton(int32_t id) {
        auto* button = new CGUIButton(Px(300), Px(10 + id), Px(60), Px(20), CGUIString("b"), root.get(), id, nullptr);
        button->SetGrayedOut(true);
        return button;
    }
    FakeSearch* GiveSearch(CNavComplexList& list) {
        auto* search = new FakeSearch();
        list.SetSearchCommand(search);
        return search;
    }

    static CGUICommandHandler& Handler() { return *CGUICommandHandler::GetInstance(); }
    // The waiting commands by kind; the fake search with what it was given.
    static Strings Waiting() {
        Strings names;
        for (CGUICommand* command : Handler().GetCommands(CGUICommandHandler::Queue::Waiting)) {
            if (dynamic_cast<NavigationManagement::CStopCurSearchCmd*>(command)) {
                names.push_back("stop");
            } else if (dynamic_cast<NavigationManagement::CResumeCurSearchCmd*>(command)) {
                names.push_back("resume");
            } else if (dynamic_cast<NavigationManagement::CRemoveSearchCmd*>(command)) {
                names.push_back("remove");
            } else if (dynamic_cast<CCommitSearchSelectionCmd*>(command)) {
                names.push_back("commit selection");
            } else if (dynamic_cast<CSetSelectedResultIdCmd*>(command)) {
                names.push_back("selected");
            } else if (auto* search = dynamic_cast<FakeSearch*>(command)) {
                names.push_back(search->Describe());
            } else if (auto* probed = dynamic_cast<testsupport::ProbeCommand*>(command)) {
                names.push_back(probed->Name());
            } else {
                names.push_back("other");
            }
        }
        return names;
    }
    // Takes the waiting commands off the queue without running them.
    static void Forget() {
        for (CGUICommand* command : Handler().GetCommands(CGUICommandHandler::Queue::Waiting)) {
            if (dynamic_cast<FakeSearch*>(command) || dynamic_cast<testsupport::ProbeCommand*>(command)) continue;
            Handler().RemoveCommand(command);
        }
        Handler().Process();
    }

    static void AddEntries(CNavComplexList& list, int count, int32_t firstId = 1) {
        for (int i = 0; i < count; ++i) {
            const std::string name = "E" + std::to_string(i);
            list.AddEntry(CGUIString(name.c_str()), CGUIString("second"), CGUIString("third"), 0, firstId + i);
        }
    }
    static std::string LineText(const CNavComplexList& list, int32_t index) {
        CNavSearchInputField* line = list.GetHeader()->GetTextLine(index);
        return line && line->GetText() ? line->GetText()->GetTextString().GetUtf8() : "";
    }
    static void Type(CNavComplexList& list, int32_t character) {
        CGUIEvent event(CGUIEvent::kKeyPressed, character, CGUIEvent::kCharacter);
        static_cast<void>(list.DoUserEvent(&event));
    }
    static bool Key(CNavComplexList& list, int32_t keyClass) {
        CGUIEvent event(CGUIEvent::kKeyPressed, 0, keyClass);
        return list.DoUserEvent(&event);
    }
    // Gives the control the focus and starts an edit.
    static void StartEdit(CNavComplexList& list) {
        Events().SetFocussedObject(list.GetHeader()->GetTextLine(1));
        list.FocusGained();
    }
    // The control itself focused, as after a tap on it.
    static void FocusControl(CNavComplexList& list) {
        Events().SetFocussedObject(&list);
        if (!list.IsEditing()) list.FocusGained();
    }
};

}  // namespace complexlist
