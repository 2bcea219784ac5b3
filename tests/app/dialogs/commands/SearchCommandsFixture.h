#pragma once
// What the search dialog and wizard command tests share: the search dialog fixture (lists
// read from their stream, the list box and wizard list slots stubbed by describing
// commands) and the info popup's cyclic header with its arrows and page view on request.
#include <memory>
#include <string>
#include <vector>

#include "app/controls/animated/CNavHorizontalCyclicControl.h"
#include "app/controls/dialogs/CZorvatTargetInputDialog.h"
#include "app/dialogs/fillers/CSearchDialogFillerCmd.h"
#include "app/formatters/input/PoiListCommands.h"
#include "app/search/CurrentSearchCommands.h"
#include "app/search/ISearchRequest.h"
#include "app/search/SearchManager.h"
#include "app/shell/states/CDialogStateStack.h"
#include "gui/framework/CGUIButton.h"
#include "gui/framework/CGUIFactory.h"
#include "gui/framework/CGUIStreamReader.h"
#include "tests/app/dialogs/fillers/SearchDialogFixture.h"
#include "tests/support/writers/AnimatedControlWriter.h"
#include "tests/support/writers/GuiControlWriter.h"

namespace searchcommands {

using Strings = std::vector<std::string>;

// A device dialog's filler that records its runs and refills.
class RecordingDialogFiller : public CSearchDialogFillerCmd {
public:
    RecordingDialogFiller(int32_t targetId, CFormatter* formatter, const SearchDialogFillerIds& ids, Strings& log)
        : CSearchDialogFillerCmd(targetId, std::unique_ptr<CFormatter>(formatter), ids), log_(log) {}
    void Do() override { log_.push_back("fill"); }
    void ShowStep(const int32_t& dialogId, bool forced) override {
        log_.push_back("refill " + std::to_string(dialogId) + (forced ? " forced" : ""));
    }

private:
    Strings& log_;
};

// A current search of the manager that only reports its kind.
class KindRequest final : public ISearchRequest {
public:
    explicit KindRequest(int kind) : kind_(kind) {}
    bool AddFiller(CBaseFillerCmd*) override { return true; }
    bool HasFiller(CBaseFillerCmd*) override { return false; }
    bool RemoveFiller(CBaseFillerCmd*) override { return true; }
    bool RemoveAllFillers() override { return true; }
    int GetRequestKind() override { return kind_; }
    void Detach() override {}
    bool Start() override { return true; }
    bool Pause() override { return true; }
    bool Resume() override { return true; }
    bool Stop() override { return true; }
    bool IsRunning() override { return false; }
    int GetResultCount() override { return 0; }
    int GetId() override { return 0; }

private:
    int kind_;
};

// A list box as the requester slot saw it.
struct ListBoxSeen {
    std::wstring title;
    int32_t titleTextId = 0;
    std::wstring text;
    std::string formatter;
    int requestKind = -1;
    // The callback's new-search flag (-1: another callback).
    int32_t newSearch = -1;
    bool flag = false;
};

class SearchCommandsTest : public searchfill::SearchDialogFillerTest {
protected:
    using Strings = searchcommands::Strings;

    void SetUp() override {
        SearchDialogFillerTest::SetUp();
        SearchManager::ResetForTesting();
        CDialogStateStack::ReleaseInstance();
        upper::listBoxRequester.Fill([this](const upper::ListBoxRequest& request) -> CGUICommand* {
            ListBoxSeen seen;
            seen.title = request.title;
            seen.titleTextId = request.titleTextId;
            seen.text = request.text;
            seen.formatter = request.formatter ? Demangled(typeid(*request.formatter).name()) : "<none>";
            seen.requestKind = request.request ? request.request->GetRequestKind() : -1;
            if (auto* callback = dynamic_cast<CPoiListResultCmd*>(request.callback)) {
                seen.newSearch = callback->GetCloseOnCancel();
            }
            seen.flag = request.flag;
            seenBoxes.push_back(seen);
            delete request.formatter;
            return new searchfill::Made("list box");
        });
    }
    void TearDown() override {
        SearchDialogFillerTest::TearDown();
        SearchManager::ResetForTesting();
        // The next suite starts with a fresh stack (current type -1).
        CDialogStateStack::ReleaseInstance();
    }
    // The manager's current search reports the kind.
    static void CurrentSearchOfKind(int kind) {
        SearchManager::GetInstance()->StartNewSearch(SearchRequestPtr(new KindRequest(kind)));
    }
    static std::string Demangled(const char* name) {
        std::string text = name;
        while (!text.empty() && text[0] >= '0' && text[0] <= '9') text.erase(0, 1);
        return text;
    }

    // A device search dialog with the ID and a recording filler, which has run once.
    CZorvatSearchDialogBase* SearchDialog(int32_t id, int32_t step) {
        DeviceSearchFillerSlot& slot = ControlCommandMaker::zorvatSearchDialogFillerCmd;
        DeviceSearchFillerSlot kept = slot;
        slot.Fill([this](int32_t targetId, CFormatter* formatter, const SearchDialogFillerIds& ids, int32_t) {
            if (nextDialogFormatter) {
                delete formatter;
                formatter = nextDialogFormatter.release();
            }
            return new RecordingDialogFiller(targetId, formatter, ids, fillerLog);
        });
        auto* dialog = new CZorvatTargetInputDialog(0, 0, Px(480), Px(272), root.get(), id);
        slot = kept;
        dialog->SetDisabled(false);
        dialog->SetSearchState(step);
        Handler().Process();
        fillerLog.clear();
        return dialog;
    }
    // The dialog's filler waits on the command handler.
    static bool FillerWaits(const CZorvatSearchDialogBase& dialog) {
        for (CGUICommand* command : Handler().GetCommands(CGUICommandHandler::Queue::Waiting)) {
            if (command == dialog.GetFillerCommand()) return true;
        }
        return false;
    }
    // A three-line list in the dialog.
    CNavComplexList* List3(CGUICompositeObject& parent, int32_t id) {
        complexlist::ListShape shape;
        shape.lineCount = 3;
        return List(parent, id, shape);
    }
    // The command element read through the device edition's factories (which know every id).
    CGUICommand* Stream(const testsupport::GuiCommandElementDesc& element) {
        RemoveFactories();
        InstallFactories(FactoryEdition::Device);
        testsupport::GuiStreamWriter out(testsupport::GuiStreamFormat::Binary);
        testsupport::WriteGuiCommandElement(out, element);
        EXPECT_EQ(out.Error(), "");
        BytesStream stream(out.Bytes());
        UseReader(testsupport::GuiStreamFormat::Binary).SetStream(&stream.file);
        CGUICommand* command = nullptr;
        try {
            command = CGUIFactory::LoadCommandFromStream();
        } catch (...) {
            CGUIStreamReader::GetInstance()->ReleaseStream();
            throw;
        }
        CGUIStreamReader::GetInstance()->ReleaseStream();
        return command;
    }
    // A fresh screen and command handler, for the next row of a table.
    void Restart() {
        TearDown();
        SetUp();
    }
    // The control 338 with `entries` entries, its arrows 383 and 384 in its paging layout, in
    // a popup with the page view 339 unless `withPageView` is false.
    CNavHorizontalCyclicControl* Cyclic(int entries, bool withPageView = true) {
        CGUICompositeObject* popup = Dialog(304);
        testsupport::NavHorizontalCyclicDesc desc;
        desc.composite = testsupport::GuiComposite(0, 0, 200, 32, 338, {Layout(10, false), Layout(20, true)});
        std::unique_ptr<CNavHorizontalCyclicControl> control =
            LoadAs<CNavHorizontalCyclicControl>(desc, &testsupport::WriteNavHorizontalCyclicElement);
        if (!control) return nullptr;
        CNavHorizontalCyclicControl* raw = control.release();
        popup->AddObject(raw);
        if (withPageView) Button(*popup, 339);
        for (int i = 1; i <= entries; ++i) {
            raw->AddEntry(CGUIString("entry"), CGUIString("detail"), i, 0, i == 1, false);
        }
        return raw;
    }
    // Queued since the last Mark, with the resume command named.
    Strings QueuedWithResume() const {
        Strings names = Queued();
        for (CGUICommand* command : Handler().GetCommands(CGUICommandHandler::Queue::Waiting)) {
            if (dynamic_cast<NavigationManagement::CResumeCurSearchCmd*>(command)) names.push_back("resume search");
        }
        return names;
    }

    Strings fillerLog;
    // The formatter of the next SearchDialog's filler in place of the dialog's own.
    std::unique_ptr<CFormatter> nextDialogFormatter;
    std::vector<ListBoxSeen> seenBoxes;

private:
    static testsupport::GuiObjectDesc Layout(int32_t id, bool withArrows) {
        testsupport::GuiImageDesc icon;
        icon.object = testsupport::GuiPlain(4, 2, 30, 30, id + 1);
        std::vector<testsupport::GuiObjectDesc> parts = {
            testsupport::GuiControlChild(icon, &testsupport::WriteGuiImageElement)};
        for (int32_t line = 0; line < 2; ++line) {
            testsupport::GuiTextFieldDesc field;
            field.object = testsupport::GuiPlain(40, 16 * line, 100, 16, id + 2 + line);
            field.label = testsupport::GuiTextDesc{};
            field.label->singleLine = true;
            parts.push_back(testsupport::GuiControlChild(field, &testsupport::WriteGuiTextFieldElement));
        }
        for (int32_t arrow : {383, 384}) {
            if (!withArrows) break;
            testsupport::GuiButtonDesc button;
            button.object = testsupport::GuiPlain(arrow == 383 ? 0 : 180, 0, 20, 30, arrow);
            parts.push_back(testsupport::GuiControlChild(button, &testsupport::WriteGuiButtonElement));
        }
        return testsupport::GuiComposite(0, 0, 200, 32, id, std::move(parts));
    }
};

}  // namespace searchcommands
