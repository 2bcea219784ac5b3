#pragma once
// Fonts from DejaVu files through FreeType: hinted glyphs on whole-pixel advances, no
// kerning, no shaping (Latin, Greek and Cyrillic need none). Quality 3 renders
// monochrome, every other quality greyscale.
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "platform/text/FaceResolver.h"
#include "platform/text/FontEngine.h"
#include "platform/text/GlyphCache.h"

namespace platform::text {

class FreeTypeFontEngine final : public FontEngine {
public:
    static constexpr const char* kDefaultFontDir = "/usr/share/fonts/truetype/dejavu";

    // Null when the library does not start or the folder holds no DejaVu Sans.
    static std::unique_ptr<FreeTypeFontEngine> Create(const std::string& fontDir = kDefaultFontDir);
    ~FreeTypeFontEngine() override;

    std::shared_ptr<FontFace> Open(const FontRequest& request) override;
    const FaceResolver& Resolver() const { return resolver_; }
    GlyphCache& Cache() { return cache_; }

    struct Library;

private:
    explicit FreeTypeFontEngine(std::string fontDir);

    FaceResolver resolver_;
    std::shared_ptr<Library> library_;
    GlyphCache cache_;
    std::mutex idMutex_;
    std::map<std::string, uint64_t> faceIds_;
};

}  // namespace platform::text
