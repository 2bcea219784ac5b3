// The committed descriptions of data/gui/icons: the position arrows against the overlay's
// picture rule, the button states, and every picture against tests/golden/icons.txt.
#include <openssl/sha.h>

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

#include "tests/support/FrameCheck.h"
#include "tests/tools/iconpaint/IconPaintFixture.h"

namespace iconpainttest {
namespace {

// The result refers into the caller's vector, which has to outlive it. An unknown name throws, so
// a test fails there rather than going on with a wrong picture.
const iconpaint::Picture& Named(const std::vector<iconpaint::Picture>& pictures, const std::string& name) {
    for (const iconpaint::Picture& p : pictures)
        if (p.name == name) return p;
    throw std::runtime_error("no picture " + name);
}

// The tip: the opaque pixel farthest from the centre, as degrees clockwise from north.
double TipBearing(const iconpaint::IconCanvas& c) {
    // Distances are measured between pixel centres and the canvas centre, hence the 0.5 added
    // below. A canvas without an opaque pixel gives 0, the same as a tip pointing north.
    const double cx = c.Width() / 2.0, cy = c.Height() / 2.0;
    double best = -1, bearing = 0;
    for (int32_t y = 0; y < c.Height(); ++y) {
        for (int32_t x = 0; x < c.Width(); ++x) {
            // Leaves out the faint pixels of smoothed edges, which could otherwise count as the
            // tip.
            if (c.Get(x, y).a < 128) continue;
            const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
            if (dx * dx + dy * dy > best) {
                best = dx * dx + dy * dy;
                // With y growing downwards, atan2(dx, -dy) is 0 at north and grows clockwise: dx
                // 5, dy 0 gives 90, east. Western directions come out negative and are shifted by
                // 360 on return.
                bearing = std::atan2(dx, -dy) * 180 / M_PI;
            }
        }
    }
    return bearing < 0 ? bearing + 360 : bearing;
}

// The position overlay's choice among the 2-D arrows for a course and angle offset.
size_t ArrowIndex(int course, int offset) {
    // Each picture covers 15 degrees. Courses 7 to 21 give 1, and 352 gives 360 / 15 = 24, which
    // wraps to picture 0. The sum of course and offset must not be negative, because % keeps the
    // sign.
    const size_t index = static_cast<size_t>(((course + offset) % 360 + 8) / 15);
    return index == 24 ? 0 : index;
}

// Searches the text without parsing the XML: every element with exactly this tag and no attributes
// counts, in file order and whichever list it belongs to. A missing file gives an empty list.
std::vector<std::string> SettingsList(const std::string& element) {
    std::ifstream in(std::string(testsupport::SourceFolder()) + "/data/settings/ApplicationSettings.xml");
    std::stringstream text;
    text << in.rdbuf();
    const std::string all = text.str();
    // The closing bracket is part of the search text, so "Pic" does not also match "Pic2D" or
    // "Pic3D".
    const std::string open = "<" + element + ">", close = "</" + element + ">";
    std::vector<std::string> values;
    for (size_t at = all.find(open); at != std::string::npos; at = all.find(open, at)) {
        // Stepping past the opening tag both marks the start of the value and lets the next search
        // move on.
        at += open.size();
        const size_t end = all.find(close, at);
        if (end == std::string::npos) break;
        values.push_back(all.substr(at, end - at));
    }
    return values;
}

TEST(IconFamiliesTest, ArrowTipsPointAtTheirCourseAndTheSettingsListSelectsThem) {
    const auto arrows = PaintFamily("arrows");
    for (int k = 0; k < 24; ++k) {
        const double bearing = TipBearing(*Named(arrows, "pos_arrow_" + std::to_string(k)).canvas);
        // The difference is taken around the circle: a tip at 359 degrees for picture 0 is 359 off
        // at first and 1 after the next line.
        double off = std::fabs(bearing - 15 * k);
        off = std::min(off, 360 - off);
        EXPECT_LE(off, 3.0) << "picture " << k << " points at " << bearing;
    }
    const std::vector<std::string> list = SettingsList("Pic2D");
    // Must hold before the loop below, which indexes the list with values up to 23.
    ASSERT_EQ(list.size(), 24u);
    const struct {
        int course;
        size_t picture;
    } courses[] = {{0, 0}, {352, 0}, {8, 1}};
    for (const auto& c : courses) {
        const size_t index = ArrowIndex(c.course, 0);
        EXPECT_EQ(index, c.picture) << c.course;
        // Keeps what follows the last backslash; the next line drops the four characters of ".png"
        // to get the picture's name in the description.
        const std::string name = list[index].substr(list[index].rfind('\\') + 1);
        const iconpaint::Picture& picture = Named(arrows, name.substr(0, name.size() - 4));
        // The map control manager's picture loader is not there yet; the kit's loader is what
        // it decodes with.
        const std::vector<uint8_t> png = iconpaint::Encode(picture, "arrows.txt");
        const kit::ImageSource source(png.data(), png.size());
        const gfx::PixelFormat alpha = gfx::PixelFormat::A8;
        kit::LoadedImage loaded;
        EXPECT_TRUE(kit::KitImageLoader::Load(source, gfx::PixelFormat::RGB565, &alpha, 0, 0, loaded)) << name;
    }
    EXPECT_EQ(SettingsList("Pic3D"), (std::vector<std::string>{"pictures\\pos_arrow_3d.png"}));
}

TEST(IconFamiliesTest, LaneSettingsListNamesTheLanePicturesInTheOverlaysOrder) {
    const auto lanes = PaintFamily("lanes");
    // The order is part of the check: the two end pictures, then types 0 to 8, then the same nine
    // with "_rec", 20 entries in all.
    std::vector<std::string> expected = {"pictures\\lane_end_left.png", "pictures\\lane_end_right.png"};
    for (const char* suffix : {"", "_rec"})
        for (int type = 0; type < 9; ++type) expected.push_back("pictures\\lane_" + std::to_string(type) + suffix + ".png");
    // "Pic" is the start flag's key too; it follows the lane list in the file.
    std::vector<std::string> listed = SettingsList("Pic");
    ASSERT_EQ(listed.size(), expected.size() + 1);
    // Drops the start flag's entry, the last one found. The size check above also makes sure that
    // there is an entry to remove.
    listed.pop_back();
    EXPECT_EQ(listed, expected);
    for (size_t i = 0; i < expected.size(); ++i) {
        // Cuts the 9 characters of "pictures\" and the 4 of ".png": "pictures\lane_0.png" has 19
        // characters, and the 6 left are "lane_0".
        const std::string name = expected[i].substr(9, expected[i].size() - 13);
        EXPECT_NO_THROW(Named(lanes, name));
    }
    // Picture 2, the type-0 lane, gives the width of every lane picture.
    for (size_t i = 2; i < expected.size(); ++i) {
        EXPECT_EQ(Named(lanes, expected[i].substr(9, expected[i].size() - 13)).canvas->Width(),
                  Named(lanes, "lane_0").canvas->Width());
    }
}

// Mean distance of the opaque pixels' luminance from their mean.
double Contrast(const iconpaint::IconCanvas& c) {
    // Luminances of 100 and 200 have the mean 150 and give a contrast of 50. At least one opaque
    // pixel is needed: with none the result is NaN, and the comparison using it fails.
    std::vector<double> l;
    for (int32_t y = 0; y < c.Height(); ++y)
        for (int32_t x = 0; x < c.Width(); ++x)
            if (c.Get(x, y).a >= 128) l.push_back(Luminance(c.Get(x, y)));
    double mean = 0;
    for (double v : l) mean += v;
    mean /= static_cast<double>(l.size());
    double spread = 0;
    for (double v : l) spread += std::fabs(v - mean);
    return spread / static_cast<double>(l.size());
}

TEST(IconFamiliesTest, ButtonStatesShareASizeAndGrayedHasLessContrast) {
    const auto buttons = PaintFamily("buttons");
    for (const char* size : {"menu", "list", "key", "small"}) {
        const std::string base = std::string("button_") + size + "_";
        const iconpaint::Picture& standard = Named(buttons, base + "standard");
        for (const char* state : {"highlighted", "pressed", "grayed", "focused"}) {
            const iconpaint::Picture& other = Named(buttons, base + state);
            EXPECT_EQ(other.canvas->Width(), standard.canvas->Width()) << base << state;
            EXPECT_EQ(other.canvas->Height(), standard.canvas->Height()) << base << state;
        }
        // The grayed face has to stay below half of the standard contrast; being merely a little
        // flatter is not enough.
        EXPECT_LT(Contrast(*Named(buttons, base + "grayed").canvas), Contrast(*standard.canvas) / 2) << size;
    }
}

TEST(IconFamiliesTest, MapStyleIconsAreSixteenPixelEightBitBmps) {
    size_t count = 0;
    for (const iconpaint::Picture& p : PaintFamily("poi")) {
        // The family may hold pictures in other formats; the final count makes sure that this
        // filter does not skip everything.
        if (p.format != "bmp8") continue;
        ++count;
        EXPECT_EQ(p.canvas->Width(), 16) << p.name;
        EXPECT_EQ(p.canvas->Height(), 16) << p.name;
        EXPECT_EQ(p.key, (gfx::Rgba{128, 128, 0, 255}));
        const std::vector<uint8_t> bmp = iconpaint::Encode(p, "poi.txt");
        // Byte 28 is the low byte of the bits per pixel: 14 bytes of file header, then offset 14
        // in the info header.
        EXPECT_EQ(bmp[28], 8) << p.name;
    }
    EXPECT_EQ(count, 5u);
}

TEST(IconFamiliesTest, EveryPictureReadsBackThroughTheKitsLoader) {
    for (const std::string& family : Families()) {
        for (const iconpaint::Picture& picture : PaintFamily(family)) {
            // The family name serves as the source name that Encode puts in front of its error
            // messages.
            const std::vector<uint8_t> bytes = iconpaint::Encode(picture, family);
            const std::string result =
                picture.format == "png" ? ComparePng(*picture.canvas, bytes) : CompareBmp565(picture, bytes);
            EXPECT_EQ(result, "") << family << "/" << picture.name;
        }
    }
}

// Hashes the pixels as R, G, B, A row by row. The dimensions are not part of the hash, so two
// shapes with the same byte sequence share a digest; the golden check passes the size separately
// for that reason.
std::string PixelDigest(const iconpaint::IconCanvas& c) {
    std::vector<unsigned char> rgba;
    for (int32_t y = 0; y < c.Height(); ++y) {
        for (int32_t x = 0; x < c.Width(); ++x) {
            const gfx::Rgba p = c.Get(x, y);
            rgba.insert(rgba.end(), {p.r, p.g, p.b, p.a});
        }
    }
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(rgba.data(), rgba.size(), digest);
    std::ostringstream hex;
    // Writing the two halves of a byte separately keeps leading zeros, so 0x0a becomes "0a". The
    // shift and the mask also turn the char into an int, which prints as a number.
    for (unsigned char b : digest) hex << std::hex << (b >> 4) << (b & 15);
    return hex.str();
}

// The icon names of both event tables (their icon field), each a BMP of the sign family in
// the sign folder and in its US folder.
TEST(IconFamiliesTest, EveryEventIconHasItsBmpInBothSignFolders) {
    std::map<std::string, std::string> formats;
    // Names of the US pictures carry the prefix "us/" within the same family, so one map serves
    // both folders.
    for (const iconpaint::Picture& p : PaintFamily("signs")) formats[p.name] = p.format;
    size_t icons = 0;
    for (const char* language : {"Eng", "Ger"}) {
        std::ifstream in(std::string(testsupport::SourceFolder()) + "/data/tmc/Events_" + language + "/Events.txt");
        ASSERT_TRUE(in) << language;
        for (std::string line; std::getline(in, line);) {
            if (line.empty() || line[0] == '#') continue;
            std::vector<std::string> fields;
            std::istringstream split(line);
            for (std::string f; std::getline(split, f, ';');) fields.push_back(f);
            constexpr size_t kIconField = 12;
            // Rows with fewer than 13 fields or an empty icon field name no icon and are skipped.
            // A trailing empty field is not returned by getline, so such a row counts as short.
            if (fields.size() <= kIconField || fields[kIconField].empty()) continue;
            const std::string& icon = fields[kIconField];
            // Has to come first: the two substr calls below subtract 4 from the unsigned size.
            ASSERT_GT(icon.size(), 4u);
            EXPECT_EQ(icon.substr(icon.size() - 4), ".bmp") << icon;
            const std::string name = icon.substr(0, icon.size() - 4);
            for (const std::string& folder : {std::string(), std::string("us/")}) {
                const auto it = formats.find(folder + name);
                ASSERT_NE(it, formats.end()) << language << ": " << folder << name;
                EXPECT_EQ(it->second, "bmp24") << folder << name;
            }
            ++icons;
        }
    }
    // Without this check, tables that hold no icon at all would pass.
    EXPECT_GT(icons, 0u);
}

// A file that cannot be opened gives "", for which AttributeOf returns 0 and ImageListPath "", so
// the tests notice it at their own checks.
std::string ReadSource(const std::string& relative) {
    std::ifstream in(std::string(testsupport::SourceFolder()) + "/" + relative, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The image list's picture of an ID ("folder\name.png"), "" when the ID has none.
std::string ImageListPath(int id) {
    // Fields are split at blanks, so a path ends at its first space. The ID is compared as text
    // and the first match wins. A path of "-" stands for no picture and gives "" as well.
    std::istringstream lines(ReadSource("data/gui/images.txt"));
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        std::string first, symbol, path;
        if (!(fields >> first >> symbol >> path) || first != std::to_string(id)) continue;
        return path == "-" ? "" : path;
    }
    return "";
}

// A row dialog's attribute value on the element of the given class.
int AttributeOf(const std::string& source, const std::string& element, const std::string& attribute) {
    // Looks only at the first such element, and only up to its closing bracket. The blank after
    // the element name keeps CNavGenericButton from matching CNavGenericButtonExt; the one before
    // the attribute keeps "width" from matching the end of a longer name. An attribute that starts
    // a new line without a blank is not found.
    const size_t at = source.find("<" + element + " ");
    const size_t end = source.find('>', at);
    const size_t value = source.find(" " + attribute + "=\"", at);
    // A missing element or attribute gives 0, which callers cannot tell from a written 0.
    if (at == std::string::npos || value == std::string::npos || value > end) return 0;
    // The 3 stands for the blank, the equals sign and the opening quote around the name; stoi then
    // stops at the closing quote.
    return std::stoi(source.substr(value + attribute.size() + 3));
}

// The traffic list's rows: the road box (the entry control's second icon, stretched over the
// box of the road number) and the pictures the list filler gives the avoid toggle by kind are
// in the image list and painted at the sizes the row dialogs give them.
TEST(IconFamiliesTest, TheTrafficRowsPicturesArePaintedAtTheirRowsSizes) {
    // Keyed the way the image list writes its paths, with a backslash. The pointers refer into
    // `traffic`, which must stay unchanged while the map is in use.
    std::map<std::string, const iconpaint::Picture*> painted;
    const auto traffic = PaintFamily("traffic");
    for (const iconpaint::Picture& p : traffic) painted["traffic\\" + p.name + ".png"] = &p;
    const std::string toggleRow = ReadSource("data/gui/dialogs/trafficrowtoggle.gui");
    const int toggleSide = AttributeOf(toggleRow, "CNavGenericButtonExt", "width");
    // The icon is inset by secondIconX on both sides: an inset of 4 in a toggle of 40 would leave
    // 32.
    const int iconSide = toggleSide - 2 * AttributeOf(toggleRow, "CNavGenericButtonExt", "secondIconX");
    ASSERT_EQ(toggleSide, 40);
    struct Case {
        int id;
        int width;
        int height;
    };
    std::vector<Case> cases = {{125, toggleSide, toggleSide}, {126, toggleSide, toggleSide},
                               {127, toggleSide, toggleSide}, {128, toggleSide, toggleSide},
                               {382, iconSide, iconSide},     {383, iconSide, iconSide}};
    for (const char* row : {"trafficrow.gui", "trafficrowtoggle.gui"}) {
        const std::string source = ReadSource(std::string("data/gui/dialogs/") + row);
        // The box picture's ID comes from the row dialog itself, so changing it there moves the
        // check to the new picture.
        const int box = AttributeOf(source, "CNavTMCEntryControl", "secondIconStandard");
        EXPECT_NE(box, 0) << row;
        // The road number is written into the box: the fourth text's rectangle.
        cases.push_back({box, AttributeOf(source, "fourthText", "width"), AttributeOf(source, "fourthText", "height")});
    }
    for (const Case& c : cases) {
        const std::string path = ImageListPath(c.id);
        const auto it = painted.find(path);
        // An ID without a picture gives the path "", which is no key of the map, so it stops here
        // before the iterator is used.
        ASSERT_NE(it, painted.end()) << c.id << " names '" << path << "'";
        EXPECT_EQ(it->second->canvas->Width(), c.width) << path;
        EXPECT_EQ(it->second->canvas->Height(), c.height) << path;
    }
    // Avoided and open differ at a glance: the toggle's frame and its icon both change.
    EXPECT_NE(PixelDigest(*painted.at(ImageListPath(125))->canvas), PixelDigest(*painted.at(ImageListPath(126))->canvas));
    EXPECT_NE(PixelDigest(*painted.at(ImageListPath(382))->canvas), PixelDigest(*painted.at(ImageListPath(383))->canvas));
}

// The selection rows' marks (the settings choice row, dialog 126, and the traffic filter
// rows): each a painted picture in the image list that fits in its row below the mark offset.
TEST(IconFamiliesTest, TheSelectionMarksArePaintedAndFitTheirRows) {
    std::map<std::string, const iconpaint::Picture*> painted;
    const auto marks = PaintFamily("marks");
    for (const iconpaint::Picture& p : marks) painted["marks\\" + p.name + ".png"] = &p;
    for (const char* row : {"settingschoice.gui", "trafficselection.gui"}) {
        const std::string source = ReadSource(std::string("data/gui/dialogs/") + row);
        const int height = AttributeOf(source, "CNavSelectionControl", "height");
        const int markY = AttributeOf(source, "CNavSelectionControl", "markY");
        for (const char* mark : {"singleMarkOff", "singleMarkOn", "multiMarkOff", "multiMarkOn"}) {
            // The IDs come from the dialog source, so both rows are checked with the marks they
            // really name.
            const int id = AttributeOf(source, "CNavSelectionControl", mark);
            const auto it = painted.find(ImageListPath(id));
            ASSERT_NE(it, painted.end()) << row << " " << mark << " " << id;
            // A mark may end exactly at the row's lower edge, hence less or equal.
            EXPECT_LE(markY + it->second->canvas->Height(), height) << row << " " << mark;
        }
    }
}

TEST(IconFamiliesTest, EveryPictureMatchesItsGoldenDigest) {
    const std::string manifest = std::string(testsupport::SourceFolder()) + "/tests/golden/icons.txt";
    size_t count = 0;
    for (const std::string& family : Families()) {
        for (const iconpaint::Picture& picture : PaintFamily(family)) {
            const iconpaint::IconCanvas& c = *picture.canvas;
            const std::string size = std::to_string(c.Width()) + "x" + std::to_string(c.Height());
            const std::string error =
                testsupport::CheckGoldenDigest(manifest, "icons/" + family + "/" + picture.name, size, PixelDigest(c),
                                               [&c](const std::string& path) {
                                                   // The callback writes the painted picture to the
                                                   // path it is given. It reports a failed write as
                                                   // false instead of letting the IconError escape into
                                                   // the golden check.
                                                   try {
                                                       iconpaint::WriteFileAtomically(path, iconpaint::EncodePng(c));
                                                   } catch (const iconpaint::IconError&) {
                                                       return false;
                                                   }
                                                   return true;
                                               });
            EXPECT_EQ(error, "");
            ++count;
        }
    }
    // Guards against a family list that comes back empty or cut short, which would otherwise
    // compare little and pass.
    EXPECT_GT(count, 100u);
}

}  // namespace
}  // namespace iconpainttest
