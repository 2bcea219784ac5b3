/*
 * Checks how a listener hangs its delegates on the map control's event and takes them off again.
 * Connects add up, so after two of them one raise reaches the listener twice, while a single
 * disconnect removes both. Without a map control both calls pass without effect.
 */
#include <gtest/gtest.h>

#include "tests/engine/routing/component/DrawerFixture.h"

namespace routingtest {
namespace {

using MapControlListenerTest = DrawerFixture;

TEST_F(MapControlListenerTest, EachConnectAddsADelegateAndDisconnectRemovesThemAll) {
    CountingListener listener(*link_);
    EXPECT_FALSE(listener.IsConnected());
    listener.Connect();
    listener.Connect();
    EXPECT_TRUE(listener.IsConnected());
    EXPECT_EQ(Map().listeners.Count(), 2u);
    // A context above 4 GiB, as any heap object has here: it must arrive whole.
    auto* context = reinterpret_cast<IDrawingContext*>(uintptr_t{0x7f12345678a0});
    Map().listeners.Raise(context);
    EXPECT_EQ(listener.events, (std::vector<IDrawingContext*>{context, context}));

    listener.Disconnect();
    EXPECT_EQ(Map().listeners.Count(), 0u);
    EXPECT_TRUE(listener.IsConnected());  // left as it is
    Map().listeners.Raise(nullptr);
    // Still the two events of the first raise: the second one found no delegate.
    EXPECT_EQ(listener.events.size(), 2u);
}

TEST_F(MapControlListenerTest, WithoutMapControlNothingIsConnected) {
    link_->withMapControl = false;
    CountingListener listener(*link_);
    listener.Connect();
    listener.Disconnect();
    EXPECT_FALSE(listener.IsConnected());
}

}  // namespace
}  // namespace routingtest
