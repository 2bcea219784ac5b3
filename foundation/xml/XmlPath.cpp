/*
 * Splits a key path into steps and walks them down an element tree, one level per step, gathering
 * the elements the last step selects. Parse fills steps_ and last_, and Resolve then follows the
 * first match of each step before the last. When creation is asked for, CreateFrom builds the rest
 * from the first step without a match. FindListItems reads last_, so it needs a parsed path first.
 * The results are plain pointers that own nothing and hold only while the tree keeps those
 * elements.
 */
#include "foundation/xml/XmlPath.h"

#include <climits>
#include <memory>

#include "foundation/xml/XmlAlloc.h"
#include "foundation/xml/XmlElement.h"
#include "foundation/xml/XmlEntities.h"
#include "foundation/xml/XmlParsing.h"
#include "foundation/xml/XmlText.h"

namespace {

bool FirstAttributeValueIs(const XmlElement* element, std::wstring_view value) {
    const XmlAttribute* first = element->FirstAttribute();
    return first != nullptr && first->Value().Equals(value);
}

// Whether an element is selected by a non-list step; the counter of equally named
// elements advances only for indexed steps.
bool StepSelects(const XmlPathStep& step, int index, const XmlElement* element, int& counter) {
    // An attribute value takes precedence over an index, though Parse never sets both in one step.
    // An empty index, also from "Name[]", selects every equal name.
    if (!step.attributeValue.empty()) return FirstAttributeValueIs(element, step.attributeValue);
    if (step.index.empty()) return true;
    // For Name[1] the first equal name compares 0 with 1 and fails, the second compares 1 with 1
    // and is taken. Callers must test the name first, or other elements would be counted too. A
    // negative index matches nothing.
    return counter++ == index;
}

}  // namespace

int XmlParseDecimal(std::wstring_view text) {
    size_t i = 0;
    while (i < text.size() && xmlparse::IsWhiteSpace(text[i])) ++i;
    bool negative = false;
    // One sign at most is read, so "+-5" stops at the second sign and gives 0.
    if (i < text.size() && (text[i] == L'+' || text[i] == L'-')) negative = text[i++] == L'-';
    long long value = 0;
    for (; i < text.size() && text[i] >= L'0' && text[i] <= L'9'; ++i) {
        value = value * 10 + (text[i] - L'0');
        // Capping in every round keeps the next multiplication far from overflow, however many
        // digits follow. The cap is one above INT_MAX so that "-2147483648" still comes out
        // exactly; a positive value is cut to INT_MAX below.
        if (value > static_cast<long long>(INT_MAX) + 1) value = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative) value = -value;
    if (value > INT_MAX) value = INT_MAX;
    return static_cast<int>(value);
}

void XmlPath::Parse(std::wstring_view path) {
    steps_.clear();
    last_ = XmlPathStep{};
    results_.clear();

    const size_t n = path.size();
    // Position of the next stop character, or n when there is none. The start may lie past the
    // end, because callers add one to a result that can already be n.
    auto upTo = [&](size_t from, std::wstring_view stops) {
        if (from >= n) return n;
        const size_t at = path.find_first_of(stops, from);
        return at == std::wstring_view::npos ? n : at;
    };
    auto part = [&](size_t from, size_t end) {
        return from >= end ? std::wstring() : std::wstring(path.substr(from, end - from));
    };

    // Name characters gather here until a marker or the end of the path shows what kind of step
    // they belong to.
    std::wstring pending;
    size_t i = 0;
    while (i < n) {
        const wchar_t c = path[i];
        if (c == L'[') {
            XmlPathStep step;
            step.name = std::move(pending);
            const size_t close = upTo(i + 1, L"]");
            step.index = part(i + 1, close);
            steps_.push_back(std::move(step));
            i = close + 1;
        } else if (c == L'@') {
            XmlPathStep step;
            step.name = std::move(pending);
            const size_t equals = upTo(i + 1, L"=");
            step.attributeName = part(i + 1, equals);
            size_t j = equals + 1;
            if (j < n && path[j] == L'\'') {
                const size_t close = upTo(j + 1, L"'");
                step.attributeValue = part(j + 1, close);
                j = close + 1;
            }
            steps_.push_back(std::move(step));
            // The search starts after the closing quote, so a "/" inside the value does not split
            // the step: A@k='x/y'/B gives the value x/y and then step B. Anything between the
            // quote and the next "/" is dropped.
            i = upTo(j, L"/") + 1;  // the step ends at the next "/"
        } else if (c == L'&') {
            XmlPathStep step;
            step.name = std::move(pending);
            step.list = true;
            size_t j = i + 1;
            if (j < n && path[j] == L'@') {
                const size_t end = upTo(j + 1, L"&/");
                step.attributeName = part(j + 1, end);
                j = end;
            } else {
                j = upTo(j, L"&/");  // no "@": no attribute name, so nothing will be listed
            }
            // Item&@id&Value arrives here with attributeName "id" and j on the second "&", and
            // childName becomes "Value".
            if (j < n && path[j] == L'&') {
                const size_t end = upTo(j + 1, L"/");
                step.childName = part(j + 1, end);
                j = end;
            }
            steps_.push_back(std::move(step));
            i = j + 1;
        } else if (c == L'/') {
            // Leading, doubled and trailing slashes add no step, nor does the "/" after a "]",
            // whose step is already stored. "/A//B/" gives just A and B.
            if (!pending.empty()) {
                XmlPathStep step;
                step.name = std::move(pending);
                steps_.push_back(std::move(step));
            }
            ++i;
        } else {
            pending += c;
            ++i;
        }
        if (i > n) i = n;
    }
    if (!pending.empty()) {
        XmlPathStep step;
        step.name = std::move(pending);
        steps_.push_back(std::move(step));
    }
    if (!steps_.empty()) last_ = steps_.back();
}

void XmlPath::Add(XmlElement* element) {
    if (element != nullptr) results_.push_back(element);
}

void XmlPath::Find(XmlElement* start, std::wstring_view path) { Resolve(start, path, false); }

void XmlPath::FindOrCreate(XmlElement* start, std::wstring_view path) { Resolve(start, path, true); }

void XmlPath::Resolve(XmlElement* start, std::wstring_view path, bool create) {
    Parse(path);
    // A last step without a name, as in "A/[2]", can neither match nor be created, so nothing is
    // touched.
    if (start == nullptr || steps_.empty() || last_.name.empty()) return;
    XmlElement* candidate = start;
    XmlNode* parent = start->Parent();  // where a missing first step is created
    for (size_t s = 0; s < steps_.size(); ++s) {
        const XmlPathStep& step = steps_[s];
        // Each step counts its own equally named elements, so that a write to Name[i]
        // lands on the element a read of Name[i] finds.
        const int index = XmlParseDecimal(step.index);
        int counter = 0;
        if (s + 1 == steps_.size()) {
            if (step.list) {
                FindListItems(candidate);
            } else {
                for (XmlElement* e = candidate; e != nullptr; e = e->NextSiblingElement()) {
                    if (e->Value().Equals(step.name) && StepSelects(step, index, e, counter)) Add(e);
                }
            }
            if (create && results_.empty()) CreateFrom(s, parent);
            return;
        }
        XmlElement* match = nullptr;
        // Stops at the first match and never goes back: if the first A has no B, path A/B does not
        // try a second A, and creation puts B under the first.
        for (XmlElement* e = candidate; e != nullptr && match == nullptr; e = e->NextSiblingElement()) {
            if (e->Value().Equals(step.name) && StepSelects(step, index, e, counter)) match = e;
        }
        if (match == nullptr) {
            if (create) CreateFrom(s, parent);
            return;
        }
        parent = match;
        // Null when the match has no child elements; the next step then finds nothing, and
        // creation still has parent to attach to.
        candidate = match->FirstChildElement();
    }
}

// With only A present, A/B/C enters at step 1, appends B to A and C to B, and reports C. A null
// parent or a failed CreateChild ends the loop, and Add ignores the null; elements linked before
// the failure stay in the tree.
void XmlPath::CreateFrom(size_t firstStep, XmlNode* parent) {
    XmlElement* created = nullptr;
    for (size_t s = firstStep; s < steps_.size() && parent != nullptr; ++s) {
        const XmlPathStep& step = steps_[s];
        created = CreateChild(parent, step.name, step.attributeName, step.attributeValue, L"");
        parent = created;
    }
    Add(created);
}

void XmlPath::FindListItems(XmlElement* first) {
    if (last_.attributeName.empty()) return;
    for (XmlElement* e = first; e != nullptr; e = e->NextSiblingElement()) {
        if (!e->Value().Equals(last_.name)) continue;
        const XmlAttribute* attribute = e->FirstAttribute();
        if (attribute == nullptr || !attribute->Name().Equals(last_.attributeName)) continue;
        Add(e);
        // An item without such a child adds only itself, so results need not alternate strictly
        // between item and child.
        for (XmlElement* child = e->FirstChildElement(); child != nullptr; child = child->NextSiblingElement()) {
            if (child->Value().Equals(last_.childName)) {
                Add(child);
                break;
            }
        }
    }
}

XmlText* XmlPath::FirstValueNode() {
    if (results_.empty()) return nullptr;
    XmlElement* first = results_.front();
    XmlNode* child = first->FirstChild();
    if (child != nullptr && child->Type() == XmlNodeType::Text) return static_cast<XmlText*>(child);
    return InsertTextChild(first, L"");
}

XmlElement* XmlPath::CreateChild(XmlNode* parent, std::wstring_view name, std::wstring_view attributeName,
                                 std::wstring_view attributeValue, std::wstring_view text) {
    if (parent == nullptr || name.empty()) return nullptr;
    // Owned locally until the final link, so an early return frees the element and leaves the
    // parent unchanged.
    auto element = XmlNew<XmlElement>(name);
    if (!element) return nullptr;
    if (!attributeValue.empty() && !element->SetAttribute(attributeName, attributeValue)) return nullptr;
    auto textNode = XmlNew<XmlText>(XmlEncodeEntities(text));
    if (!textNode) return nullptr;
    element->LinkEndChild(std::move(textNode));
    return static_cast<XmlElement*>(parent->LinkEndChild(std::move(element)));
}

XmlText* XmlPath::InsertTextChild(XmlElement* element, std::wstring_view text) {
    if (element == nullptr) return nullptr;
    auto node = XmlNew<XmlText>(XmlEncodeEntities(text));
    if (!node) return nullptr;
    // Among child elements alone, the text becomes the first child, which is where FirstValueNode
    // and ElementToMap look.
    XmlElement* firstElement = element->FirstChildElement();
    XmlNode* linked = firstElement != nullptr ? element->LinkBeforeChild(firstElement, std::move(node))
                                              : element->LinkEndChild(std::move(node));
    return static_cast<XmlText*>(linked);
}

// Reads direct children only and does not clear the map: entries already there stay unless a child
// has the same name.
void XmlPath::ElementToMap(const XmlElement* element, std::map<std::wstring, std::wstring>& map) {
    for (const XmlElement* child = element->FirstChildElement(); child != nullptr; child = child->NextSiblingElement()) {
        const XmlNode* first = child->FirstChild();
        if (first != nullptr && first->Type() == XmlNodeType::Text) map[child->Value().str()] = first->Value().str();
    }
}
