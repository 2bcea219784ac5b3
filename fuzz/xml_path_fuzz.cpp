// libFuzzer entry for key paths and typed values. The input is a key path, a line feed, a
// value, a line feed and a document (a small settings file when none is given). Every
// reader and writer runs with that path; a string written and read back must come back
// whole, and decoding what was encoded gives back the text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "foundation/xml/XmlAccess.h"
#include "foundation/xml/XmlDocument.h"
#include "foundation/xml/XmlElement.h"
#include "foundation/xml/XmlEntities.h"
#include "foundation/xml/XmlFile.h"
#include "foundation/xml/XmlPath.h"

namespace {

constexpr wchar_t kSample[] =
    L"<Settings><Product>WF</Product><Version>6.0</Version>"
    L"<Route ID='1'><Name>Fast &amp; short</Name><Speed>90</Speed></Route>"
    L"<Route ID='2'><Name>Scenic</Name><Speed>60.5</Speed></Route>"
    L"<Flags><On>1</On><Off>0</Off></Flags></Settings>";

std::wstring_view NextLine(std::wstring_view& rest) {
    const size_t end = rest.find(L'\n');
    const std::wstring_view line = rest.substr(0, end);
    rest = end == std::wstring_view::npos ? std::wstring_view() : rest.substr(end + 1);
    return line;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::wstring input = XmlDecodeFileBytes(data, size);
    std::wstring_view rest = input;
    const std::wstring path(NextLine(rest));
    const std::wstring value(NextLine(rest));
    const std::wstring text = rest.empty() ? std::wstring(kSample) : std::wstring(rest);

    if (XmlDecodeEntities(XmlEncodeEntities(value)) != value) std::abort();
    XmlDecodeEntities(value);

    XmlDocument document;
    document.Parse(text.c_str(), nullptr);
    XmlElement* root = document.FirstChildElement();

    int32_t number = 0;
    float real = 0;
    bool flag = false;
    std::wstring string;
    XmlStringList strings;
    XmlFloatList reals;
    XmlIntList numbers;
    XmlIntStringMap numbered;
    XmlMapList maps;
    (void)XmlGetInt(root, path, number);
    (void)XmlGetFloat(root, path, real);
    (void)XmlGetBool(root, path, flag);
    (void)XmlGetString(root, path, string);
    (void)XmlGetStringList(root, path, strings);
    (void)XmlGetFloatList(root, path, reals);
    (void)XmlGetIntList(root, path, numbers);
    (void)XmlGetIntStringMap(root, path, numbered);
    (void)XmlGetMapList(root, path, maps);

    (void)XmlSetInt(root, path, 42);
    (void)XmlSetBool(root, path, true);
    (void)XmlSetStringList(root, path, {value, value});
    (void)XmlSetMapList(root, path, {{{L"Name", value}}, {}});
    if (XmlSetString(root, path, value)) {
        std::wstring back;
        // A path that names a list sets its first element; reading takes the first again.
        if (XmlGetString(root, path, back) && back != value && value.find(L'\0') == std::wstring::npos) std::abort();
    }
    XmlPath created;
    created.FindOrCreate(root, path);
    document.PrintToFileBytes();
    return 0;
}
