#include "foundation/xml/XmlAccess.h"

#include <charconv>
#include <string>

#include "foundation/xml/XmlElement.h"
#include "foundation/xml/XmlEntities.h"
#include "foundation/xml/XmlParsing.h"
#include "foundation/xml/XmlPath.h"
#include "foundation/xml/XmlText.h"

namespace {

// Text of the value node of the first result, or null when there is none.
const XmlString* FirstValue(XmlPath& path) {
    XmlText* node = path.FirstValueNode();
    return node != nullptr ? &node->Value() : nullptr;
}

bool SetFirstValue(XmlPath& path, std::wstring_view text) {
    XmlText* node = path.FirstValueNode();
    if (node == nullptr) return false;
    node->SetValue(text);
    return true;
}

const XmlText* TextChild(const XmlNode* element) {
    const XmlNode* child = element->FirstChild();
    return (child != nullptr && child->Type() == XmlNodeType::Text) ? static_cast<const XmlText*>(child) : nullptr;
}

// Stores the encoded value in the element's leading text child (inserting one if needed).
bool SetElementText(XmlElement* element, std::wstring_view value) {
    XmlNode* child = element->FirstChild();
    if (child != nullptr && child->Type() == XmlNodeType::Text) {
        child->SetValue(XmlEncodeEntities(value));
        return true;
    }
    return XmlPath::InsertTextChild(element, value) != nullptr;
}

XmlElement* FirstChildNamed(XmlElement* element, std::wstring_view name) {
    for (XmlElement* child = element->FirstChildElement(); child != nullptr; child = child->NextSiblingElement()) {
        if (child->Value().Equals(name)) return child;
    }
    return nullptr;
}

// Removes results[from..] from their parents, last first: a list-form path lists each
// element before its child, and the child must go before the element that owns it.
bool RemoveResultsFrom(const std::vector<XmlElement*>& results, size_t from) {
    for (size_t i = results.size(); i > from; --i) {
        XmlElement* element = results[i - 1];
        XmlNode* parent = element->Parent();
        if (parent == nullptr || !parent->RemoveChild(element)) return false;
    }
    return true;
}

// One value per result: fill stores it in the first results; for the rest, elements are
// appended like the last step (empty text) and filled; results left over are removed.
template <class Value, class Fill>
bool SetListValues(const XmlPath& xmlPath, const std::vector<Value>& values, Fill fill) {
    const std::vector<XmlElement*>& results = xmlPath.Results();
    if (results.empty()) return false;
    const XmlPathStep& last = xmlPath.LastStep();
    XmlNode* listParent = results.back()->Parent();
    for (size_t i = 0; i < values.size(); ++i) {
        XmlElement* element = i < results.size() ? results[i]
                                                 : XmlPath::CreateChild(listParent, last.name, last.attributeName,
                                                                        last.attributeValue, L"");
        if (element == nullptr || !fill(element, values[i])) return false;
    }
    return RemoveResultsFrom(results, values.size());
}

template <class List, class Scan>
bool GetScannedList(XmlElement* start, std::wstring_view path, List& values, Scan scan) {
    XmlPath xmlPath;
    xmlPath.Find(start, path);
    typename List::value_type last{};  // a text that does not scan repeats the previous number
    for (XmlElement* result : xmlPath.Results()) {
        const XmlText* text = TextChild(result);
        if (text == nullptr) continue;
        scan(text->Value().view(), last);
        values.push_back(last);
    }
    return !values.empty();
}

}  // namespace

bool XmlScanFloat(std::wstring_view text, float& value) {
    size_t i = 0;
    while (i < text.size() && xmlparse::IsWhiteSpace(text[i])) ++i;
    if (i + 1 < text.size() && text[i] == L'+' && text[i + 1] != L'-') ++i;  // from_chars takes no "+"
    std::string ascii;
    for (; i < text.size() && text[i] > L' ' && text[i] < 0x7F; ++i) ascii += static_cast<char>(text[i]);
    float parsed = 0;
    const auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), parsed);
    if (error != std::errc() || end == ascii.data()) return false;
    value = parsed;
    return true;
}

bool XmlGetInt(XmlElement* start, std::wstring_view path, int32_t& value) {
    XmlPath xmlPath;
    xmlPath.Find(start, path);
    const XmlString* text = FirstValue(xmlPath);
    if (text == nullptr || text->empty()) return false;
    value = XmlParseDecimal(text->view());
    return true;
}

bool XmlSetInt(XmlElement* start, std::wstring_view path, int32_t value) {
    XmlPath xmlPath;
    xmlPath.FindOrCreate(start, path);
    return SetFirstValue(xmlPath, std::to_wstring(value));
}

bool XmlGetFloat(XmlElement* start, std::wstring_view path, float& value) {
    XmlPath xmlPath;
    xmlPath.Find(start, path);
    const XmlString* text = FirstValue(xmlPath);
    if (text == nullptr || text->empty()) return false;
    XmlScanFloat(text->view(), value);
    return true;
}

bool XmlGetBool(XmlElement* start, std::wstring_view path, bool& value) {
    XmlPath xmlPath;
    xmlPath.Find(start, path);
    const XmlString* text = FirstValue(xmlPath);
    if (text == nullptr || text->empty()) return false;
    value = !text->Equals(L"0");
    return true;
}

bool XmlSetBool(XmlElement* start, std::wstring_view path, bool value) {
    XmlPath xmlPath;
    xmlPath.Find(start, path);
    return SetFirstValue(xmlPath, value ? L"1" : L"0");
}

bool XmlGetString(XmlElement* start, std::wstring_view path, std::wstring& value) {
    XmlPath xmlPath;
    xmlPath.Find(start, path);
    const XmlString* text = FirstValue(xmlPath);
    if (text == nullptr) return false;
    std::wstring decoded = XmlDecodeEntities(text->view());
    if (decoded.empty()) return false;
    value = std::move(decoded);
    return true;
}

bool XmlSetString(XmlElement* start, std::wstring_view path, std::wstring_view value) {
    XmlPath xmlPath;
    xmlPath.FindOrCreate(start, path);
    return SetFirstValue(xmlPath, XmlEncodeEntities(value));
}

bool XmlGetStringList(XmlElement* start, std::wstring_view path, XmlStringList& values) {
    XmlPath xmlPath;
    xmlPath.Find(start, path);
    for (XmlElement* result : xmlPath.Results()) {
        if (const XmlText* text = TextChild(result)) values.push_back(XmlDecodeEntities(text->Value().view()));
    }
    return !values.empty();
}

bool XmlGetFloatList(XmlElement* start, std::wstring_view path, XmlFloatList& values) {
    return GetScannedList(start, path, values, [](std::wstring_view text, float& v) { XmlScanFloat(text, v); });
}

bool XmlGetIntList(XmlElement* start, std::wstring_view path, XmlIntList& values) {
    return GetScannedList(start, path, values, [](std::wstring_view text, int32_t& v) {
        // "%d" leaves the target alone when no digits follow
        size_t i = 0;
        while (i < text.size() && xmlparse::IsWhiteSpace(text[i])) ++i;
        if (i < text.size() && (text[i] == L'+' || text[i] == L'-')) ++i;
        if (i < text.size() && text[i] >= L'0' && text[i] <= L'9') v = XmlParseDecimal(text);
    });
}

bool XmlSetStringList(XmlElement* start, std::wstring_view path, const XmlStringList& values) {
    XmlPath xmlPath;
    xmlPath.FindOrCreate(start, path);
    return SetListValues(xmlPath, values, SetElementText);
}

bool XmlGetIntStringMap(XmlElement* start, std::wstring_view path, XmlIntStringMap& values) {
    XmlPath xmlPath;
    xmlPath.Find(start, path);
    const std::vector<XmlElement*>& results = xmlPath.Results();
    for (size_t i = 0; i < results.size(); ++i) {
        // Results are (element, child) pairs; an element without the child stands alone.
        const XmlElement* element = results[i];
        const XmlElement* partner = i + 1 < results.size() ? results[i + 1] : nullptr;
        if (partner == nullptr || partner->Parent() != element) continue;
        ++i;
        const XmlAttribute* key = element->FirstAttribute();
        const XmlNode* value = partner->FirstChild();
        if (key == nullptr || value == nullptr) continue;
        values[XmlParseDecimal(key->Value().view())] = value->Value().str();
    }
    return true;
}

bool XmlGetMapList(XmlElement* start, std::wstring_view path, XmlMapList& values) {
    XmlPath xmlPath;
    xmlPath.Find(start, path);
    for (XmlElement* result : xmlPath.Results()) {
        XmlStringMap map;
        XmlPath::ElementToMap(result, map);
        values.push_back(std::move(map));
    }
    return !values.empty();
}

bool XmlSetMapList(XmlElement* start, std::wstring_view path, const XmlMapList& values) {
    XmlPath xmlPath;
    xmlPath.Find(start, path);
    return SetListValues(xmlPath, values, [](XmlElement* element, const XmlStringMap& map) {
        for (const auto& [name, value] : map) {
            if (XmlElement* child = FirstChildNamed(element, name)) {
                if (!SetElementText(child, value)) return false;
            } else if (XmlPath::CreateChild(element, name, L"", L"", value) == nullptr) {
                return false;
            }
        }
        return true;
    });
}
