#include "foundation/xml/XmlUnknown.h"

#include "foundation/xml/XmlAlloc.h"
#include "foundation/xml/XmlDocument.h"
#include "foundation/xml/XmlIndent.h"
#include "foundation/xml/XmlParsing.h"
#include "foundation/xml/XmlParsingData.h"

std::unique_ptr<XmlNode> XmlUnknown::Clone() const { return XmlNew<XmlUnknown>(value_.view()); }

void XmlUnknown::Print(std::wstring& out, int depth) const {
    XmlIndent(out, depth);
    out += L'<';
    out += value_.view();
    out += L'>';
}

void XmlUnknown::StreamOut(XmlString& target) const {
    target += L'<';
    target += value_.view();
    target += L'>';
}

const wchar_t* XmlUnknown::Parse(const wchar_t* p, XmlParsingData* data) {
    p = xmlparse::SkipWhiteSpace(p);
    if (p == nullptr) return nullptr;
    if (data != nullptr) {
        data->Stamp(p);
        location_ = data->Cursor();
    }
    if (*p != L'<') {
        if (XmlDocument* document = GetDocument()) document->SetError(kXmlErrorParsingUnknown, p, data);
        return nullptr;
    }
    ++p;
    const wchar_t* start = p;
    while (*p != 0 && *p != L'>') ++p;
    value_.Assign(std::wstring_view(start, static_cast<size_t>(p - start)));
    return *p == L'>' ? p + 1 : p;
}
