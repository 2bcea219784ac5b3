#pragma once
// One name="value" pair of an element, linked in its element's attribute ring.
#include <string_view>

#include "foundation/xml/XmlBase.h"
#include "foundation/xml/XmlString.h"

// The links of an attribute in its set's list, null at either end. No sentinel and no flag:
// a large tree holds many attributes, and each word of one counts.
struct XmlAttributeLink {
    XmlAttributeLink* prev = nullptr;
    XmlAttributeLink* next = nullptr;
};

class XmlAttribute : public XmlBase, private XmlAttributeLink {
public:
    XmlAttribute() = default;
    XmlAttribute(std::wstring_view name, std::wstring_view value) : name_(name), value_(value) {}

    const XmlString& Name() const { return name_; }
    const XmlString& Value() const { return value_; }
    void SetName(std::wstring_view name) { name_.Assign(name); }
    void SetValue(std::wstring_view value) { value_.Assign(value); }

    // Document that receives parse errors; may be null.
    void SetDocument(XmlDocument* document) { document_ = document; }

    // Null at the end of the set.
    XmlAttribute* Next() const { return FromLink(next); }
    XmlAttribute* Previous() const { return FromLink(prev); }

    void PrintTo(XmlOutput& out, int depth) const override;
    void StreamOut(XmlString& target) const override;
    const wchar_t* Parse(const wchar_t* p, XmlParsingData* data) override;
    // Parse over either kind of text the parser reads (see XmlParsing.h).
    template <class Char>
    const Char* ParseFrom(const Char* p, XmlParsingDataOf<Char>* data);

private:
    friend class XmlAttributeSet;
    // The attribute a link of the list stands for, or null for none.
    static XmlAttribute* FromLink(XmlAttributeLink* link) {
        return link == nullptr ? nullptr : static_cast<XmlAttribute*>(link);
    }

    XmlDocument* document_ = nullptr;
    XmlString name_;
    XmlString value_;
};
