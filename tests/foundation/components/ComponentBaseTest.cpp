#include <gtest/gtest.h>

#include "foundation/components/CNavCardListener.h"
#include "foundation/components/CNavHardwareKeyListener.h"
#include "foundation/components/CNavPowerListener.h"
#include "foundation/components/IAppControllerLink.h"
#include "foundation/components/RariDidComponent.h"
#include "foundation/components/SListIterator.h"
#include "foundation/pointers/RefCntPtr.h"

#include <vector>

namespace {

struct FakeCoreLink final : IRariDidCoreLink {
    static inline int deleted = 0;
    ~FakeCoreLink() override { ++deleted; }
    bool IsCoreOpen() const override { return open; }
    bool open = false;
};

class Component : public RariDidComponent {
public:
    using RariDidComponent::RariDidComponent;
};

TEST(RariDidComponent, IsCoreOpenFollowsTheLinkItKeeps) {
    EXPECT_FALSE(Component(quor::IntfPtr<IRariDidCoreLink>()).IsCoreOpen());

    FakeCoreLink::deleted = 0;
    FakeCoreLink* link = new FakeCoreLink;
    std::unique_ptr<Component> component;
    {
        quor::RefCntPtr<FakeCoreLink> core(link);
        component = std::make_unique<Component>(quor::MakeIntfPtr<IRariDidCoreLink>(core));
    }
    EXPECT_FALSE(component->IsCoreOpen());
    link->open = true;
    EXPECT_TRUE(component->IsCoreOpen());
    EXPECT_EQ(FakeCoreLink::deleted, 0);  // the component's clone keeps the link
    component.reset();
    EXPECT_EQ(FakeCoreLink::deleted, 1);
}

struct FakeController final : IAppControllerLink {
    void OnHardwareKey(uint32_t key) override { keys.push_back(key); }
    void SetPowerStatus(const PowerStatus& status) override { power.push_back(status); }
    void OnCardRemoved(int code) override { exits.push_back(code); }
    std::vector<uint32_t> keys;
    std::vector<PowerStatus> power;
    std::vector<int> exits;
};

CountedPtr<FakeController>& Controller() {
    static CountedPtr<FakeController> controller;
    return controller;
}

CountedPtr<IAppControllerLink> ProvideController() { return Controller(); }

TEST(DeviceListeners, ForwardNotificationsToTheController) {
    CNavHardwareKeyListener keys;
    CNavCardListener card;
    CNavPowerListener power;

    // Without a controller the notifications go nowhere.
    SetAppControllerLinkProvider(nullptr);
    keys.OnHardwareKey(HK_DEVICE_BUTTON_1);
    card.OnCardChanged();
    power.OnPowerChanged(PowerStatus{50, 1});

    Controller() = CountedPtr<FakeController>(new FakeController);
    SetAppControllerLinkProvider(&ProvideController);
    keys.OnHardwareKey(HK_DEVICE_BUTTON_2);
    power.OnPowerChanged(PowerStatus{80, 2});
    card.OnCardChanged();
    SetAppControllerLinkProvider(nullptr);

    const FakeController& controller = *Controller();
    EXPECT_EQ(controller.keys, std::vector<uint32_t>{23});
    ASSERT_EQ(controller.power.size(), 1u);
    EXPECT_EQ(controller.power[0].percent, 80);
    EXPECT_EQ(controller.power[0].chargeState, 2);
    EXPECT_EQ(controller.exits, std::vector<int>{-9999});
    EXPECT_EQ(Controller().UseCount(), 1);
    Controller() = nullptr;
}

TEST(SListIterator, WalksPayloadsAndThrowsZeroAtTheEnd) {
    SListNode<int> third{nullptr, 3}, second{&third, 2}, first{&second, 1};
    std::vector<int> seen;
    for (auto it = SListIterator<int>::Begin(&first); it.IsValid();) seen.push_back(*it.PostIncrement().Dereference());
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));

    auto it = SListIterator<int>::Begin(&third);
    EXPECT_EQ(*it.PostIncrement().Dereference(), 3);
    EXPECT_FALSE(it.IsValid());
    EXPECT_THROW(it.Dereference(), int);
    EXPECT_FALSE(SListIterator<int>::Begin(nullptr).IsValid());
}

}  // namespace
