#include "foundation/xml/XmlAttribute.h"

#include "foundation/xml/XmlDocument.h"
#include "foundation/xml/XmlParsing.h"
#include "foundation/xml/XmlParsingData.h"

using namespace xmlparse;

namespace {

// Double quotes unless the value holds one.
wchar_t QuoteFor(const XmlString& value) { return value.Find(L'"', 0) >= 0 ? L'\'' : L'"'; }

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

const wchar_t* XmlAttribute::Parse(const wchar_t* p, XmlParsingData* data) {
    p = SkipWhiteSpace(p);
    if (p == nullptr || *p == 0) return nullptr;
    if (data != nullptr) {
        data->Stamp(p);
        location_ = data->Cursor();
    }
    auto fail = [&](const wchar_t* at) -> const wchar_t* {
        if (document_ != nullptr) document_->SetError(kXmlErrorReadingAttributes, at, data);
        return nullptr;
    };

    const wchar_t* start = p;
    p = ReadName(p, name_);
    if (p == nullptr || *p == 0) return fail(start);
    p = SkipWhiteSpace(p);
    if (*p != L'=') return fail(p);
    p = SkipWhiteSpace(p + 1);
    if (*p == 0) return fail(p);

    if (*p == L'\'' || *p == L'"') {
        const wchar_t quote = *p;
        const wchar_t* end = ReadText(p + 1, value_, false, std::wstring_view(&quote, 1));
        if (*end == 0) return fail(p);  // the value runs to the end of the text
        return end + 1;
    }
    const wchar_t* const valueStart = p;
    while (*p != 0 && !IsWhiteSpace(*p) && *p != L'/' && *p != L'>') ++p;
    value_.Assign(std::wstring_view(valueStart, static_cast<size_t>(p - valueStart)));
    return p;
}
