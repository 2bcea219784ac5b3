/*
 * Reads tables of keys and object IDs from binary streams into a hotkeys behaviour and checks
 * which object is clicked when a key arrives. The fixture nests two composites, with object 10
 * (OK) in the inner and 11 (Back) in the outer one, and attaches the behaviour to the outer. Most
 * tests call Read first and then pass events straight to the behaviour; one sends a key through
 * the regular input path, and the last one has the factory build the behaviour. Clicks show up in
 * the shared reaction log, failures in the error list.
 */
#include "gui/framework/behaviours/CGUIHotkeysBehaviour.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/errors/CGUIException.h"
#include "foundation/errors/CGUIStreamingException.h"
#include "gui/framework/CGUIEvent.h"
#include "gui/framework/behaviours/CGUIAnchorLayouter.h"
#include "tests/gui/framework/GuiFilesFixture.h"
#include "tests/gui/framework/InputFixture.h"

namespace {

using testsupport::GuiStreamFormat;
using testsupport::GuiStreamWriter;
using testsupport::ReactionLog;

// One table entry, with its fields in the order they have in the stream. A forced entry clicks its
// object even when that is grayed out, disabled or invisible.
struct HotkeyDef {
    int32_t key;
    int32_t objectId;
    bool forced;
};

// The count is passed separately from the entries, so that a test can write a stream that promises
// more than it holds.
GuiStreamWriter HotkeyStream(int32_t version, int32_t count, const std::vector<HotkeyDef>& entries) {
    GuiStreamWriter w(GuiStreamFormat::Binary);
    w.Int(version).Int(count);
    for (const HotkeyDef& e : entries) w.Int(e.key).Int(e.objectId).Bool(e.forced);
    return w;
}

// Sets a flag when deleted; the flag outlives the test body, since the root deletes what
// its objects still hold at tear-down.
class WatchedBehaviour : public CGUIAttachedBehaviour {
public:
    WatchedBehaviour(CGUIObject* owner, std::shared_ptr<bool> deleted)
        : CGUIAttachedBehaviour(owner), deleted_(std::move(deleted)) {}
    ~WatchedBehaviour() override { *deleted_ = true; }

private:
    std::shared_ptr<bool> deleted_;
};

class HotkeysTest : public InputTest {
protected:
    void SetUp() override {
        InputTest::SetUp();
        dialog = AddComposite("D", 0, 0, 200, 200, 1);
        inner = AddComposite("I", 0, 0, 100, 100, 2, dialog);
        ok = Add("OK", 0, 0, 10, 10, 10, inner);
        back = Add("Back", 20, 0, 10, 10, 11, dialog);
        // The constructor attaches the behaviour to the dialog, which owns it from then on; the
        // fixture's pointer is only for access and must not be deleted.
        hotkeys = new CGUIHotkeysBehaviour(dialog);
        UseReader(GuiStreamFormat::Binary);
    }
    void TearDown() override {
        CGUIBinaryStreamReader::DeleteInstance();
        InputTest::TearDown();
    }
    // Reads the stream into the behaviour.
    void Read(const GuiStreamWriter& writer) {
        BytesStream stream(writer.Bytes());
        CGUIStreamReader& reader = *CGUIStreamReader::GetInstance();
        reader.SetStream(&stream.file);
        // The stream lives only in this function, so the reader has to let go of it on both ways
        // out. The exception is passed on because tests check its type.
        try {
            hotkeys->ReadFromStream();
        } catch (...) {
            reader.ReleaseStream();
            throw;
        }
        reader.ReleaseStream();
    }
    bool Key(int32_t key) {
        // The event goes to the behaviour directly, without focus or handler taking part.
        auto event = testsupport::CharacterEvent(key);
        return hotkeys->DoUserEvent(event.get());
    }

    testsupport::LoggingComposite* dialog = nullptr;
    testsupport::LoggingComposite* inner = nullptr;
    testsupport::LoggingObject* ok = nullptr;
    testsupport::LoggingObject* back = nullptr;
    CGUIHotkeysBehaviour* hotkeys = nullptr;
};

TEST_F(HotkeysTest, BehaviourBuiltWithAnOwnerReplacesTheOwnersBehaviour) {
    auto firstDeleted = std::make_shared<bool>(false);
    auto secondDeleted = std::make_shared<bool>(false);
    auto* first = new WatchedBehaviour(back, firstDeleted);
    EXPECT_EQ(back->GetBehaviour(), first);
    // Building the second behaviour deletes the first one, so the pointer to the first is dead
    // from here on.
    auto* second = new WatchedBehaviour(back, secondDeleted);
    EXPECT_TRUE(*firstDeleted);
    EXPECT_EQ(back->GetBehaviour(), second);
    EXPECT_EQ(second->GetOwner(), back);
    // SetOwner only stores: the object keeps its behaviour.
    second->SetOwner(ok);
    EXPECT_EQ(second->GetOwner(), ok);
    EXPECT_EQ(back->GetBehaviour(), second);
    EXPECT_EQ(ok->GetBehaviour(), nullptr);
    // Back still holds the behaviour although its owner now reads OK, and Back will delete it.
    EXPECT_FALSE(*secondDeleted);
}

TEST_F(HotkeysTest, AttachedBehaviourHandlesNothing) {
    CGUIAttachedBehaviour plain;
    EXPECT_EQ(plain.GetOwner(), nullptr);
    auto event = testsupport::KeyEvent(CGUIEvent::kEnter);
    EXPECT_FALSE(plain.DoUserEvent(event.get()));
    EXPECT_FALSE(plain.DoClick(-1, -1));
    EXPECT_FALSE(plain.DoLongClick(0, 0));
}

TEST_F(HotkeysTest, EntriesAppendInStreamOrder) {
    Read(HotkeyStream(1, 2, {{'a', 10, false}, {'b', 11, true}}));
    // A second read adds to the table instead of replacing it, and version 0 is accepted as well
    // as 1. The key 'a' may appear twice, and ID 12 matches no object in the fixture, which does
    // no harm until the key is pressed.
    Read(HotkeyStream(0, 1, {{'a', 12, false}}));
    const auto& entries = hotkeys->GetEntries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].key, 'a');
    EXPECT_EQ(entries[1].objectId, 11);
    EXPECT_TRUE(entries[1].forced);
    EXPECT_EQ(entries[2].objectId, 12);
}

TEST_F(HotkeysTest, KeyClicksItsControlWithoutAPointer) {
    Read(HotkeyStream(1, 2, {{'a', 10, false}, {13, 11, false}}));
    // The click position -1,-1 in the log stands for a click without a pointer.
    EXPECT_TRUE(Key('a'));  // found inside the nested composite
    auto enter = testsupport::KeyEvent(CGUIEvent::kEnter);
    EXPECT_FALSE(hotkeys->DoUserEvent(enter.get()));  // its key value is 0
    EXPECT_EQ(log, (ReactionLog{"OK Click -1,-1"}));
    // Type 0 counts as a key press; other types do not.
    CGUIEvent typeZero(0, 13, 0);
    EXPECT_TRUE(hotkeys->DoUserEvent(&typeZero));
    // The value 13 has an entry, but this is a pointer event, so its first value must not be taken
    // for a key.
    CGUIEvent press(CGUIEvent::kPointerPressed, 13, 0);
    EXPECT_FALSE(hotkeys->DoUserEvent(&press));
    EXPECT_EQ(log, (ReactionLog{"OK Click -1,-1", "Back Click -1,-1"}));
    EXPECT_TRUE(errors.Errors().empty());
}

TEST_F(HotkeysTest, KeyWithoutAnEntryLeavesTheOwnerAlone) {
    Read(HotkeyStream(1, 1, {{'a', 10, false}}));
    hotkeys->SetOwner(nullptr);  // looking at it would fail
    // The table is searched before the owner is touched, so a key without an entry is turned down
    // quietly even with no owner.
    EXPECT_FALSE(Key('z'));
    EXPECT_TRUE(errors.Errors().empty());
    EXPECT_TRUE(log.empty());
}

TEST_F(HotkeysTest, UnavailableControlGivesWayToALaterEntryUnlessForced) {
    Read(HotkeyStream(1, 4, {{'a', 10, false}, {'a', 11, false}, {'d', 10, true}, {'i', 11, true}}));
    ok->SetGrayedOut(true);
    // OK is grayed out, so the first entry for 'a' is passed over and the second one clicks Back.
    EXPECT_TRUE(Key('a'));
    EXPECT_EQ(log, (ReactionLog{"Back Click -1,-1"}));
    back->SetGrayedOut(true);
    EXPECT_FALSE(Key('a'));  // neither available
    log.clear();
    ok->SetGrayedOut(false);
    ok->SetDisabled(true);
    back->SetInvisible(true);
    // Key 'd' is forced and clicks the disabled OK; key 'i' does the same for Back, which is both
    // grayed out and invisible by now.
    EXPECT_TRUE(Key('d'));
    EXPECT_TRUE(Key('i'));
    EXPECT_EQ(log, (ReactionLog{"OK Click -1,-1", "Back Click -1,-1"}));
}

TEST_F(HotkeysTest, LookupFailuresAreLoggedAndTheKeyIsNotHandled) {
    Read(HotkeyStream(1, 2, {{13, 77, false}, {'p', 10, false}}));
    // The lookup throws, and DoUserEvent catches it, adds its own line to the log and answers
    // false, so a wrong table entry cannot break event handling.
    EXPECT_FALSE(Key(13));
    EXPECT_EQ(errors.Errors(),
              (std::vector<std::string>{"CGUIHotkeysBehaviour::HandleHotKeyContent: The mapped object with ID 77 for "
                                        "the key content 13 does not exist in the associated object.\n",
                                        "CGUIHotkeysBehaviour::DoUserEvent: An Exception is caught.\n"}));
    errors.Clear();
    hotkeys->SetOwner(ok);  // a plain object
    EXPECT_FALSE(Key('p'));
    EXPECT_EQ(errors.Errors().front(),
              "CGUIHotkeysBehaviour::HandleHotKeyContent: The associated object is not a composite object.\n");
    errors.Clear();
    hotkeys->SetOwner(nullptr);
    // Called directly, HandleHotKeyContent lets its exception out; only DoUserEvent holds it back.
    EXPECT_THROW(hotkeys->HandleHotKeyContent('p'), CGUIException);
    EXPECT_EQ(errors.Last(), "CGUIHotkeysBehaviour::HandleHotKeyContent: The associated object does not exist.\n");
    EXPECT_TRUE(log.empty());
}

TEST_F(HotkeysTest, DialogBehaviourTurnsAFocusedKeyIntoAClick) {
    Read(HotkeyStream(1, 1, {{'x', 11, false}}));
    ok->SetFocussable(true);
    ASSERT_TRUE(ok->RequestFocus());
    // Drops what taking the focus has logged, so that only the effect of the key is compared.
    log.clear();
    // The key is sent to the focused OK, which has no use for it, and the behaviour of the dialog
    // around it turns it into a click on Back.
    Send(testsupport::CharacterEvent('x'));
    EXPECT_EQ(log, (ReactionLog{"Back Click -1,-1"}));
}

TEST_F(HotkeysTest, BadStreams) {
    // The version is checked before the count, so a newer stream is refused even when it has no
    // entries.
    EXPECT_THROW(Read(HotkeyStream(2, 0, {})), CGUIException);
    EXPECT_EQ(errors.Last(),
              "CGUIHotkeysBehaviour::ReadFromStream:             Incompatible class version! Current version is 1, "
              "read version is 2.\n");
    // A count beyond the stream ends at the stream's end.
    EXPECT_THROW(Read(HotkeyStream(1, 0x7FFFFFFF, {{'a', 10, false}})), CGUIStreamingException);
}

// The factory makes the framework's behaviour and layouter for ID -1 from a dialog stream.
TEST_F(HotkeysTest, FactoryMakesTheHotkeysBehaviourAndTheAnchorLayouter) {
    // The stream is written by hand, so the values must follow the order in which the factory
    // reads them: the control's own attributes, then its behaviour, then its layouter.
    GuiStreamWriter w(GuiStreamFormat::Binary);
    w.Int(CGUIFactory::kObjectId).Int(1).Float(1).Float(2).Float(3).Float(4).Int(5);
    w.Bool(true).Bool(false).Bool(false).Bool(false).Bool(false);
    // After the ID -1 come version 1, a count of 1 and the single entry: key 'q', object 10,
    // forced. No object 10 exists here, since entries are not looked up while loading.
    w.Int(-1).Int(1).Int(1).Int('q').Int(10).Bool(true);  // behaviour
    w.Int(-1).Bool(true).Bool(false).Bool(false).Bool(true);  // layouter
    BytesStream stream(w.Bytes());
    CGUIStreamReader::GetInstance()->SetStream(&stream.file);
    std::unique_ptr<CGUIObject> object(CGUIFactory::GetInstance()->LoadDialogFromStream());
    // Released before the first assertion, which may leave the test early while the stream is a
    // local of this function.
    CGUIStreamReader::GetInstance()->ReleaseStream();
    ASSERT_NE(object, nullptr);
    auto* behaviour = dynamic_cast<CGUIHotkeysBehaviour*>(object->GetBehaviour());
    ASSERT_NE(behaviour, nullptr);
    EXPECT_EQ(behaviour->GetOwner(), object.get());
    ASSERT_EQ(behaviour->GetEntries().size(), 1u);
    EXPECT_EQ(behaviour->GetEntries()[0].key, 'q');
    auto* layouter = dynamic_cast<CGUIAnchorLayouter*>(object->GetLayouter());
    ASSERT_NE(layouter, nullptr);
    // The first and the fourth flag are set in the stream, and together they give the right and
    // top anchors.
    EXPECT_EQ(layouter->GetAnchors(), CGUIAnchorLayouter::kRight | CGUIAnchorLayouter::kTop);
}

}  // namespace
