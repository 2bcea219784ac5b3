/*
 * Feeds events straight into two key-handling behaviours and checks their answers, side effects
 * and logged errors. One behaviour passes an event on to the behaviour of another object, found by
 * its ID; the other turns direction keys into commands. The fixture supplies both kinds of target:
 * object 10 has a logging behaviour with a scripted answer, object 20 has none. What reaches the
 * target lands in a shared reaction log, while failures land in the error capture of the base
 * fixture. The last test swaps in a scripted stream reader and has to put the binary one back.
 */
#include <gtest/gtest.h>

#include <functional>

#include "app/shell/CNavHotkeysIndirectBehaviour.h"
#include "app/shell/CNavSelectorDescriptionBehaviour.h"
#include "tests/app/shell/ShellFixture.h"
#include "tests/support/gui/framework/CommandProbe.h"
#include "tests/support/gui/framework/InputKit.h"
#include "tests/support/gui/framework/ScriptedStreamReader.h"

namespace {

using testsupport::ScriptedStreamReader;

class BehavioursTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        hotkeyOwner = new CGUICompositeObject(0, 0, Px(10), Px(10), root.get(), 10);
        hotkeys = new testsupport::LoggingBehaviour(reactions, "hotkeys", hotkeyOwner);
        hotkeys->script.logUserEvents = true;
        plain = new CGUIObject(0, 0, Px(10), Px(10), root.get(), 20);
    }
    // An object with an indirect behaviour towards target.
    CGUIObject* Indirect(int32_t id, int32_t target) {
        // The object hangs below root, which is how a behaviour aimed at its ID can find it;
        // nothing here deletes it.
        auto* object = new CGUIObject(0, 0, Px(10), Px(10), root.get(), id);
        object->SetBehaviour(new CNavHotkeysIndirectBehaviour(target));
        return object;
    }
    // Bypasses focus and dispatch, so the result is the behaviour's own answer. The event dies
    // when this returns, and the object must already have a behaviour.
    static bool Offer(CGUIObject* object, std::unique_ptr<CGUIEvent> event) {
        return object->GetBehaviour()->DoUserEvent(event.get());
    }

    testsupport::ReactionLog reactions;
    CGUICompositeObject* hotkeyOwner = nullptr;
    testsupport::LoggingBehaviour* hotkeys = nullptr;
    CGUIObject* plain = nullptr;
};

TEST_F(BehavioursTest, IndirectBehaviourAnswersWhatTheTargetsBehaviourAnswers) {
    CGUIObject* source = Indirect(30, 10);
    // Both answers are tried, so a behaviour that returned a constant would fail one round.
    for (bool answer : {true, false}) {
        hotkeys->script.answerUserEvent = answer;
        EXPECT_EQ(Offer(source, testsupport::KeyEvent(CGUIEvent::kLeft)), answer);
    }
    // The script still answers false from the last round, so only the log proves that this event
    // was forwarded. The logged number is the event type: 2 for the two key events, 0 for this
    // one.
    EXPECT_FALSE(Offer(source, std::make_unique<CGUIEvent>(0, 'a', 0)));
    EXPECT_EQ(reactions, (testsupport::ReactionLog{"hotkeys UserEvent 2", "hotkeys UserEvent 2", "hotkeys UserEvent 0"}));
    EXPECT_TRUE(errors.Errors().empty());
}

TEST_F(BehavioursTest, BothBehavioursIgnorePointerEvents) {
    CGUIObject* source = Indirect(30, 10);
    int32_t created = 0;
    upper::navSelectorDescriptionCmd.Fill([&]() -> CGUICommand* {
        ++created;
        return nullptr;
    });
    CNavSelectorDescriptionBehaviour selector;
    // With true scripted, a pointer event that slipped through to the target would change the
    // answer as well as the log.
    hotkeys->script.answerUserEvent = true;
    for (int32_t type : {CGUIEvent::kPointerMoved, CGUIEvent::kPointerReleased, CGUIEvent::kPointerPressed}) {
        CGUIEvent event(type, 1, CGUIEvent::kLeft);
        EXPECT_FALSE(source->GetBehaviour()->DoUserEvent(&event));
        EXPECT_FALSE(selector.DoUserEvent(&event));
    }
    EXPECT_TRUE(reactions.empty());
    EXPECT_EQ(created, 0);
}

TEST_F(BehavioursTest, IndirectFailuresAreLoggedAndAnswerFalse) {
    const std::string caught = "CNavHotkeysIndirectBehaviour::DoUserEvent: An Exception is caught.\n";
    // Object 20 exists but has no behaviour, and no object has ID 99. Either way two entries are
    // expected: the specific cause first, then the note that the exception was caught inside
    // DoUserEvent.
    const struct {
        int32_t target;
        std::vector<std::string> logged;
    } cases[] = {
        {20,
         {"CNavHotkeysIndirectBehaviour::DoUserEvent: The hotkey behaviour of the composite object with ID 20 does not "
          "exist.\n",
          caught}},
        {99, {"CGeneralHelper::GetAndCheckObjectByID: The pointer of the object with ID 99 is NULL.\n", caught}},
    };
    for (const auto& c : cases) {
        errors.Clear();
        // The source IDs become 50 and 129, clear of the fixture's 10 and 20 and of each other.
        CGUIObject* source = Indirect(30 + c.target, c.target);
        EXPECT_FALSE(Offer(source, testsupport::KeyEvent(CGUIEvent::kUp)));
        EXPECT_EQ(errors.Errors(), c.logged);
    }
}

TEST_F(BehavioursTest, ACycleOfIndirectBehavioursEndsWithOneError) {
    CGUIObject* a = Indirect(30, 31);
    Indirect(31, 30);
    EXPECT_FALSE(Offer(a, testsupport::KeyEvent(CGUIEvent::kDown)));
    // One entry in total: the levels that unwind afterwards add no messages of their own.
    ASSERT_EQ(errors.Errors().size(), 1u);
    EXPECT_EQ(errors.Last(),
              "CNavHotkeysIndirectBehaviour::DoUserEvent: Indirect behaviours nest deeper than 8 at the object with ID "
              "31.\n");
    // A chain just within the depth still reaches the hotkeys.
    CGUIObject* head = Indirect(40, 10);
    // Objects 41 to 47 each target the one before, and 40 targets the hotkeys. An event offered to
    // 47 therefore passes eight indirect behaviours, the deepest nesting still allowed.
    for (int32_t id = 41; id < 48; ++id) head = Indirect(id, id - 1);
    hotkeys->script.answerUserEvent = true;
    EXPECT_TRUE(Offer(head, testsupport::KeyEvent(CGUIEvent::kDown)));
}

TEST_F(BehavioursTest, SelectorRunsOneCommandPerDirectionKeyAndNeverConsumes) {
    testsupport::CommandProbe probe;
    int32_t made = 0;
    // Numbering the commands lets the end of the test check each one separately.
    upper::navSelectorDescriptionCmd.Fill([&] { return probe.Make("describe " + std::to_string(++made)); });
    CNavSelectorDescriptionBehaviour selector;
    const struct {
        int32_t key;
        int32_t commands;
    } cases[] = {{CGUIEvent::kEnter, 0}, {CGUIEvent::kEscape, 0}, {CGUIEvent::kDown, 1},
                 {CGUIEvent::kUp, 1},    {CGUIEvent::kLeft, 1},   {CGUIEvent::kRight, 1}};
    for (const auto& c : cases) {
        const int32_t before = made;
        // The answer is false even when a command was made, so the key stays available to other
        // handlers.
        EXPECT_FALSE(selector.DoUserEvent(testsupport::KeyEvent(c.key).get()));
        EXPECT_EQ(made - before, c.commands) << c.key;
    }
    // After these two passes each of the four commands, one per direction key, has run exactly
    // once and been deleted by the handler, not by the test.
    CGUICommandHandler::GetInstance()->Process();
    CGUICommandHandler::GetInstance()->Process();
    for (int32_t i = 1; i <= 4; ++i) {
        EXPECT_EQ(probe.Runs("describe " + std::to_string(i)), 1);
        EXPECT_TRUE(probe.Deleted("describe " + std::to_string(i)));
    }
}

TEST_F(BehavioursTest, SelectorWithoutCreatorLogsAndCreatesNothing) {
    CNavSelectorDescriptionBehaviour selector;
    // An unfilled creator slot is reported by class name and does not throw.
    EXPECT_FALSE(selector.DoUserEvent(testsupport::KeyEvent(CGUIEvent::kLeft).get()));
    EXPECT_EQ(errors.Errors(), std::vector<std::string>{"UpperClasses: no creator for CNavSelectorDescriptionCmd.\n"});
}

TEST_F(BehavioursTest, StreamVersions) {
    ASSERT_TRUE(ScriptedStreamReader::CreateInstance());
    ScriptedStreamReader& reader = *ScriptedStreamReader::GetScripted();
    const std::string blanks(13, ' ');
    // A script lists the values in reading order: the version first, then, for the indirect
    // behaviour, the target ID. Versions 0 and 1 are accepted and 2 is refused; an empty message
    // means that nothing was thrown.
    const struct {
        const char* name;
        std::function<void()> read;
        std::vector<ScriptedStreamReader::Value> script;
        std::string message;
    } cases[] = {
        {"indirect 0", [] { CNavHotkeysIndirectBehaviour().ReadFromStream(); }, {0, 12}, ""},
        {"indirect 1", [] { CNavHotkeysIndirectBehaviour().ReadFromStream(); }, {1, 12}, ""},
        {"indirect 2", [] { CNavHotkeysIndirectBehaviour().ReadFromStream(); }, {2, 12},
         "CNavHotkeysIndirectBehaviour::ReadFromStream:" + blanks +
             "Incompatible class version! Current version is 1, read version is 2.\n"},
        {"selector 0", [] { CNavSelectorDescriptionBehaviour().ReadFromStream(); }, {0}, ""},
        {"selector 2", [] { CNavSelectorDescriptionBehaviour().ReadFromStream(); }, {2},
         "CNavSelectorDescriptionBehaviour::ReadFromStream:" + blanks +
             "Incompatible class version! Current version is 1, read version is 2.\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        reader.SetScript(c.script);
        EXPECT_EQ(ThrownText(c.read), c.message);
    }
    reader.SetScript({1, 77});
    CNavHotkeysIndirectBehaviour behaviour;
    behaviour.ReadFromStream();
    EXPECT_EQ(behaviour.GetTargetID(), 77);
    // The current reader is global state, so the binary one is made current again for whatever
    // runs next.
    ScriptedStreamReader::DeleteInstance();
    CGUIBinaryStreamReader::SetAsCurrent();
}

}  // namespace
