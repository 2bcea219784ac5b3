/*
 * Tests the command that turns the map element at the centre of the map into the last target.
 * RunWithCentre() puts an element into the fake map core, has the manager look up the centre and
 * then runs the command, so the lookup is done when the command needs it. The shape class of the
 * element decides the kind of the search result in the new target. With no element the earlier
 * last target stays.
 */
#include "app/shell/routing/CUseMapCenterAsTargetCmd.h"

#include "engine/routing/nearby/GeoResult.h"
#include "tests/app/shell/controller/ControllerFixture.h"
#include "tests/app/shell/map/FakeMapCore.h"
#include "tests/support/StubMapElement.h"

namespace {

// A point (shape class 0) or a line with one display name.
class NamedElement final : public testsupport::StubMapElement {
public:
    NamedElement(int shapeClass, std::wstring name) : StubMapElement(77), shapeClass_(shapeClass), name_(std::move(name)) {}
    int GetShapeClass() const override { return shapeClass_; }
    bool GetDisplayNames(std::vector<std::wstring>& out) override {
        // The assignment replaces whatever the caller had in the list, so exactly one name comes
        // back.
        out = {name_};
        return true;
    }

private:
    int shapeClass_;
    std::wstring name_;
};

class CUseMapCenterAsTargetCmdTest : public ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        // The manager over a map view whose centre holds the element.
        manager = nullptr;
        // The order counts: the fixture lets go of its manager, the old instance is reset and the
        // map core is set, and after that GetInstance() is asked for the manager the test works
        // with.
        CMapControlManager::ResetForTesting();
        CMapControlManager::SetCore(mapCore);
        manager = CMapControlManager::GetInstance();
        ASSERT_TRUE(manager->RegisterUpdateCommand(CMapControlManager::kEventCenterElement, probe.Make("centre")));
    }
    void TearDown() override {
        // Neither this manager nor its map core may reach the next test, so both go before the
        // base teardown.
        manager = nullptr;
        CMapControlManager::ResetForTesting();
        CMapControlManager::SetCore(nullptr);
        ControllerTest::TearDown();
    }
    // The centre looked up with the element there, then the command run; true when it went.
    bool RunWithCentre(IMapElementPtr element) {
        // The element may be null, which stands for a centre with nothing there.
        mapCore->element = std::move(element);
        manager->UpdateCenterElement();
        auto* command = new CUseMapCenterAsTargetCmd();
        CGUICommandHandler::GetInstance()->AddCommand(command);
        Process();
        return CGUICommandHandler::GetInstance()->FindQueue(command) == CGUICommandHandler::Queue::None;
    }
    std::shared_ptr<maptest::FakeMapCore> mapCore = std::make_shared<maptest::FakeMapCore>();
};

TEST_F(CUseMapCenterAsTargetCmdTest, ThePointOrLineAtTheCentreBecomesTheLastTarget) {
    const struct {
        int shapeClass;
        int kind;
    } cases[] = {{0, GeoResult::kPoi}, {1, GeoResult::kStreetElement}};
    // The second pass starts with the target of the first still stored. The name is the same in
    // both, so it is the kind, kPoi for shape class 0 and kStreetElement for 1, that shows the
    // replacement.
    for (const auto& c : cases) {
        const IMapElementPtr element(new NamedElement(c.shapeClass, L"Marktplatz"));
        ASSERT_TRUE(RunWithCentre(element)) << c.shapeClass;
        ITargetPtr last;
        ASSERT_TRUE(controller->GetLastTarget(last)) << c.shapeClass;
        const GeoResultPtr result = last->GetSearchResult(false);
        ASSERT_TRUE(result) << c.shapeClass;
        EXPECT_EQ(result->GetKind(), c.kind);
        EXPECT_EQ(result->Name(), L"Marktplatz");
        // Compares the pointers: the result has to refer to the very element from the centre, not
        // to an equal one.
        EXPECT_EQ(result->GetMapObject().Get(), element.Get());
    }
}

TEST_F(CUseMapCenterAsTargetCmdTest, WithoutAnElementTheLastTargetStaysAndTheCommandGoes) {
    ITargetPtr berlin = MakeFakeTarget(L"T:0=Germany/9=Main Street");
    ASSERT_TRUE(controller->SetLastTarget(berlin));
    // True means that the command has left the queues, not that it found a target.
    EXPECT_TRUE(RunWithCentre(nullptr));
    ITargetPtr last;
    ASSERT_TRUE(controller->GetLastTarget(last));
    EXPECT_EQ(TextOf(last), L"T:0=Germany/9=Main Street");
}

}  // namespace
