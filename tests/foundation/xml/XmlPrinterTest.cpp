/*
 * Checks the text made from XML trees and the entity functions used for values. PrintToString
 * gives the indented form with line breaks, while Compact goes through StreamOut and gives
 * everything on one line. Trees are built by hand or parsed, then compared with exact text, so
 * blanks, quotes and line ends count. The entity tests work on plain strings and end with a random
 * round trip.
 */
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>

#include "foundation/xml/XmlComment.h"
#include "foundation/xml/XmlDeclaration.h"
#include "foundation/xml/XmlDocument.h"
#include "foundation/xml/XmlElement.h"
#include "foundation/xml/XmlEntities.h"
#include "foundation/xml/XmlText.h"
#include "tests/foundation/xml/XmlTestHelpers.h"

using xmltest::Compact;
using xmltest::Parsed;
using xmltest::Root;

TEST(XmlPrinterTest, SettingsDocumentPrintsFiveLines) {
    XmlDocument document;
    // The empty third argument leaves nothing in the printed declaration.
    document.LinkEndChild(std::make_unique<XmlDeclaration>(L"1.0", L"UTF-8", L""));
    auto settings = std::make_unique<XmlElement>(L"Settings");
    auto product = std::make_unique<XmlElement>(L"Product");
    product->LinkEndChild(std::make_unique<XmlText>(L"WF"));
    // The move leaves product null, so its text has to be linked before this line.
    settings->LinkEndChild(std::move(product));
    settings->LinkEndChild(std::make_unique<XmlElement>(L"Version"));
    document.LinkEndChild(std::move(settings));

    EXPECT_EQ(document.PrintToString(),
              L"<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
              L"<Settings>\n"
              L"    <Product>WF</Product>\n"
              L"    <Version />\n"
              L"</Settings>\n");
}

TEST(XmlPrinterTest, ElementForms) {
    struct Case {
        const wchar_t* parsed;
        const wchar_t* printed;
    };
    // A text child stays on the line of whatever precedes it, while other children start a new,
    // indented line. In the third case x follows the start tag, B gets its own line, y follows B
    // directly, and the end tag stands alone. Attribute values get double quotes unless they
    // contain one.
    const Case cases[] = {
        {L"<A/>", L"<A />\n"},
        {L"<A>x</A>", L"<A>x</A>\n"},
        {L"<A>x<B/>y</A>", L"<A>x\n    <B />y\n</A>\n"},
        {L"<A><B><C>1</C></B></A>", L"<A>\n    <B>\n        <C>1</C>\n    </B>\n</A>\n"},
        {L"<A><!--c--><!DOCTYPE x></A>", L"<A>\n    <!--c-->\n    <!DOCTYPE x>\n</A>\n"},
        {L"<!DOCTYPE Settings SYSTEM \"s.dtd\"><S/>", L"<!DOCTYPE Settings SYSTEM \"s.dtd\">\n<S />\n"},
        {L"<A b=\"1\" c='say \"hi\"'/>", L"<A b=\"1\" c='say \"hi\"' />\n"},
        {L"<?xml version='1.0'?>", L"<?xml version=\"1.0\" ?>\n"},
        {L"<?xml?>", L"<?xml ?>\n"},
    };
    for (const Case& c : cases) {
        auto document = Parsed(c.parsed);
        ASSERT_FALSE(document->Error()) << c.parsed;
        EXPECT_EQ(document->PrintToString(), c.printed) << c.parsed;
    }
}

TEST(XmlPrinterTest, EmptyTextChildPrintsStartAndEndTag) {
    XmlElement element(L"A");
    element.LinkEndChild(std::make_unique<XmlText>(L""));
    std::wstring out;
    // Depth 1 indents by four spaces, and Print itself adds no line end.
    element.Print(out, 1);
    EXPECT_EQ(out, L"    <A></A>");
    EXPECT_EQ(Compact(element), L"<A></A>");
}

TEST(XmlPrinterTest, AttributeValueWithBothQuotesIsWrittenUnchanged) {
    XmlElement element(L"A");
    element.SetAttribute(L"v", L"it's \"x\"");
    EXPECT_EQ(Compact(element), L"<A v='it's \"x\"' />");
}

// The declaration and the comment ahead of A are written, C is not. A test that compares the
// compact form of a whole document therefore sees nothing after its first top-level element.
TEST(XmlPrinterTest, StreamOutStopsAfterTheFirstElement) {
    auto document = Parsed(L"<?xml version=\"1.0\"?><!--c--><A k=v><B>t</B></A><C/>");
    ASSERT_FALSE(document->Error());
    EXPECT_EQ(Compact(*document), L"<?xml version=\"1.0\" ?><!--c--><A k=\"v\"><B>t</B></A>");
}

TEST(XmlPrinterTest, PrintedDocumentParsesBackToTheSameTree) {
    auto document = Parsed(
        L"<?xml version=\"1.0\"?>\n<!-- c -->\n<Settings a=\"1\">\n <X>&amp;\u00E4\u20AC</X><Y b='\"'/>"
        L"<Z><!--d--><W>1</W></Z></Settings>");
    ASSERT_FALSE(document->Error());
    // The source has other line breaks and quotes than the printer uses, so the first print, not
    // the source, is the text that a second parse and print must reproduce.
    const std::wstring printed = document->PrintToString();
    auto again = Parsed(printed);
    ASSERT_FALSE(again->Error());
    EXPECT_EQ(again->PrintToString(), printed);
}

TEST(XmlEntitiesTest, EncodeReplacesTheFiveSpecialCharacters) {
    EXPECT_EQ(XmlEncodeEntities(L"a&b<c>d\"e'f"), L"a&amp;b&lt;c&gt;d&quot;e&apos;f");
    EXPECT_EQ(XmlEncodeEntities(L"&&<<"), L"&amp;&amp;&lt;&lt;");
    // Where wchar_t has 16 bits, the last character is a surrogate pair, and both halves must pass
    // through unchanged.
    EXPECT_EQ(XmlEncodeEntities(L"\u00E4\u20AC\U0001F600;"), L"\u00E4\u20AC\U0001F600;");
    EXPECT_EQ(XmlEncodeEntities(L""), L"");
}

TEST(XmlEntitiesTest, Decode) {
    struct Case {
        const wchar_t* encoded;
        const wchar_t* decoded;
    };
    // Whatever stands between an ampersand and the next semicolon is taken as a name. In "a & b;c"
    // that is " b", which is unknown, so "a c" remains. Names are case-sensitive, and decoded text
    // is not decoded again.
    const Case cases[] = {
        {L"&amp;&lt;&gt;&quot;&apos;", L"&<>\"'"},
        {L"&Auml;&auml;&Uuml;&uuml;&Ouml;&ouml;", L"\u00C4\u00E4\u00DC\u00FC\u00D6\u00F6"},
        {L"&amp;lt;", L"&lt;"},
        {L"a&euro;b", L"ab"},  // references outside the table disappear
        {L"a&;b", L"ab"},
        {L"&AUML;x", L"x"},
        {L"a & b;c", L"a c"},
        {L"a;b", L"a;b"},
        {L"x & y", L"x & y"},  // no ";" after the "&": the rest is kept
        {L"tail&amp", L"tail&amp"},
        {L"", L""},
    };
    for (const Case& c : cases) EXPECT_EQ(XmlDecodeEntities(c.encoded), c.decoded) << c.encoded;
}

TEST(XmlEntitiesTest, DecodeUndoesEncodeForRandomTexts) {
    const std::wstring alphabet = L"&<>\"';a#x\u00E4\u00C4 \n";
    // A fixed seed repeats the same texts on every run, so a failure can be reproduced.
    std::mt19937 rng(1122);
    for (int round = 0; round < 2000; ++round) {
        std::wstring text;
        const size_t length = rng() % 24;
        for (size_t i = 0; i < length; ++i) {
            if (rng() % 8 == 0) {
                // Yields 1 to 0xD7FF, which leaves out zero and the surrogates that begin at
                // 0xD800.
                text += static_cast<wchar_t>(1 + rng() % 0xD7FF);
            } else {
                text += alphabet[rng() % alphabet.size()];
            }
        }
        // Encoding must turn each ampersand into a reference of its own; otherwise a text such as
        // "&x;" would be dropped as an unknown name. It becomes "&amp;x;" and decodes to "&x;"
        // again.
        ASSERT_EQ(XmlDecodeEntities(XmlEncodeEntities(text)), text);
    }
}
