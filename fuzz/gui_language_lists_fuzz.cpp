// libFuzzer entry for language files and the image, font and sound resource lists. The
// first byte picks the file (bits 0-1: 0 language file, 1 image list, 2 font list, 3 sound
// list), the lists' reader (bit 2: tagged text) and preloading (bit 3); the rest is the file.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "foundation/errors/CGUIException.h"
#include "foundation/localisation/CGUILocalisationHandler.h"
#include "fuzz/FuzzInputFiles.h"
#include "gui/framework/CGUIBinaryStreamReader.h"
#include "gui/framework/CGUIResourceFileHandler.h"
#include "gui/framework/CGUIResourceManager.h"
#include "gui/framework/CGUITaggedTextStreamReader.h"
#include "gui/framework/CGfxWrap.h"
#include "gui/framework/CSndWrap.h"

namespace {

// The three masks split one byte without overlap: a mode of 14 (8 + 4 + 2) is a font list, read as
// tagged text, with preloading on.
constexpr uint8_t kListsFuzzKindMask = 3;
constexpr uint8_t kListsFuzzTagged = 4;
constexpr uint8_t kListsFuzzPreloading = 8;

// Wrappers that draw and play nothing: registration and requests only need them to exist.
class ListsFuzzGfx : public CGfxWrap {
public:
    static void Install() { (void)CGfxWrap::Install(std::make_unique<ListsFuzzGfx>()); }
    bool Init() override { return true; }
    bool DeInit() override { return true; }
    void LockScreen() override {}
    void UnlockScreen() override {}
    bool Refresh() override { return true; }
    bool CreateScreen(int32_t, int32_t) override { return true; }
    void DestroyScreen() override {}
    int32_t GetScreenWidth() override { return 0; }
    int32_t GetScreenHeight() override { return 0; }
    using CGfxWrap::SetForegroundColor;
    // Overriding one overload hides the others of that name, hence the using declaration before
    // it.
    void SetForegroundColor(const uint8_t&, const uint8_t&, const uint8_t&) override {}
    void Line(const int32_t&, const int32_t&, const int32_t&, const int32_t&) override {}
    void Rect(const int32_t&, const int32_t&, int32_t, int32_t) override {}
    void FilledRect(const int32_t&, const int32_t&, const int32_t&, const int32_t&) override {}
    void Ellipse(const int32_t&, const int32_t&, const int32_t&, const int32_t&, bool) override {}
    void Text(const int32_t&, const int32_t&, const CGUIString&) override {}
    // Every image is 0 by 0, whatever ID is asked for.
    int32_t GetImgWidth(const int32_t&) override { return 0; }
    int32_t GetImgHeight(const int32_t&) override { return 0; }
};

class ListsFuzzSnd : public CSndWrap {
public:
    static void Install() { (void)CSndWrap::Install(std::make_unique<ListsFuzzSnd>()); }
    bool DeInit() override { return true; }
    bool Init() override { return true; }
    int32_t GetVolume() override { return 0; }
    bool PauseSnd(const int32_t&) override { return true; }
    bool Play(const int32_t&, const int32_t&) override { return true; }
    bool Resume(const int32_t&) override { return true; }
    bool SetVolume(uint32_t) override { return true; }
    bool Stop(const int32_t&) override { return true; }
};

// The handler lives for one call only. Its deletion stands after the catch, so a file rejected
// with a CGUIException leaves no texts behind for the next input.
void LoadLanguage(const CGUIString& name) {
    CGUILocalisationHandler::CreateInstance();
    CGUILocalisationHandler& texts = *CGUILocalisationHandler::GetInstance();
    try {
        texts.LoadTexts(name);
        // Reached only if LoadTexts did not throw; fetches each ID from 0 to kLocalisedTextCount -
        // 1 and asks its length, so that every loaded text is touched.
        for (int id = 0; id < kLocalisedTextCount; ++id) (void)texts.GetText(id).GetByteLength();
    } catch (const CGUIException&) {
    }
    CGUILocalisationHandler::DeleteInstance();
}

// Creates the reader first, then the manager, and tears them down in reverse. A CGUIException from
// either stage is caught here, so the deletions at the end still run.
void RegisterList(uint8_t mode, const CGUIString& name) {
    if (mode & kListsFuzzTagged) {
        (void)CGUITaggedTextStreamReader::CreateInstance();
    } else {
        (void)CGUIBinaryStreamReader::CreateInstance();
    }
    CGUIResourceManager& resources = *CGUIResourceManager::CreateInstance();
    // Set before registration, so that the choice is already in force while the list is read.
    resources.SetPreloading((mode & kListsFuzzPreloading) != 0);
    // This stage has its own try: a list that fails halfway still goes on to the requests below,
    // with whatever entries it had added.
    try {
        switch (mode & kListsFuzzKindMask) {
        case 1: (void)resources.RegisterImageResourcesFromFile(name); break;
        case 2: (void)resources.RegisterFontResourcesFromFile(name); break;
        // Only kind 3 gets here, as the entry point sends kind 0 to LoadLanguage.
        default: (void)resources.RegisterSoundResourcesFromFile(name); break;
        }
    } catch (const CGUIException&) {
    }
    // Whatever was registered can be used and given back.
    try {
        for (int32_t id = CGUIResourceManager::kFirstSoundID; id <= CGUIResourceManager::kLastSoundID; ++id) {
            // An empty path marks an ID to skip, so only sounds with a path are requested, each
            // paired with one free.
            if (!resources.GetSoundPath(id).IsEmpty()) {
                (void)resources.RequestSoundResource(id);
                resources.FreeSoundResource(id);
            }
        }
        // Images are requested without a check first, so these IDs may well be unregistered. An
        // exception in the sound loop skips this one too.
        for (int32_t id : {CGUIResourceManager::kFirstImageID, 1, CGUIResourceManager::kLastImageID}) {
            resources.RequestImageResource(id);
            resources.FreeImageResource(id);
        }
    } catch (const CGUIException&) {
    }
    CGUIResourceManager::DeleteInstance();
    // Just one of the two readers was created above; deleting both saves testing the mode again.
    CGUITaggedTextStreamReader::DeleteInstance();
    CGUIBinaryStreamReader::DeleteInstance();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // An empty input has no mode byte, and size - 1 would wrap around. A single byte is accepted
    // and gives an empty file.
    if (size == 0 || size > UINT32_MAX) return 0;
    // Both wrappers are installed once and kept for later inputs, unlike the other instances,
    // which are created and deleted for each input.
    if (!CGfxWrap::GetInstance()) ListsFuzzGfx::Install();
    if (!CSndWrap::GetInstance()) ListsFuzzSnd::Install();
    const uint8_t mode = data[0];
    fuzzinput::MakeDeviceFolder("gui");
    fuzzinput::WriteDeviceFile("gui/f", data + 1, size - 1);
    // The loaders get the bare name "f", so this folder must match the one the file was just
    // written to.
    CGUIResourceFileHandler::CreateInstance()->SetResourcePath(CGUIString("\\gui\\"));
    const CGUIString name("f");
    // Only the low two bits count here: mode 12 is still a language file, and its tagged and
    // preloading bits are ignored.
    if ((mode & kListsFuzzKindMask) == 0) {
        LoadLanguage(name);
    } else {
        RegisterList(mode, name);
    }
    CGUIResourceFileHandler::DeleteInstance();
    return 0;
}
