#pragma once
// Where an object of a dialog source (data/gui/dialogs/*.gui) lies on the 480 x 272 screen:
// its rectangle adds the x and y of every control element around it, styles of styles.gui
// applied (an explicit attribute wins), object IDs given by number or by a name of ids.txt.
// End-to-end scripts tap an object's centre with it, in screen pixels of the run's scale.
#include <cstdint>
#include <map>
#include <string>

namespace testsupport {

struct DialogRect {
    double left = 0.0;
    double top = 0.0;
    double right = 0.0;
    double bottom = 0.0;

    double CentreX() const { return (left + right) / 2.0; }
    double CentreY() const { return (top + bottom) / 2.0; }
};

class DialogGeometry {
public:
    // Reads the source; the styles and the ID names are optional ("" for none). Throws
    // std::runtime_error naming the file when one cannot be read.
    explicit DialogGeometry(const std::string& source, const std::string& styles = "", const std::string& ids = "");
    // The sources of data/gui: data/gui/dialogs/<file>, styles.gui and ids.txt.
    static DialogGeometry FromGuiData(const std::string& file);

    bool Has(int32_t objectId) const { return rects_.count(objectId) != 0; }
    // Throws std::runtime_error when the source has no object with the ID.
    DialogRect RectOf(int32_t objectId) const;
    // A number the object's element gives itself (a schematic's "areaX"), or the fallback.
    double Number(int32_t objectId, const std::string& attribute, double fallback = 0.0) const;
    // "TIME tap X Y" of the object's centre at the screen scale (2 for the 960 x 544 window),
    // whole pixels rounded down.
    std::string TapLine(uint32_t timeMs, int32_t objectId, int scale = 1) const;
    // A tap line at a point of the screen, the coordinates rounded down.
    static std::string TapLineAt(uint32_t timeMs, double x, double y);

private:
    std::string source_;
    std::map<int32_t, DialogRect> rects_;
    std::map<int32_t, std::map<std::string, std::string>> attributes_;
};

}  // namespace testsupport
