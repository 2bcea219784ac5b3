// libFuzzer entry for the font engine on a damaged font file: the input is the file, put in
// a font folder as "DejaVuSans.ttf", the one file every face falls back to. The engine is
// made on the folder, the resolver picks the file for plain, bold, italic and fixed-pitch
// faces, and glyphs of every kind (Latin, Cyrillic, a symbol, ones the font lacks, a
// surrogate) are drawn greyscale and monochrome; each glyph's coverage must fit its size.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "fuzz/FuzzInputFiles.h"
#include "platform/text/FaceResolver.h"
#include "platform/text/FontEngine.h"
#include "platform/text/FreeTypeFontEngine.h"

namespace {

void CheckFaceGlyphs(platform::text::FontFace& face) {
    for (const char32_t c : {U'x', U'A', U'g', U'\u0416', U'\u20AC', U'\U0001F600', char32_t{0xD800}, char32_t{0},
                             char32_t{0x10FFFF}}) {
        const std::shared_ptr<const platform::text::Glyph> glyph = face.GetGlyph(c);
        if (!glyph || glyph->width < 0 || glyph->height < 0 ||
            glyph->coverage.size() != static_cast<size_t>(glyph->width) * static_cast<size_t>(glyph->height)) {
            std::abort();
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string folder = fuzzinput::MakeDeviceFolder("fonts");
    fuzzinput::WriteHostFile(folder + "/DejaVuSans.ttf", data, size);
    const auto engine = platform::text::FreeTypeFontEngine::Create(folder);
    if (!engine) return 0;
    struct Asked {
        const char16_t* face;
        int32_t height;
        int32_t weight;
        bool italic;
        uint8_t quality;
    };
    const Asked requests[] = {{u"Arial", -12, 400, false, 0},
                              {u"Tahoma", 20, 700, false, 0},
                              {u"Courier New", -9, 400, true, platform::text::kQualityMonochrome},
                              {u"", 0, 900, true, 0}};
    for (const Asked& asked : requests) {
        if (engine->Resolver().Resolve(asked.face, asked.weight, asked.italic).path.empty()) std::abort();
        platform::text::FontRequest request;
        request.face = asked.face;
        request.height = asked.height;
        request.weight = asked.weight;
        request.italic = asked.italic;
        request.quality = asked.quality;
        const std::shared_ptr<platform::text::FontFace> face = engine->Open(request);
        if (face) CheckFaceGlyphs(*face);
    }
    return 0;
}
