// Bad descriptions: each fails with "file:line: message" naming the statement at fault.
#include "tests/tools/iconpaint/IconPaintFixture.h"

namespace iconpainttest {
namespace {

// One row of the table below. The text is painted as "t.txt" and error is the entire message
// expected back, not a part of it. An empty error turns the row around: the description must then
// paint without an IconError.
struct BadCase {
    const char* what;
    std::string text;
    std::string error;
};

TEST(IconSourceTest, BadInputNamesFileAndLine) {
    const BadCase cases[] = {
        {"unknown shape", "picture a\n canvas 4 4\n star 1 1 fill #000000\nend\n", "t.txt:3: unknown statement \"star\""},
        {"unknown top-level statement", "colour #000000\n", "t.txt:1: unknown statement \"colour\""},
        {"unknown key", "picture a\n canvas 4 4\n rect 0 0 2 2 fill #000000 glow 3\nend\n",
         "t.txt:3: unknown key \"glow\" for rect"},
        {"unknown text key", "picture a\n canvas 4 4\n text 0 0 \"x\" slant 3\nend\n", "t.txt:3: unknown key \"slant\" for text"},
        {"parameter listed without values", "family a_${level}\n param level\n canvas 4 4\nend\n",
         "t.txt:2: parameter level has no value"},
        {"parameter used without value", "picture a\n canvas 4 4\n circle 2 2 ${size} fill #000000\nend\n",
         "t.txt:3: parameter size has no value"},
        {"table without entry for the value", "table c level 0=#000000\nfamily a_${level}\n param level 0 1\n canvas 4 4\n rect 0 0 1 1 fill ${c}\nend\n",
         "t.txt:5: table c lists no value for level=1"},
        {"use cycle", "symbol s\n use t\nend\nsymbol t\n use s\nend\npicture a\n canvas 4 4\n use s\nend\n",
         "t.txt:5: use of s makes a cycle"},
        {"use of itself", "picture a\n canvas 4 4\n use a\nend\n", "t.txt:3: use of a makes a cycle"},
        {"use of nothing", "picture a\n canvas 4 4\n use b\nend\n", "t.txt:3: use of b, which is not defined"},
        {"picture too large", "picture a\n canvas 1025 16\nend\n",
         "t.txt:2: canvas 1025 x 16 is not a whole size from 1 x 1 to 1024 x 1024"},
        {"no canvas", "picture a\n set x 1\nend\n", "t.txt:1: a has no canvas"},
        {"shape before canvas", "picture a\n rect 0 0 1 1 fill #000000\nend\n", "t.txt:2: rect before the canvas"},
        {"bad colour", "picture a\n canvas 4 4\n rect 0 0 1 1 fill #12345\nend\n",
         "t.txt:3: \"#12345\" is not a colour (#RRGGBB or #RRGGBBAA)"},
        {"bad number", "picture a\n canvas 4 4\n circle 2 2 1x fill #000000\nend\n", "t.txt:3: \"1x\" is not a number"},
        {"missing end", "picture a\n canvas 4 4\n", "t.txt:1: a has no \"end\""},
        {"family names clash", "family a\n param k 1 2\n canvas 4 4\nend\n", "t.txt:1: picture a made twice"},
        {"family too large", "family a_${x}_${y}\n param x 0..99\n param y 0..99\n canvas 1 1\nend\n", "t.txt:1: more than 4096 pictures"},
        {"uses fanning out", "symbol s0\n set v 1\nend\n"
                             "symbol s1\n use s0\n use s0\n use s0\n use s0\n use s0\n use s0\n use s0\n use s0\n use s0\n use s0\nend\n"
                             "symbol s2\n use s1\n use s1\n use s1\n use s1\n use s1\n use s1\n use s1\n use s1\n use s1\n use s1\nend\n"
                             "symbol s3\n use s2\n use s2\n use s2\n use s2\n use s2\n use s2\n use s2\n use s2\n use s2\n use s2\nend\n"
                             "symbol s4\n use s3\n use s3\n use s3\n use s3\n use s3\n use s3\n use s3\n use s3\n use s3\n use s3\nend\n"
                             "symbol s5\n use s4\n use s4\n use s4\n use s4\n use s4\n use s4\n use s4\n use s4\n use s4\n use s4\nend\n"
                             "picture a\n canvas 1 1\n use s5\nend\n",
         "t.txt:2: more than 50000 statements for one picture"},
        {"coordinates far outside", "picture a\n canvas 4 4\n rect -99999999999 0 999999999999 2 fill #000000 stroke #000000 99999999999\nend\n", ""},
        {"two points in a number", "picture a\n canvas 4 4\n circle 2 2 1.5.3 fill #000000\nend\n", "t.txt:3: \"1.5.3\" is not a number"},
        {"number out of range", "picture a\n canvas 4 4\n circle 2 2 1" + std::string(400, '0') + " fill #000000\nend\n",
         "t.txt:3: \"1" + std::string(400, '0') + "\" is not a number"},
        {"negative rounded rectangle", "picture a\n canvas 4 4\n rrect 4 4 -4 -4 9 fill #000000\nend\n", ""},
        {"nothing to draw", "picture a\n canvas 4 4\n rect 0 0 1 1\nend\n", "t.txt:3: rect with neither fill nor stroke"},
    };
    // EXPECT rather than ASSERT lets the remaining rows run after a mismatch, and c.what tells
    // which row it was. ErrorOf catches IconError alone, so another exception type ends the test
    // instead of being compared.
    for (const BadCase& c : cases) EXPECT_EQ(ErrorOf(c.text), c.error) << c.what;
}

// The parameter declared first varies slowest: the three values of k run through for small before
// large begins. A range includes its end when the step meets it, so 0..30 step 15 gives 0, 15 and
// 30. The canvas takes its width from table w by the current size and its height from k/15+1;
// large with k=30 is therefore 4 wide and 30/15+1 = 3 high.
TEST(IconSourceTest, FamilyExpandsOverTheCrossProductWithNamesAndExpressions) {
    const auto pictures = PaintText(
        "table w size small=2 large=4\n"
        "family box_${size}_${k}\n param size small large\n param k 0..30 step 15\n"
        " canvas ${w} ${k}/15+1\n rect 0 0 ${w} 1 fill #000000\nend\n");
    // Name and size are folded into one string per picture, such as "box_small_15:2x2", so a
    // single comparison covers the names, the sizes, the number of pictures and their order.
    std::vector<std::string> names;
    for (const auto& p : pictures) names.push_back(p.name + ":" + std::to_string(p.canvas->Width()) + "x" + std::to_string(p.canvas->Height()));
    EXPECT_EQ(names, (std::vector<std::string>{"box_small_0:2x1", "box_small_15:2x2", "box_small_30:2x3", "box_large_0:4x1",
                                               "box_large_15:4x2", "box_large_30:4x3"}));
}

TEST(IconSourceTest, UnknownFaceFallsBackToTheFixedCellFontWithOneWarning) {
    std::ostringstream warnings;
    const auto pictures = PaintText(
        "picture a\n canvas 12 12\n text 0 0 \"A\" face \"Nowhere Sans\" size 8\n text 6 0 \"B\" face \"Nowhere Sans\" size 8\nend\n",
        &warnings);
    EXPECT_EQ(warnings.str(), "t.txt:3: warning: face \"Nowhere Sans\" not found; the fixed-cell font draws it\n");
    // The reference is the same picture asking for the fixed font by name. It passes no warning
    // stream, so warnings above holds the output of the first painting alone.
    const auto fixed = PaintText("picture a\n canvas 12 12\n text 0 0 \"A\" face fixed size 8\n text 6 0 \"B\" face fixed size 8\nend\n");
    // AlphaArt tells transparent, partly covered and opaque pixels apart, but not one partial
    // alpha from another. Equal art therefore means equal glyph shapes and positions, with colours
    // left out.
    EXPECT_EQ(AlphaArt(*pictures[0].canvas), AlphaArt(*fixed[0].canvas));
}

}  // namespace
}  // namespace iconpainttest
