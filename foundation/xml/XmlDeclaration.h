#pragma once
// The "<?xml ...?>" declaration. Its encoding is stored and printed, never acted on.
#include <string_view>

#include "foundation/xml/XmlNode.h"

class XmlDeclaration : public XmlNode {
public:
    XmlDeclaration() : XmlNode(XmlNodeType::Declaration) {}
    XmlDeclaration(std::wstring_view version, std::wstring_view encoding, std::wstring_view standalone);

    const XmlString& Version() const { return version_; }
    const XmlString& Encoding() const { return encoding_; }
    const XmlString& Standalone() const { return standalone_; }

    std::unique_ptr<XmlNode> Clone() const override;
    void PrintTo(XmlOutput& out, int depth) const override;
    void StreamOut(XmlString& target) const override;
    const wchar_t* Parse(const wchar_t* p, XmlParsingData* data) override;
    // Parse over either kind of text the parser reads (see XmlParsing.h).
    template <class Char>
    const Char* ParseFrom(const Char* p, XmlParsingDataOf<Char>* data);

private:
    void AppendTo(XmlOutput& out) const;

    XmlString version_;
    XmlString encoding_;
    XmlString standalone_;
};
