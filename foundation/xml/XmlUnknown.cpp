#include "foundation/xml/XmlUnknown.h"

#include "foundation/xml/XmlAlloc.h"
#include "foundation/xml/XmlDocument.h"
#include "foundation/xml/XmlParsing.h"
#include "foundation/xml/XmlParsingData.h"

namespace {

constexpr std::wstring_view kDoctype = L"!DOCTYPE";
constexpr std::wstring_view kCommentStart = L"<!--";
constexpr std::wstring_view kCommentEnd = L"-->";

template <class Char>
const Char* FindTagEnd(const Char* p) {
    while (*p != 0 && *p != L'>') ++p;
    return p;
}

// After a quote: the position after the closing quote, or the terminator.
template <class Char>
const Char* SkipQuoted(const Char* p, wchar_t quote) {
    while (*p != 0 && *p != quote) ++p;
    return *p == 0 ? p : p + 1;
}

// The ">" that closes a document type declaration. Its internal subset ("[" to "]")
// holds markup of its own, with ">" inside declarations, quoted literals and comments; all
// of it belongs to the declaration, so the document goes on after it. A declaration whose
// subset or literal never closes ends at its first ">", like any other markup.
template <class Char>
const Char* DoctypeEnd(const Char* p) {
    const Char* const start = p;
    bool inSubset = false;
    while (*p != 0) {
        const wchar_t c = *p;
        if (c == L'"' || c == L'\'') {
            p = SkipQuoted(p + 1, c);
        } else if (inSubset && xmlparse::StringEqual(p, kCommentStart, true)) {
            p += kCommentStart.size();
            while (*p != 0 && !xmlparse::StringEqual(p, kCommentEnd, true)) ++p;
            if (*p != 0) p += kCommentEnd.size();
        } else if (inSubset) {
            if (c == L']') inSubset = false;
            ++p;
        } else if (c == L'>') {
            return p;
        } else {
            if (c == L'[') inSubset = true;
            ++p;
        }
    }
    return FindTagEnd(start);
}

}  // namespace

std::unique_ptr<XmlNode> XmlUnknown::Clone() const { return XmlNew<XmlUnknown>(value_.view()); }

void XmlUnknown::PrintTo(XmlOutput& out, int depth) const {
    out.Indent(depth);
    out.Put(L'<');
    out.Put(value_.view());
    out.Put(L'>');
}

void XmlUnknown::StreamOut(XmlString& target) const {
    target += L'<';
    target += value_.view();
    target += L'>';
}

const wchar_t* XmlUnknown::Parse(const wchar_t* p, XmlParsingData* data) { return ParseFrom(p, data); }

template <class Char>
const Char* XmlUnknown::ParseFrom(const Char* p, XmlParsingDataOf<Char>* data) {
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
    const Char* start = p;
    p = xmlparse::StringEqual(p, kDoctype, false) ? DoctypeEnd(p + kDoctype.size()) : FindTagEnd(p);
    xmlparse::AssignPiece(value_, start, p);
    return *p == L'>' ? p + 1 : p;
}

template const wchar_t* XmlUnknown::ParseFrom(const wchar_t*, XmlParsingData*);
template const uint8_t* XmlUnknown::ParseFrom(const uint8_t*, XmlParsingDataOf<uint8_t>*);
