/*
 * Checks that the core builds a real audio player through the registered creator, while its other
 * parts come from fakes.
 */
#include <gtest/gtest.h>

#include "navcore/audio/AudioPlayer.h"
#include "navcore/core/CoreCreators.h"
#include "navcore/core/RariDidCoreImpl.h"
#include "tests/navcore/core/CoreFixture.h"

namespace navcoretest {
namespace {

class AudioPlayerCreatorTest : public CoreFixture {};

TEST_F(AudioPlayerCreatorTest, TheCoreMakesItsPlayerThroughTheRegisteredCreator) {
    // The global table is put back before the first assertion, so no failure can leave the real
    // creator in it for other tests.
    const CoreCreators saved = GetCoreCreators();
    RegisterAudioPlayerCreator();
    CoreCreators creators = fakes_.Creators();
    creators.audioPlayer = GetCoreCreators().audioPlayer;
    SetCoreCreators(saved);
    ASSERT_TRUE(creators.audioPlayer);

    core_ = RariDidCoreImpl::Ptr(new RariDidCoreImpl(RariDidCoreImpl::kCacheKilobytes, L"", L"", L"", creators));
    ASSERT_TRUE(core_->Open());
    const quor::IntfPtr<IAudioPlayer> player = core_->GetAudioPlayer();
    ASSERT_TRUE(player);
    auto* audio = dynamic_cast<AudioPlayer*>(player.Get());
    ASSERT_NE(audio, nullptr);
    // No archive has been opened, so the new player reports itself as not ready.
    EXPECT_EQ(audio->GetStatusText(), "Not OK");
    EXPECT_TRUE(core_->Close());
    // Closing the core must also drop its player.
    EXPECT_FALSE(core_->GetAudioPlayer());
}

}  // namespace
}  // namespace navcoretest
