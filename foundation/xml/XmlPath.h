#pragma once
// Key paths over an XML tree ("/Settings/Display/Brightness"). Steps:
//   Name               every child element called Name
//   Name[n]            the n-th (from 0) of the equally named children
//   Name@Attr='Value'  the children called Name whose FIRST attribute has that value
//                      (the attribute's name is not compared)
//   Name&@Attr&Child   last step only: every Name whose first attribute is called Attr,
//                      each followed in the results by its first Child element
// One XmlPath serves one operation.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/xml/Forward.h"

struct XmlPathStep {
    std::wstring name;
    std::wstring index;
    std::wstring attributeName;
    std::wstring attributeValue;
    std::wstring childName;
    bool list = false;
};

class XmlPath {
public:
    // Malformed paths end at the end of the text; what they match is then whatever
    // the steps read so far say.
    void Parse(std::wstring_view path);
    // The first step is matched against start and its following siblings.
    void Find(XmlElement* start, std::wstring_view path);
    // As Find, but creates what is missing (one element per missing step, the last one
    // being the only result).
    void FindOrCreate(XmlElement* start, std::wstring_view path);
    void FindListItems(XmlElement* first);

    const std::vector<XmlPathStep>& Steps() const { return steps_; }
    const XmlPathStep& LastStep() const { return last_; }
    const std::vector<XmlElement*>& Results() const { return results_; }

    // The text child of the first result; an empty one is inserted when there is none.
    XmlText* FirstValueNode();

    // Appends an element (with the attribute when the value is not empty, and a text
    // child holding the encoded text, also when empty); null when name is empty.
    static XmlElement* CreateChild(XmlNode* parent, std::wstring_view name, std::wstring_view attributeName,
                                   std::wstring_view attributeValue, std::wstring_view text);
    // A text node with the encoded text, before the first child element (or last).
    static XmlText* InsertTextChild(XmlElement* element, std::wstring_view text);
    // Each child element's name to the value of its first child when that is a text node
    // (not decoded); children without one are left out, a later equal name wins.
    static void ElementToMap(const XmlElement* element, std::map<std::wstring, std::wstring>& map);

private:
    void Resolve(XmlElement* start, std::wstring_view path, bool create);
    // Every element is visited at most once per resolution, so the results are distinct.
    void Add(XmlElement* element);
    void CreateFrom(size_t firstStep, XmlNode* parent);

    std::vector<XmlPathStep> steps_;
    XmlPathStep last_;
    std::vector<XmlElement*> results_;
};

// Decimal number as the key paths and typed readers read it: leading digits after
// optional white space and sign, 0 for no number, clamped to 32 bits.
int XmlParseDecimal(std::wstring_view text);
