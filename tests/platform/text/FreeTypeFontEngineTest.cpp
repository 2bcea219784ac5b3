/*
 * Follows text from a face name to pixels: the resolver picks a font file, the engine opens it at
 * a requested size, and a run lays out and rasterises a string with that face. The expected paths
 * need the DejaVu fonts in the engine's default directory. Results are checked by relations, such
 * as ink within the measured box or a reused run equal to a fresh one, so they do not hang on
 * exact glyph shapes. The glyph cache is tested apart from this, with glyphs made by hand.
 */
#include <gtest/gtest.h>

#include "platform/text/FixedCellFontEngine.h"
#include "platform/text/FreeTypeFontEngine.h"
#include "platform/text/GlyphCache.h"
#include "platform/text/TextRun.h"

using namespace platform::text;

namespace {

// The engine is created on first use and then shared by the tests that call this, so the fonts are
// not set up again for each one.
std::shared_ptr<FreeTypeFontEngine> Engine() {
    static std::shared_ptr<FreeTypeFontEngine> engine = FreeTypeFontEngine::Create();
    return engine;
}

// A negative height asks for the character height without internal leading, a positive one for the
// whole cell. The tests below use both.
FontRequest Request(int32_t height, int32_t weight = 400, std::u16string face = u"Tahoma", uint8_t quality = 0) {
    FontRequest r;
    r.face = std::move(face);
    r.height = height;
    r.weight = weight;
    r.quality = quality;
    return r;
}

}  // namespace

TEST(FaceResolver, FacesResolveToDejaVu) {
    const FaceResolver resolver(FreeTypeFontEngine::kDefaultFontDir);
    const std::string dir = std::string(FreeTypeFontEngine::kDefaultFontDir) + "/";
    EXPECT_EQ(resolver.Resolve(u"Arial", 400, false).path, dir + "DejaVuSans.ttf");
    EXPECT_EQ(resolver.Resolve(u"Tahoma", 700, false).path, dir + "DejaVuSans-Bold.ttf");
    EXPECT_EQ(resolver.Resolve(u"Courier New", 400, false).path, dir + "DejaVuSansMono.ttf");
    EXPECT_EQ(resolver.Resolve(u"", 400, true).path, dir + "DejaVuSans-Oblique.ttf");
    // The chosen file is slanted already; shearing it as well would slant the text twice.
    EXPECT_FALSE(resolver.Resolve(u"", 400, true).shear);
    // Without font files the resolver gives an empty path, and the engine cannot be created at
    // all.
    EXPECT_TRUE(FaceResolver("/nonexistent").Resolve(u"Arial", 400, false).path.empty());
    EXPECT_EQ(FreeTypeFontEngine::Create("/nonexistent"), nullptr);
}

TEST(FreeTypeFontEngine, MetricsFollowTheRequest) {
    ASSERT_NE(Engine(), nullptr);
    int32_t previousHeight = 0;
    // The heights rise, and the cell must grow at each step, even from 12 to 13.
    for (int32_t h : {8, 12, 13, 20, 32}) {
        auto face = Engine()->Open(Request(-h));
        ASSERT_NE(face, nullptr);
        const FontMetrics& m = face->Metrics();
        EXPECT_GE(m.height, h);
        // The leading is what the cell has beyond the requested height: a cell of 16 for a request
        // of 13 would give 3.
        EXPECT_EQ(m.internalLeading, m.height - h);
        EXPECT_EQ(m.height, m.ascent + m.descent);
        EXPECT_GT(m.height, previousHeight);
        previousHeight = m.height;
    }
    auto regular = Engine()->Open(Request(-13));
    auto bold = Engine()->Open(Request(-13, 700));
    EXPECT_EQ(bold->Metrics().weight, 700);
    const char16_t sample[] = u"Hamburg";
    EXPECT_GE(TextRun(*bold, sample, 7).Width(), TextRun(*regular, sample, 7).Width());
    // A cell height asks for the cell.
    auto cell = Engine()->Open(Request(16));
    // Rounding to whole pixels may put the cell one off the request.
    EXPECT_NEAR(cell->Metrics().height, 16, 1);
}

TEST(FreeTypeFontEngine, InkStaysInsideTheMeasuredBox) {
    auto face = Engine()->Open(Request(-13));
    const std::u16string text = u"Ångström gjpqy ÄÖÜ";
    const TextRun run(*face, text.data(), text.size());
    const RunMask mask = run.Rasterize(false, false);
    // The run's mask is the measured box; glyphs cut at it would lose ink, so compare with
    // each glyph's own bitmap.
    int32_t pen = 0;
    // Walks the run with a pen as layout does, placing each glyph's own box at the pen position
    // and comparing it with the run's size.
    for (const RunCharacter& c : TextRun::Decode(text.data(), text.size())) {
        auto g = face->GetGlyph(c.character);
        if (g->width > 0) {
            EXPECT_GE(pen + g->left, 0) << static_cast<uint32_t>(c.character);
            // One pixel of slack is allowed on the right, none on the left, above or below.
            EXPECT_LE(pen + g->left + g->width, run.Width() + 1) << static_cast<uint32_t>(c.character);
            EXPECT_GE(g->top, 0) << static_cast<uint32_t>(c.character);
            EXPECT_LE(g->top + g->height, mask.height) << static_cast<uint32_t>(c.character);
        }
        // The pen moves for blank glyphs too: a space has no ink to check but still takes room.
        pen += g->advance;
    }
}

// One run laid out again and again (longer, shorter, a surrogate pair, empty, another face)
// measures and rasterises as a fresh run of each text does.
TEST(FreeTypeFontEngine, ARunLaidOutAgainMatchesAFreshRun) {
    auto regular = Engine()->Open(Request(-13));
    auto bold = Engine()->Open(Request(-20, 700));
    // A run without a layout is valid and measures nothing.
    TextRun reused;
    EXPECT_EQ(reused.Width(), 0);
    EXPECT_EQ(reused.Height(), 0);
    EXPECT_TRUE(reused.UnitExtents().empty());
    // The order matters, because each text follows one that could leave something behind: 17 units
    // shrink to 2, the face and size change, and the empty text comes after one with a surrogate
    // pair.
    const struct {
        FontFace* face;
        std::u16string text;
    } cases[] = {{regular.get(), u"Ludwigstraße Nord"}, {regular.get(), u"Am"},   {bold.get(), u"B 13"},
                 {regular.get(), u"a\U0001F600b"},       {regular.get(), u""},     {bold.get(), u"Hauptstraße"}};
    for (const auto& c : cases) {
        reused.Layout(*c.face, c.text.data(), c.text.size());
        const TextRun fresh(*c.face, c.text.data(), c.text.size());
        EXPECT_EQ(reused.Width(), fresh.Width());
        EXPECT_EQ(reused.Height(), fresh.Height());
        EXPECT_EQ(reused.UnitExtents(), fresh.UnitExtents());
        // Twenty entries are more than the longest text needs, so the call must shorten the vector
        // and overwrite the old numbers, not append to them.
        std::vector<int32_t> kept{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
        reused.UnitExtents(kept);
        EXPECT_EQ(kept, fresh.UnitExtents());
        const RunMask a = reused.Rasterize(true, false), b = fresh.Rasterize(true, false);
        EXPECT_EQ(a.width, b.width);
        EXPECT_EQ(a.height, b.height);
        // Compares the masks byte by byte, so ink left over from an earlier, longer text would
        // show.
        EXPECT_EQ(a.coverage, b.coverage);
    }
}

TEST(FreeTypeFontEngine, NoMissingGlyphsInEuropeanScripts) {
    auto face = Engine()->Open(Request(-13));
    for (const std::u16string& sample : {std::u16string(u"Αθήνα Ελλάδα ωΩ"), std::u16string(u"Москва Ёё Щщ"),
                                         std::u16string(u"Łódź Żółć ąęśń"), std::u16string(u"İstanbul ğışçöü ĞŞ")}) {
        for (const RunCharacter& c : TextRun::Decode(sample.data(), sample.size())) {
            EXPECT_FALSE(face->GetGlyph(c.character)->missing) << static_cast<uint32_t>(c.character);
        }
    }
    // A lone surrogate is no character, and U+10FFFD is a private use one that the font lacks.
    // Both still give a glyph object, marked as missing, so callers need not expect null here.
    EXPECT_TRUE(face->GetGlyph(0xD800)->missing);
    EXPECT_TRUE(face->GetGlyph(0x10FFFD)->missing);
}

TEST(FreeTypeFontEngine, QualityThreeIsMonochrome) {
    auto mono = Engine()->Open(Request(-13, 400, u"Arial", kQualityMonochrome));
    auto grey = Engine()->Open(Request(-13));
    // With twoLevels set, a single coverage value other than 0 or 255 fails the glyph.
    auto only = [](const Glyph& g, bool twoLevels) {
        for (uint8_t v : g.coverage)
            if (twoLevels && v != 0 && v != 255) return false;
        return true;
    };
    EXPECT_TRUE(only(*mono->GetGlyph(U'S'), true));
    // At least one value in between shows that the default quality smooths edges, so the
    // monochrome result above comes from the requested quality.
    bool partial = false;
    for (uint8_t v : grey->GetGlyph(U'S')->coverage) partial |= v != 0 && v != 255;
    EXPECT_TRUE(partial);
}

TEST(GlyphCache, DropsLeastRecentlyUsedPastItsBudget) {
    // Room for exactly three of the glyphs below, each counted as its struct plus 100 bytes of
    // coverage.
    GlyphCache cache(3 * (sizeof(Glyph) + 100));
    auto glyph = [] {
        auto g = std::make_shared<Glyph>();
        g->coverage.resize(100);
        return g;
    };
    cache.Insert(1, U'a', glyph());
    cache.Insert(1, U'b', glyph());
    cache.Insert(1, U'c', glyph());
    // Finding a glyph counts as use. The order from oldest to newest becomes b, c, a, so the
    // fourth insert drops b.
    EXPECT_NE(cache.Find(1, U'a'), nullptr);  // now the most recent
    // The same character under another first key is a separate entry, not a replacement.
    cache.Insert(2, U'a', glyph());
    EXPECT_EQ(cache.Count(), 3u);
    EXPECT_EQ(cache.Find(1, U'b'), nullptr);
    EXPECT_NE(cache.Find(1, U'a'), nullptr);
    EXPECT_NE(cache.Find(2, U'a'), nullptr);
}
