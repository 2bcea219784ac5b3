#include "foundation/xml/XmlUnknown.h"

#include "foundation/xml/XmlAlloc.h"
#include "foundation/xml/XmlDocument.h"
#include "foundation/xml/XmlParsing.h"
#include "foundation/xml/XmlParsingData.h"

namespace {

constexpr std::wstring_view kDoctype = L"!DOCTYPE";
constexpr std::wstring_view kXmlUnknownCommentStart = L"<!--";
constexpr std::wstring_view kXmlUnknownCommentEnd = L"-->";

template <class Char>
const Char* FindTagEnd(const Char* p) {
    while (*p != 0 && *p != L'>') ++p;
    return p;
}

// After an opening quote: the position after the closing quote, or null when the literal
// runs into a line break or the end of the text.
template <class Char>
const Char* SkipLiteral(const Char* p, wchar_t quote) {
    while (*p != 0 && *p != quote && *p != L'\n' && *p != L'\r') ++p;
    return *p == quote ? p + 1 : nullptr;
}

template <class Char>
const Char* SkipPast(const Char* p, std::wstring_view end) {
    while (*p != 0 && !xmlparse::StringEqual(p, end, true)) ++p;
    return *p == 0 ? nullptr : p + end.size();
}

// The ">" that closes a document type declaration. Its quoted literals may hold ">" and "[",
// and its internal subset ("[" to "]") holds declarations, processing instructions,
// comments and parameter-entity references with ">" of their own; all of it belongs to the
// declaration, so the document goes on after it. Whatever a declaration cannot hold (a
// literal running past its line, markup or text between the subset's declarations, a
// subset never closed) ends it at its first ">", like any other markup. A saved document
// puts a line break after it and only markup, never text, between the top-level nodes, so
// a broken declaration never borrows a closing from the nodes after it: the document reads
// back as it was.
template <class Char>
const Char* DoctypeEnd(const Char* p) {
    const Char* const start = p;
    bool inSubset = false;
    bool inDeclaration = false;  // "<!" inside the subset, up to its ">"
    while (p != nullptr && *p != 0) {
        const wchar_t c = *p;
        if (c == L'"' || c == L'\'') {
            if (inSubset && !inDeclaration) break;
            p = SkipLiteral(p + 1, c);
        } else if (!inSubset) {
            if (c == L'>') return p;
            if (c == L'[') inSubset = true;
            ++p;
        } else if (inDeclaration) {
            if (c == L'<') break;
            if (c == L'>') inDeclaration = false;
            ++p;
        } else if (xmlparse::StringEqual(p, kXmlUnknownCommentStart, true)) {
            p = SkipPast(p + kXmlUnknownCommentStart.size(), kXmlUnknownCommentEnd);
        } else if (c == L'<' && p[1] == L'?') {
            p = SkipPast(p + 2, L"?>");
        } else if (c == L'<' && p[1] == L'!') {
            inDeclaration = true;
            p += 2;
        } else if (c == L'%') {
            // A reference names up to its ";"; the stops are ASCII so that bytes and
            // decoded text agree.
            ++p;
            while (*p != 0 && *p != L';' && !xmlparse::IsWhiteSpace(*p) && *p != L'<' && *p != L'>' && *p != L']' &&
                   *p != L'"' && *p != L'\'' && *p != L'%') {
                ++p;
            }
            if (*p != L';') break;
            ++p;
        } else if (c == L']') {
            inSubset = false;
            ++p;
        } else if (xmlparse::IsWhiteSpace(c)) {
            ++p;
        } else {
            break;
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
    // Only the document's own type declaration, before the root, has a subset to read;
    // inside an element it is plain markup.
    const bool inDocument = Parent() != nullptr && Parent()->Type() == XmlNodeType::Document;
    p = inDocument && xmlparse::StringEqual(p, kDoctype, false) ? DoctypeEnd(p + kDoctype.size()) : FindTagEnd(p);
    xmlparse::AssignPiece(value_, start, p);
    return *p == L'>' ? p + 1 : p;
}

template const wchar_t* XmlUnknown::ParseFrom(const wchar_t*, XmlParsingData*);
template const uint8_t* XmlUnknown::ParseFrom(const uint8_t*, XmlParsingDataOf<uint8_t>*);
