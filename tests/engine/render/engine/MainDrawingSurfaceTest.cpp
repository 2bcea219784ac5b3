/*
 * Checks the surface a caller draws on directly: when it is created, how its lock nests and how
 * long it lives. Locking a surface also holds the engine's state lock, so each Lock needs its
 * Unlock before other threads can go on.
 */
#include <gtest/gtest.h>

#include <future>

#include "engine/render/canvas/IDrawingContext.h"
#include "engine/render/engine/MainDrawingSurface.h"
#include "tests/engine/render/engine/EngineFixture.h"

using namespace enginetest;

namespace {

class MainDrawingSurfaceTest : public EngineFixture {
protected:
    MainDrawingSurfaceTest() { SetUpEngine(); }
    // True when another thread can take the engine's state lock (GetWidth takes it).
    bool StateLockFree() {
        // The probe needs a second thread: the lock nests for its owner, so a call from the test's
        // own thread would succeed even while it is held.
        auto other = std::async(std::launch::async, [&] { return engine_->GetWidth(); });
        return other.wait_for(std::chrono::seconds(10)) == std::future_status::ready && other.get() == kWidth;
    }
};

TEST_F(MainDrawingSurfaceTest, EmptySizesGiveNoSurface) {
    EXPECT_FALSE(engine_->CreateDrawingSurface(0, 100));
    EXPECT_FALSE(engine_->CreateDrawingSurface(100, 0));
    EXPECT_FALSE(engine_->CreateDrawingSurface(-4, 100));
    EXPECT_TRUE(engine_->CreateDrawingSurface(100, 100));
}

TEST_F(MainDrawingSurfaceTest, LocksNestOnOneThread) {
    quor::IntfPtr<IDrawingSurface> surface = engine_->CreateDrawingSurface(kWidth, kHeight);
    ASSERT_TRUE(surface);
    IDrawingContext* context = surface->Lock();
    ASSERT_NE(context, nullptr);
    EXPECT_EQ(surface->Lock(), context);
    surface->Unlock();
    // Two Lock calls need two Unlock calls; the state lock has to be free after this second one.
    surface->Unlock();
    EXPECT_TRUE(StateLockFree());
}

TEST_F(MainDrawingSurfaceTest, ClonedHolderKeepsTheSurfaceAlive) {
    quor::IntfPtr<IDrawingSurface> clone;
    {
        quor::IntfPtr<IDrawingSurface> surface = engine_->CreateDrawingSurface(kWidth, kHeight);
        ASSERT_TRUE(surface);
        // Once the block ends, clone is the test's remaining reference, and Lock and EndDraw must
        // still work through it.
        clone = surface;
    }
    ASSERT_TRUE(clone);
    ASSERT_NE(clone->Lock(), nullptr);
    IBitmapContextFPtr target = CreateBitmapContext(kWidth, kHeight);
    EXPECT_GT(clone->EndDraw(*target), 0);
    clone->Unlock();
}

}  // namespace
