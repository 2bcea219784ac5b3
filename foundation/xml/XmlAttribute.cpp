#include "foundation/xml/XmlAttribute.h"

#include "foundation/xml/XmlDocument.h"
#include "foundation/xml/XmlParsing.h"
#include "foundation/xml/XmlParsingData.h"

using namespace xmlparse;

namespace {

// Double quotes unless the value holds one.
wchar_t QuoteFor(const XmlString& value) {
    for (const wchar_t c : value.view()) {
        if (c == L'"') return L'\'';
    }
    return L'"';
}

void AppendAttribute(XmlOutput& out, const XmlString& name, const XmlString& value) {
    const wchar_t quote = QuoteFor(value);
    out.Put(name.view());
    out.Put(L'=');
    out.Put(quote);
    out.Put(value.view());
    out.Put(quote);
}

}  // namespace

void XmlAttribute::PrintTo(XmlOutput& out, int /*depth*/) const { AppendAttribute(out, name_, value_); }

void XmlAttribute::StreamOut(XmlString& target) const {
    std::wstring text;
    XmlOutput out(text);
    AppendAttribute(out, name_, value_);
    target += text;
}

const wchar_t* XmlAttribute::Parse(const wchar_t* p, XmlParsingData* data) { return ParseFrom(p, data); }

template <class Char>
const Char* XmlAttribute::ParseFrom(const Char* p, XmlParsingDataOf<Char>* data) {
    p = SkipWhiteSpace(p);
    if (p == nullptr || *p == 0) return nullptr;
    if (data != nullptr) {
        data->Stamp(p);
        location_ = data->Cursor();
    }
    auto fail = [&](const Char* at) -> const Char* {
        if (document_ != nullptr) document_->SetError(kXmlErrorReadingAttributes, at, data);
        return nullptr;
    };

    const Char* start = p;
    p = ReadName(p, name_);
    if (p == nullptr || *p == 0) return fail(start);
    p = SkipWhiteSpace(p);
    if (*p != L'=') return fail(p);
    p = SkipWhiteSpace(p + 1);
    if (*p == 0) return fail(p);

    if (*p == L'\'' || *p == L'"') {
        const wchar_t quote = *p;
        const Char* end = ReadText(p + 1, value_, false, std::wstring_view(&quote, 1));
        if (*end == 0) return fail(p);  // the value runs to the end of the text
        return end + 1;
    }
    const Char* const valueStart = p;
    while (*p != 0 && !IsWhiteSpace(static_cast<wchar_t>(*p)) && *p != L'/' && *p != L'>') ++p;
    AssignPiece(value_, valueStart, p);
    return p;
}

template const wchar_t* XmlAttribute::ParseFrom(const wchar_t*, XmlParsingData*);
template const uint8_t* XmlAttribute::ParseFrom(const uint8_t*, XmlParsingDataOf<uint8_t>*);
