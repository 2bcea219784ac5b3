/*
 * Parses a dialog source once, in the constructor, and flattens its tree of controls into two maps
 * keyed by object ID: absolute rectangles and attributes with styles merged in. The style and ID
 * tables are read first, because the recursive walk resolves both kinds of name while it descends.
 * The XML is released when the constructor ends, and the lookups read only the maps. An ID the
 * dialog lacks is therefore reported at the lookup, not at load time.
 */
#include "tests/support/DialogGeometry.h"

#include <cctype>
#include <cmath>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <stdexcept>

#include "foundation/xml/XmlAttribute.h"
#include "foundation/xml/XmlDocument.h"
#include "foundation/xml/XmlElement.h"
#include "platform/text/TextConvert.h"
#include "tests/support/BuildPaths.h"

namespace testsupport {

namespace {

using Attributes = std::map<std::string, std::string>;
using Styles = std::map<std::string, Attributes>;

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error(path + ": cannot be read");
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A document without a root element is refused as well, so callers dereference FirstChildElement()
// of the result without a null check.
std::unique_ptr<XmlDocument> ParseFile(const std::string& path) {
    auto document = std::make_unique<XmlDocument>();
    if (!document->ParseFileBytes(ReadFile(path)) || document->Error() || !document->FirstChildElement()) {
        throw std::runtime_error(path + ": not an XML document");
    }
    return document;
}

std::string Name(const XmlElement& element) { return platform::WideToUtf8(element.Value().str()); }

Attributes AttributesOf(const XmlElement& element) {
    Attributes out;
    for (const XmlAttribute* a = element.FirstAttribute(); a; a = a->Next()) {
        out[platform::WideToUtf8(a->Name().str())] = platform::WideToUtf8(a->Value().str());
    }
    return out;
}

// The name becomes the key and is taken out of the attributes; otherwise merging a style would
// give a control the style's name. If two styles share a name, the last one stays.
Styles ReadStyles(const std::string& path) {
    Styles styles;
    if (path.empty()) return styles;
    const std::unique_ptr<XmlDocument> document = ParseFile(path);
    for (const XmlElement* style = document->FirstChildElement()->FirstChildElement(); style;
         style = style->NextSiblingElement()) {
        Attributes attributes = AttributesOf(*style);
        const std::string name = attributes["name"];
        attributes.erase("name");
        styles[name] = attributes;
    }
    return styles;
}

// "name number" lines; "#" starts a comment.
std::map<std::string, int32_t> ReadIds(const std::string& path) {
    std::map<std::string, int32_t> ids;
    if (path.empty()) return ids;
    std::istringstream lines(ReadFile(path));
    for (std::string line; std::getline(lines, line);) {
        // Without a '#', find gives npos and substr keeps the whole line. "ok 12 # confirm" yields
        // ok = 12; a line left without a name or a number is skipped.
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        std::string name;
        int32_t number = 0;
        if (words >> name >> number) ids[name] = number;
    }
    return ids;
}

// Control elements are named after their class; fields (label, command, font ...) are not.
bool IsControl(const std::string& name) { return !name.empty() && std::isupper(static_cast<unsigned char>(name[0])); }

// Holds references to the constructor's local tables and to the maps being filled, so it must not
// outlive that constructor. Its methods can be const and still fill rects and given, since those
// are references.
struct Walk {
    const Styles& styles;
    const std::map<std::string, int32_t>& ids;
    const std::string& file;
    std::map<int32_t, DialogRect>& rects;
    std::map<int32_t, Attributes>& given;

    // An absent attribute counts as 0, but text that does not start with a number makes std::stod
    // throw.
    double Number(const Attributes& attributes, const char* name) const {
        const auto it = attributes.find(name);
        return it == attributes.end() ? 0.0 : std::stod(it->second);
    }
    void Element(const XmlElement& element, double originX, double originY) const {
        Attributes attributes = AttributesOf(element);
        if (const auto style = attributes.find("style"); style != attributes.end()) {
            const auto set = styles.find(style->second);
            if (set == styles.end()) throw std::runtime_error(file + ": unknown style '" + style->second + "'");
            // The copy starts from the style and the element's own attributes are written over it:
            // a style of width 80 and height 20 on an element with width 100 gives 100 x 20.
            Attributes merged = set->second;
            for (const auto& [key, value] : attributes) merged[key] = value;
            attributes = merged;
        }
        // Positions add up on the way down: a control at x 10 inside a panel at x 100 lies at 110.
        // One without x starts at its parent's left edge.
        const double x = originX + Number(attributes, "x");
        const double y = originY + Number(attributes, "y");
        // A control without an ID is not recorded, yet its offset still counts for its children.
        if (const auto id = attributes.find("id"); id != attributes.end()) {
            int32_t number = 0;
            if (const auto named = ids.find(id->second); named != ids.end()) {
                number = named->second;
            } else {
                // An ID not found in the table has to be numeric; std::stol throws if it does not
                // start with a number.
                number = static_cast<int32_t>(std::stol(id->second));
            }
            // The first of an ID wins, as in the framework's lookup.
            if (rects.emplace(number, DialogRect{x, y, x + Number(attributes, "width"), y + Number(attributes, "height")})
                    .second) {
                // Stored only when the rectangle was inserted, so both maps describe the same
                // element for a repeated ID.
                given[number] = attributes;
            }
        }
        for (const XmlElement* child = element.FirstChildElement(); child; child = child->NextSiblingElement()) {
            if (IsControl(Name(*child))) Element(*child, x, y);
        }
    }
};

}  // namespace

DialogGeometry::DialogGeometry(const std::string& source, const std::string& styles, const std::string& ids)
    : source_(source) {
    const std::unique_ptr<XmlDocument> document = ParseFile(source);
    const XmlElement* dialog = document->FirstChildElement();
    const Styles styleTable = ReadStyles(styles);
    const std::map<std::string, int32_t> idTable = ReadIds(ids);
    const Walk walk{styleTable, idTable, source, rects_, attributes_};
    // The dialog element itself is not walked: its own x and y are left out, and its top-level
    // controls start from 0, 0.
    for (const XmlElement* root = dialog->FirstChildElement(); root; root = root->NextSiblingElement()) {
        if (IsControl(Name(*root))) walk.Element(*root, 0.0, 0.0);
    }
}

DialogGeometry DialogGeometry::FromGuiData(const std::string& file) {
    const std::string gui = GuiDataFolder();
    return DialogGeometry(gui + "/dialogs/" + file, gui + "/styles.gui", gui + "/ids.txt");
}

DialogRect DialogGeometry::RectOf(int32_t objectId) const {
    const auto it = rects_.find(objectId);
    if (it == rects_.end()) throw std::runtime_error(source_ + ": no object " + std::to_string(objectId));
    return it->second;
}

// The stored attributes include those of the style, so the fallback applies only when neither the
// element nor its style gives the value.
double DialogGeometry::Number(int32_t objectId, const std::string& attribute, double fallback) const {
    const auto object = attributes_.find(objectId);
    if (object == attributes_.end()) throw std::runtime_error(source_ + ": no object " + std::to_string(objectId));
    const auto value = object->second.find(attribute);
    return value == object->second.end() ? fallback : std::stod(value->second);
}

std::string DialogGeometry::TapLine(uint32_t timeMs, int32_t objectId, int scale) const {
    const DialogRect rect = RectOf(objectId);
    // Scaling comes before the rounding: a centre at 22.5 becomes 45 at scale 2, where rounding
    // first would give 44.
    return TapLineAt(timeMs, rect.CentreX() * scale, rect.CentreY() * scale);
}

std::string DialogGeometry::TapLineAt(uint32_t timeMs, double x, double y) {
    // The cast alone would cut towards zero; floor also takes -0.5 down to -1.
    return std::to_string(timeMs) + " tap " + std::to_string(static_cast<int64_t>(std::floor(x))) + " " +
           std::to_string(static_cast<int64_t>(std::floor(y)));
}

}  // namespace testsupport
