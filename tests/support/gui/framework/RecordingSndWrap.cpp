/*
 * Keeps the sound calls of a test as text lines in one list, in call order, so that a test can
 * compare them through Calls().
 */
#include "tests/support/gui/framework/RecordingSndWrap.h"

#include <memory>

#include "foundation/strings/CGUIString.h"

namespace testsupport {

RecordingSndWrap* RecordingSndWrap::CreateInstance() {
    // The raw pointer is taken first because the move empties wrapper. The caller gets it only
    // when Install accepts the instance, and doesn't own it.
    auto wrapper = std::make_unique<RecordingSndWrap>();
    RecordingSndWrap* raw = wrapper.get();
    return Install(std::move(wrapper)) ? raw : nullptr;
}

bool RecordingSndWrap::Play(const int32_t& soundId, const int32_t& flags) {
    calls_.push_back("Play " + std::to_string(soundId) + " " + std::to_string(flags));
    return true;
}

void RecordingSndWrap::LoadSnd(const CGUIString& fileName, const int32_t& soundId, int32_t deviceId) {
    // Besides logging, the path is registered under its ID with the base class.
    RegisterSound(fileName.GetUtf8(), soundId);
    calls_.push_back("LoadSnd " + std::string(fileName.GetUtf8()) + " " + std::to_string(soundId) + " " +
                     std::to_string(deviceId));
}

void RecordingSndWrap::UnloadSnd(const int32_t& soundId, const int32_t&) {
    calls_.push_back("UnloadSnd " + std::to_string(soundId));
}

}  // namespace testsupport
