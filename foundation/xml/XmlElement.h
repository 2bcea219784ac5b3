#pragma once
// An element: its value is its name; it owns its attributes and children.
#include <string_view>

#include "foundation/xml/XmlAttributeSet.h"
#include "foundation/xml/XmlNode.h"

class XmlElement : public XmlNode {
public:
    XmlElement() : XmlNode(XmlNodeType::Element) {}
    explicit XmlElement(std::wstring_view name) : XmlNode(XmlNodeType::Element) { SetValue(name); }

    // Replaces the value of an attribute of that name, else appends a new one. False
    // when the new attribute cannot be allocated (the document records error 3).
    bool SetAttribute(std::wstring_view name, std::wstring_view value);
    const XmlAttributeSet& Attributes() const { return attributes_; }
    XmlAttribute* FirstAttribute() const { return attributes_.First(); }

    std::unique_ptr<XmlNode> Clone() const override;
    void PrintTo(XmlOutput& out, int depth) const override;
    void StreamOut(XmlString& target) const override;
    const wchar_t* Parse(const wchar_t* p, XmlParsingData* data) override;
    // Parse over either kind of text the parser reads (see XmlParsing.h).
    template <class Char>
    const Char* ParseFrom(const Char* p, XmlParsingDataOf<Char>* data);

private:
    // Content after the start tag; returns the position of the end tag, or null.
    template <class Char>
    const Char* ReadValue(const Char* p, XmlParsingDataOf<Char>* data);
    // The position after "</", the name (ignoring case) and ">" at p, or null.
    template <class Char>
    const Char* MatchEndTag(const Char* p) const;
    template <class Char>
    void ReportError(int code, const Char* p, XmlParsingDataOf<Char>* data);
    int Depth() const;

    XmlAttributeSet attributes_;
};
