/*
 * Turns the tab-separated demo source into a DemoSource and refuses it unless it is complete.
 * ParseDemoSource hands each entry line to one Parser, which picks the handler by the first field
 * and fills the result in place. Finish must run after the last line, because only then can
 * missing entries and wrong counts be told. The first fault ends the parse with a SourceError.
 */
#include "tools/demodata/DemoSource.h"

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <utility>

#include "tools/demodata/SourceText.h"

namespace demodata {

namespace {

// Finish demands exactly these counts, so adding a place to the source means changing the number
// here too.
constexpr size_t kFavourites = 3;
constexpr size_t kRecent = 5;
constexpr size_t kTourStops = 2;
// Above the motorway's speed no road of the region is driven.
constexpr double kMaxSpeed = 250.0;

// Empty fields between tabs are kept and refused later, but a tab at the very end adds no field.
// An empty line gives no fields at all, so callers must not pass one on to code that reads the
// first field.
std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields;
    std::string field;
    std::istringstream in(line);
    while (std::getline(in, field, '\t')) fields.push_back(field);
    return fields;
}

// A number, all of the field; false for anything else.
bool ReadNumber(const std::string& field, double& out) {
    // Without this test an empty field would pass as 0, since strtod stops at its start, which is
    // also its end.
    if (field.empty()) return false;
    char* end = nullptr;
    out = std::strtod(field.c_str(), &end);
    // "12x" fails because strtod stops before the "x"; "inf", "nan" and overflowing numbers fail
    // the finite test. The output may have been written even when the result is false.
    return end == field.c_str() + field.size() && std::isfinite(out);
}

// Keeps references to the file name and the result, so both must outlive it. The flags record
// which single entries were seen, as a default value in the result can't show that.
class Parser {
public:
    Parser(const std::string& file, DemoSource& out) : file_(file), out_(out) {}

    void Line(size_t number, const std::string& text) {
        // Set before anything else, because Fail reports this number and Place stores it in the
        // place for later errors.
        line_ = number;
        const std::vector<std::string> f = Fields(text);
        const std::string& key = f[0];
        if (key == "home") {
            Single(home_, out_.home, Place(f, false), key);
        } else if (key == "favourite") {
            out_.favourites.push_back(Place(f, true));
        } else if (key == "recent") {
            out_.recent.push_back(Place(f, true));
        } else if (key == "start") {
            Single(start_, out_.start, Place(f, false), key);
        } else if (key == "destination") {
            Single(destination_, out_.destination, Place(f, false), key);
        } else if (key == "tour") {
            out_.tour.push_back(Place(f, false));
        } else if (key == "speed") {
            Speed(f);
        } else if (key == "turn-acceleration") {
            out_.turnAcceleration = Positive(f, "turn-acceleration M/S2");
            acceleration_ = true;
        } else if (key == "stand") {
            Count(f, 2, "stand SECONDS");
            // Zero is allowed here, unlike for the acceleration and the speeds: the drive then
            // starts without a stand.
            if (!ReadNumber(f[1], out_.standSeconds) || out_.standSeconds < 0.0) Fail("stand must be 0 s or more");
            stand_ = true;
        } else {
            Fail("unknown entry \"" + key + "\"");
        }
    }

    void Finish() {
        // The faults below concern the document as a whole, so they must not carry the number of
        // the last line read.
        line_ = 0;
        if (!home_) Fail("no home");
        if (!start_) Fail("no start");
        if (!destination_) Fail("no destination");
        if (out_.favourites.size() != kFavourites) Fail("expected " + std::to_string(kFavourites) + " favourites");
        if (out_.recent.size() != kRecent) Fail("expected " + std::to_string(kRecent) + " recent destinations");
        if (out_.tour.size() != kTourStops) Fail("expected " + std::to_string(kTourStops) + " tour stops");
        for (size_t c = 0; c < DemoSource::kRoadClasses; ++c) {
            // Line numbers start at 1, so 0 means that no line has set this class.
            if (out_.classSpeedLine[c] == 0) Fail("no speed for road class " + std::to_string(c));
        }
        if (!acceleration_) Fail("no turn-acceleration");
        if (!stand_) Fail("no stand");
    }

private:
    [[noreturn]] void Fail(const std::string& message) const { throw SourceError(file_, line_, message); }

    void Count(const std::vector<std::string>& f, size_t n, const char* form) const {
        if (f.size() != n) Fail(std::string("expected \"") + form + "\"");
        for (const std::string& field : f) {
            if (field.empty()) Fail(std::string("empty field in \"") + form + "\"");
        }
    }

    DemoPlace Place(const std::vector<std::string>& f, bool poiAllowed) const {
        DemoPlace place;
        place.line = line_;
        // "poi" in the second field selects the other form, but only for favourites and recent
        // destinations. "recent, poi, Museum, City Gallery" gives a category and a name there;
        // under "home" the same word would be taken as the town.
        if (poiAllowed && f.size() > 1 && f[1] == "poi") {
            Count(f, 4, "KIND poi CATEGORY NAME");
            place.poi = true;
            place.category = f[2];
            place.name = f[3];
            return place;
        }
        if (f.size() != 3 && f.size() != 4) Fail("expected \"KIND TOWN STREET [NUMBER]\"");
        for (const std::string& field : f) {
            if (field.empty()) Fail("empty field in \"KIND TOWN STREET [NUMBER]\"");
        }
        place.town = f[1];
        place.street = f[2];
        // The number stays empty with three fields, which stands for the street as a whole.
        if (f.size() == 4) place.number = f[3];
        return place;
    }

    void Single(bool& seen, DemoPlace& slot, DemoPlace place, const std::string& key) const {
        // The new place was already parsed by the caller, so a malformed second entry is reported
        // for its form and a well-formed one as a repeat.
        if (seen) Fail("a second \"" + key + "\"");
        seen = true;
        slot = std::move(place);
    }

    double Positive(const std::vector<std::string>& f, const char* form) const {
        Count(f, 2, form);
        double value = 0.0;
        if (!ReadNumber(f[1], value) || value <= 0.0) Fail(std::string("\"") + form + "\" must be above 0");
        return value;
    }

    void Speed(const std::vector<std::string>& f) {
        Count(f, 3, "speed CLASS KM/H");
        double roadClass = 0.0;
        // Read as a floating-point number, so the whole-number test is needed: "2.5" differs from
        // its floor and fails. With seven classes, 6 passes and 7 fails. The range must be checked
        // before the cast and the array access below.
        if (!ReadNumber(f[1], roadClass) || roadClass < 0.0 || roadClass >= DemoSource::kRoadClasses ||
            roadClass != std::floor(roadClass)) {
            Fail("road class must be 0 to " + std::to_string(DemoSource::kRoadClasses - 1));
        }
        const auto c = static_cast<size_t>(roadClass);
        if (out_.classSpeedLine[c] != 0) Fail("a second speed for road class " + f[1]);
        double speed = 0.0;
        // A zero speed would never reach the destination.
        if (!ReadNumber(f[2], speed) || speed <= 0.0 || speed > kMaxSpeed) {
            Fail("speed of road class " + f[1] + " must be above 0 and at most 250 km/h");
        }
        out_.classSpeed[c] = speed;
        // Marks the class as set, which both the repeat test above and Finish rely on.
        out_.classSpeedLine[c] = line_;
    }

    const std::string& file_;
    DemoSource& out_;
    size_t line_ = 0;
    bool home_ = false, start_ = false, destination_ = false, acceleration_ = false, stand_ = false;
};

}  // namespace

DemoSource ParseDemoSource(const std::string& file, const std::string& bytes) {
    DemoSource source;
    Parser parser(file, source);
    const std::vector<std::string> lines = SplitLines(file, bytes, false);
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        // Only a "#" in the first column makes a comment. A line holding just blanks isn't empty
        // and fails as an unknown entry.
        if (line.empty() || line[0] == '#') continue;
        // Skipped lines still count, so the number matches the line in the file.
        parser.Line(i + 1, line);
    }
    parser.Finish();
    return source;
}

DemoSource ReadDemoSource(const std::string& path) { return ParseDemoSource(path, ReadUtf8Source(path)); }

}  // namespace demodata
