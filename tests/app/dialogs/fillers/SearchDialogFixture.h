#pragma once
// What the search dialog filler tests share: complex lists read from their stream into
// dialogs built in code, this library's slots filled, the step, list selection, category
// and list box slots stubbed by commands that describe themselves, and the commands by
// kind (the switches with their dialogs and trigger).
#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "app/controls/ControlCommandMaker.h"
#include "app/dialogs/DialogRegistration.h"
#include "app/dialogs/UpperClasses.h"
#include "app/dialogs/navigation/ZorvatSwitchDialogCommand.h"
#include "app/formatters/input/SearchDialogData.h"
#include "app/shell/CEnableInputCmd.h"
#include "app/shell/CFormatter.h"
#include "app/shell/UpperClasses.h"
#include "gui/framework/CGUIEventHandler.h"
#include "tests/app/controls/lists/ComplexListFixture.h"
#include "tests/support/ScriptedFormatter.h"

namespace searchfill {

using Strings = std::vector<std::string>;
using DialogFormatter = testsupport::ScriptedFormatter<SearchDialogData>;

// What a stubbed slot made; the names of the deleted ones are kept.
class Made : public CGUICommand {
public:
    Made(std::string what, CGUICommand* followUp = nullptr) : description(std::move(what)), followUp(followUp) {}
    ~Made() override { Deleted().push_back(description); }
    void Do() override {}
    static Strings& Deleted() {
        static Strings deleted;
        return deleted;
    }

    std::string description;
    CGUICommand* followUp;
};

inline std::string Ids(std::initializer_list<int32_t> ids) {
    std::string text;
    for (int32_t id : ids) text += " " + std::to_string(id);
    return text;
}

inline std::string Describe(CGUICommand* command) {
    if (command == nullptr) return "<none>";
    if (auto* made = dynamic_cast<Made*>(command)) {
        return made->followUp ? made->description + " -> " + Describe(made->followUp) : made->description;
    }
    if (auto* nav = dynamic_cast<CNavSwitchDialogCommand*>(command)) {
        const std::string kind = typeid(*nav) == typeid(ZorvatSwitchDialogCommand) ? "zorvat " : "nav ";
        return kind + std::to_string(nav->GetFromDialogId()) + ">" + std::to_string(nav->GetTargetDialogId()) + " " +
               std::to_string(nav->GetTriggerObjectId()) + (nav->GetCheckFlag() ? "" : " unchecked");
    }
    if (dynamic_cast<CEnableInputCmd*>(command)) return "enable input";
    return "other";
}

// A list box request as the stub saw it.
struct SeenListBox {
    std::wstring title;
    std::wstring text;
    std::string immediate;
    std::string callback;
    bool subCategoryFormatter = false;
    int requestKind = -1;
    int32_t secondValue = -1;
    bool flag = true;
};

class SearchDialogFillerTest : public complexlist::ComplexListTest {
protected:
    void SetUp() override;
    void TearDown() override {
        UnregisterDialogs();
        upper::zorvatSearchStepCmd.Clear();
        upper::zorvatListSelectionCmd.Clear();
        upper::checkPoiSubCategoriesCmd.Clear();
        upper::poiSubCategorySelectCmd.Clear();
        upper::listBoxRequester.Clear();
        ComplexListTest::TearDown();
        Made::Deleted().clear();
    }

    CGUICompositeObject* Dialog(int32_t id) {
        auto* dialog = new CGUICompositeObject(0, 0, Px(480), Px(272), root.get(), id);
        dialog->SetDisabled(false);
        return dialog;
    }
    // A list of the shape with the ID, with three entries, under the parent.
    CNavComplexList* List(CGUICompositeObject& parent, int32_t id, complexlist::ListShape shape = {}) {
        shape.objectId = id;
        std::unique_ptr<CNavComplexList> list =
            LoadAs<CNavComplexList>(Desc(shape), &testsupport::WriteNavComplexListElement);
        if (!list) return nullptr;
        CNavComplexList* raw = list.release();
        parent.AddObject(raw);
        AddEntries(*raw, 3);
        return raw;
    }
    CGUIButton* Button(CGUICompositeObject& parent, int32_t id, const char* label = "go") {
        return new CGUIButton(Px(300), Px(200), Px(80), Px(30), CGUIString(label), &parent, id, nullptr);
    }
    // The record of a dialog whose lines all keep their entries.
    static SearchDialogData Keeping() {
        SearchDialogData data;
        for (SearchDialogLine& line : data.lines) line.inputActive = true;
        return data;
    }
    static std::unique_ptr<DialogFormatter> Formatter(std::vector<SearchDialogData> records) {
        auto formatter = std::make_unique<DialogFormatter>();
        for (auto& record : records) formatter->Push(std::move(record));
        return formatter;
    }
    // Through the command handler (for fillers that finish themselves).
    static void Run(CGUICommand* filler) {
        static_cast<void>(Handler().AddCommand(filler));
        Handler().Process();
    }
    // Runs the filler at once, so that what it queues stays waiting; the handler keeps it.
    static void RunNow(CGUICommand* filler) { filler->Do(); }
    // The commands queued since the last Mark, of the kinds above (the lists' own search
    // commands left out). Nothing is run: a queued switch would really switch.
    Strings Queued() const {
        Strings names;
        for (CGUICommand* command : Handler().GetCommands(CGUICommandHandler::Queue::Waiting)) {
            if (std::find(marked_.begin(), marked_.end(), command) != marked_.end()) continue;
            if (std::string name = Describe(command); name != "other") names.push_back(name);
        }
        return names;
    }
    void Mark() { marked_ = Handler().GetCommands(CGUICommandHandler::Queue::Waiting); }
    // A device dialog made without its own filler: the tests run theirs.
    template <class Make>
    auto WithoutOwnFiller(Make make) {
        DeviceSearchFillerSlot* slots[] = {&ControlCommandMaker::zorvatSearchDialogFillerCmd,
                                           &ControlCommandMaker::zorvatPoiSearchCityDialogFillerCmd,
                                           &ControlCommandMaker::zorvatPoiSearchNationDialogFillerCmd,
                                           &ControlCommandMaker::zorvatPoiSearchNearbyByNameDialogFillerCmd};
        std::vector<DeviceSearchFillerSlot> kept;
        for (DeviceSearchFillerSlot* slot : slots) {
            kept.push_back(*slot);
            slot->Clear();
        }
        auto* made = make();
        for (size_t i = 0; i < kept.size(); ++i) *slots[i] = kept[i];
        errors.Clear();
        return made;
    }
    // The focused object is the object or one of its children.
    static bool HasFocus(CGUIObject* object) {
        for (CGUIObject* at = Events().GetFocussedObject(); at != nullptr; at = at->GetParent()) {
            if (at == object) return true;
        }
        return false;
    }
    static std::string EntryText(const CNavComplexList& list, int32_t index);
    static int32_t Entries(const CNavComplexList& list);
    static std::string Command(const CGUIButton* button) { return Describe(button ? button->GetCommand() : nullptr); }

    std::vector<SeenListBox> listBoxes;

private:
    std::vector<CGUICommand*> marked_;
};

}  // namespace searchfill
