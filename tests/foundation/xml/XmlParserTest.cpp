/*
 * Feeds wide text to the parser and checks the tree, the error code and the reported position,
 * then often prints the tree and parses it again. The first tests fix the rules for names, white
 * space, attributes and markup declarations one at a time. The last two use a shared sample
 * document, cutting it at every length and damaging it at random. Rows and columns count from 0,
 * and -1 stands for an error without a position. An error stops the parse but leaves what was
 * already read in the tree.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "foundation/xml/XmlAttribute.h"
#include "foundation/xml/XmlComment.h"
#include "foundation/xml/XmlDeclaration.h"
#include "foundation/xml/XmlDocument.h"
#include "foundation/xml/XmlElement.h"
#include "foundation/xml/XmlParsingData.h"
#include "foundation/xml/XmlText.h"
#include "foundation/xml/XmlUnknown.h"
#include "tests/foundation/xml/XmlTestHelpers.h"

using xmltest::Compact;
using xmltest::Parsed;
using xmltest::Root;

namespace {

std::wstring AttributeValue(const XmlElement* element, std::wstring_view name) {
    // A missing attribute gives a marker text, so it cannot be confused with one that is present
    // but empty, as in b=''.
    const XmlAttribute* a = element->Attributes().Find(name);
    return a != nullptr ? a->Value().str() : L"<missing>";
}

}  // namespace

TEST(XmlParserTest, EmptyTextIsAnErrorWhiteSpaceIsAnEmptyDocument) {
    XmlDocument document;
    EXPECT_EQ(document.Parse(L"", nullptr), nullptr);
    EXPECT_TRUE(document.Error());
    EXPECT_EQ(document.ErrorId(), 13);
    EXPECT_EQ(document.ErrorDesc().str(), L"Error document empty.");
    EXPECT_EQ(document.ErrorLocation().row, -1);
    EXPECT_EQ(document.ErrorLocation().col, -1);

    // Null text is treated like empty text and gives code 13 again.
    EXPECT_EQ(document.Parse(nullptr, nullptr), nullptr);
    EXPECT_EQ(document.ErrorId(), 13);

    // The next parse starts clean.
    auto blank = Parsed(L"  \r\n\t  ");
    EXPECT_FALSE(blank->Error());
    EXPECT_EQ(blank->ErrorId(), 0);
    EXPECT_EQ(blank->FirstChild(), nullptr);
    // The same document that held error 13 is parsed again, and white space alone clears it.
    document.Parse(L" ", nullptr);
    EXPECT_FALSE(document.Error());
}

TEST(XmlParserTest, EndTagsMatchIgnoringCase) {
    auto document = Parsed(L"<A>x</a>");
    ASSERT_FALSE(document->Error()) << document->ErrorId();
    // The node keeps the spelling of the start tag, so the end tag is printed in that case
    // whatever the source had.
    EXPECT_EQ(Compact(*document), L"<A>x</A>");

    // Case folds as the platform folds it, beyond ASCII and Latin-1 too.
    struct Case {
        const wchar_t* text;
        int error;
    };
    // Code 9 is the end tag mismatch. Folding works on single characters, so capital and small
    // omega match in either order, while U+00DF does not match SS because that would turn one
    // character into two.
    const Case cases[] = {
        {L"<Stra\u00DFE>x</stra\u00DFe>", 0},       // Latin-1
        {L"<\u00C4rger>x</\u00E4RGER>", 0},
        {L"<\u03A9>x</\u03C9>", 0},                  // Greek
        {L"<\u0394\u03A1\u039F\u039C\u039F\u03A3>x</\u03B4\u03C1\u03BF\u03BC\u03BF\u03C3>", 0},
        {L"<\u0416>x</\u0436>", 0},                  // Cyrillic
        {L"<\u0401>x</\u0451>", 0},
        {L"<\u0141\u00F3d\u017A>x</\u0142\u00D3D\u0179>", 0},  // Latin Extended-A
        {L"<\u03C9>x</\u03A9>", 0},                  // lower case opened, capital closed
        {L"<a>x</b>", 9},
        {L"<\u03A9>x</\u03C8>", 9},
        {L"<\u4E2D>x</\u4E2E>", 9},
        {L"<\u00DF>x</SS>", 9},                       // no multi-character folding
    };
    for (const Case& c : cases) {
        auto d = Parsed(c.text);
        EXPECT_EQ(d->ErrorId(), c.error) << Compact(*d);
        if (c.error == 0) {
            EXPECT_NE(Root(*d), nullptr);
        }
    }
}

TEST(XmlParserTest, ContentIsTrimmedAndEntitiesStayAsWritten) {
    auto words = Parsed(L"<A>  word1\n  word2  </A>");
    ASSERT_FALSE(words->Error());
    // Leading and trailing white space goes, and the line break with the spaces around it becomes
    // one space.
    EXPECT_EQ(Root(*words)->FirstChild()->Value().str(), L"word1 word2");

    auto entities = Parsed(L"<A>&amp;</A>");
    EXPECT_EQ(Root(*entities)->FirstChild()->Value().str(), L"&amp;");
    auto references = Parsed(L"<A>&lt;&#x41;&unknown; \t&gt;</A>");
    // References are not resolved, neither the numeric one nor the unknown name, and an unknown
    // name is no error. The space and tab before the last entity still collapse into one space.
    EXPECT_EQ(Root(*references)->FirstChild()->Value().str(), L"&lt;&#x41;&unknown; &gt;");
}

// Text is scanned several characters at a time: white space and line breaks must count
// wherever they fall inside a longer run.
TEST(XmlParserTest, SpacesAndBreaksCountAtEveryOffsetOfALongText) {
    const std::wstring letters = L"abcdefghijklmnopqrstuvwxyz";
    // The range 1 to 25 keeps both halves non-empty, so the white space always stands between
    // letters and is never trimmed away at an end.
    for (size_t at = 1; at < letters.size(); ++at) {
        const std::wstring left = letters.substr(0, at);
        const std::wstring right = letters.substr(at);
        // The control character U+0001 is below the space in value but is not white space: it has
        // to stay in the text, next to a space that also stays.
        auto collapsed = Parsed(L"<A> " + left + L" \r\n\t" + right + L"\x01 x </A>");
        ASSERT_FALSE(collapsed->Error()) << at;
        EXPECT_EQ(Root(*collapsed)->FirstChild()->Value().str(), left + L" " + right + L"\x01 x") << at;

        // An error after a line break and a tab placed at this offset of the line.
        auto located = Parsed(L"<A>" + letters + L"\n" + left + L"\t" + right + L"</B>");
        EXPECT_EQ(located->ErrorId(), 9) << at;
        EXPECT_EQ(located->ErrorLocation().row, 1) << at;
        // A tab moves to the next multiple of 4, and a tab already on a multiple moves on by a
        // full 4. With at = 5 it ends at column 8, and the 21 letters to its right put the end tag
        // at column 29; with at = 4 it also ends at 8, and 22 letters give 30.
        const int tabEnd = static_cast<int>((at / 4 + 1) * 4);
        EXPECT_EQ(located->ErrorLocation().col, tabEnd + static_cast<int>(right.size())) << at;
    }
}

TEST(XmlParserTest, ContentMixesTextCommentsAndElements) {
    auto document = Parsed(L"<A>  x <!-- c --> <B/>\n\t</A><!--after-->");
    ASSERT_FALSE(document->Error());
    const XmlElement* a = Root(*document);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->FirstChild()->Type(), XmlNodeType::Text);
    EXPECT_EQ(a->FirstChild()->NextSibling()->Type(), XmlNodeType::Comment);
    EXPECT_EQ(a->LastChild()->Type(), XmlNodeType::Element);
    // The white space between the comment and B, and after B, makes no text nodes, and the space
    // after x is trimmed.
    EXPECT_EQ(Compact(*a), L"<A>x<!-- c --><B /></A>");
    EXPECT_EQ(document->LastChild()->Type(), XmlNodeType::Comment);
    EXPECT_EQ(document->LastChild()->Value().str(), L"after");
}

TEST(XmlParserTest, NamesTakeLettersDigitsAndPunctuation) {
    auto document = Parsed(L"<a.b-c:d_1 _x.y=\"1\"><Gr\u00F6\u00DFe>5</Gr\u00F6\u00DFe></a.b-c:d_1>");
    ASSERT_FALSE(document->Error()) << document->ErrorId();
    EXPECT_EQ(Root(*document)->Value().str(), L"a.b-c:d_1");
    EXPECT_EQ(AttributeValue(Root(*document), L"_x.y"), L"1");
    EXPECT_EQ(Root(*document)->FirstChildElement()->Value().str(), L"Gr\u00F6\u00DFe");
}

TEST(XmlParserTest, AttributeValues) {
    struct Case {
        const wchar_t* text;
        const wchar_t* name;
        const wchar_t* value;
        const wchar_t* compact;
    };
    // An unquoted value ends at white space, a slash or the closing bracket. Values print in
    // double quotes unless they contain one, and then in single quotes. Entities stay as written
    // here too.
    const Case cases[] = {
        {L"<A b=x/>", L"b", L"x", L"<A b=\"x\" />"},
        {L"<A b=x>t</A>", L"b", L"x", L"<A b=\"x\">t</A>"},
        {L"<A b=x\tc=\"y\"/>", L"c", L"y", L"<A b=\"x\" c=\"y\" />"},
        {L"<A  b = 'say \"hi\"' />", L"b", L"say \"hi\"", L"<A b='say \"hi\"' />"},
        {L"<A b=\"it's\"/>", L"b", L"it's", L"<A b=\"it's\" />"},
        {L"<A b=\"a&amp;b\"/>", L"b", L"a&amp;b", L"<A b=\"a&amp;b\" />"},
        {L"<A b=''/>", L"b", L"", L"<A b=\"\" />"},
    };
    for (const Case& c : cases) {
        auto document = Parsed(c.text);
        ASSERT_FALSE(document->Error()) << c.text;
        EXPECT_EQ(AttributeValue(Root(*document), c.name), c.value) << c.text;
        EXPECT_EQ(Compact(*document), c.compact) << c.text;
    }
}

TEST(XmlParserTest, DuplicateAttributeKeepsTheLaterValueAndStopsWithAnError) {
    auto document = Parsed(L"<R><A b=\"1\" b=\"2\"><C/></A><D/></R>");
    EXPECT_TRUE(document->Error());
    EXPECT_EQ(document->ErrorId(), 7);
    EXPECT_EQ(document->ErrorDesc().str(), L"Error reading Attributes.");
    // Column 12 is the second b: the tag A opens at 3, the first b is at 6 and its value ends at
    // 10.
    EXPECT_EQ(document->ErrorLocation().col, 12);
    // What was read before the stop stays; nothing after the element is read.
    EXPECT_EQ(Compact(*document), L"<R><A b=\"2\" /></R>");
}

TEST(XmlParserTest, ErrorsCarryCodeAndPosition) {
    struct Case {
        const wchar_t* text;
        int code;
        int row;
        int col;
    };
    // The reported place depends on the error. A wrong end tag is located at its opening bracket,
    // so the text <A><B></A> gives column 6. A quoted value that never closes is located at its
    // quote, a missing value where it was expected, and an unfinished comment at its start. Text
    // that ends inside an element's content has no position at all.
    const Case cases[] = {
        {L"<A>\r\n12345\t</B>", 9, 1, 8},  // tab at column 5 goes to 8; CR LF is one break
        {L"<A>\n1234\t</B>", 9, 1, 8},
        {L"<A>\n\r  </B>", 9, 1, 2},  // LF CR is one break too
        {L"<A>\r\r</B>", 9, 2, 0},
        {L"<A></B>", 9, 0, 3},
        {L"<A><B></A>", 9, 0, 6},
        {L"<A", 5, 0, 1},
        {L"<A>\n  <B", 5, 1, 3},
        {L"<A>\n  <B ", 4, 1, 5},  // start tag cut off
        {L"<A b='1'", 4, 0, 3},
        {L"<A b=\"x>", 7, 0, 5},  // quoted value never closed
        {L"<A b>", 7, 0, 4},
        {L"<A b=", 7, 0, 5},
        {L"<A/x>", 8, 0, 3},
        {L"<A>text", 6, -1, -1},
        {L"<A><!-- c --", 11, 0, 3},
        {L"<!-- never closed", 11, 0, 0},
        {L"\n<?xml version=\"1.0\"", 12, 1, 0},  // declaration cut off
        {L"<?xml version=\"1.0", 12, 0, 0},
    };
    for (const Case& c : cases) {
        auto document = Parsed(c.text);
        EXPECT_TRUE(document->Error()) << c.text;
        EXPECT_EQ(document->ErrorId(), c.code) << c.text;
        // The description always comes from the message table for the code, so the two cannot
        // differ; a code outside the table, such as 99 below, gives the plain word Error.
        EXPECT_EQ(document->ErrorDesc().str(), XmlErrorMessage(c.code)) << c.text;
        EXPECT_EQ(document->ErrorLocation().row, c.row) << c.text;
        EXPECT_EQ(document->ErrorLocation().col, c.col) << c.text;
    }
    EXPECT_EQ(std::wstring(XmlErrorMessage(4)), L"Error parsing Element.");
    EXPECT_EQ(std::wstring(XmlErrorMessage(12)), L"Error parsing Declaration.");
    EXPECT_EQ(std::wstring(XmlErrorMessage(99)), L"Error");
}

TEST(XmlParserTest, PreviousDataGivesTheStartingCursor) {
    const wchar_t* text = L"<A></B>";
    // The parse starts at row 3, column 2. The end tag is three characters on, so the error lies
    // at column 5, while Row() and Column() go on reporting the starting point.
    XmlParsingData previous(text, 4, 3, 2);
    XmlDocument document;
    document.Parse(text, &previous);
    EXPECT_EQ(document.Row(), 3);
    EXPECT_EQ(document.Column(), 2);
    EXPECT_EQ(document.ErrorLocation().row, 3);
    EXPECT_EQ(document.ErrorLocation().col, 5);
}

TEST(XmlParserTest, DeclarationsAndUnknownMarkup) {
    auto document = Parsed(
        L"<?xml version=\"1.0\" encoding='ISO-8859-1' standalone=\"yes\"?>\n"
        L"<?xml-stylesheet href=\"a.xsl\"?>\n"
        L"<!DOCTYPE Settings SYSTEM \"s.dtd\">\n"
        L"<Settings><![CDATA[a>b]]></Settings>\n");
    ASSERT_FALSE(document->Error()) << document->ErrorId();
    const XmlNode* node = document->FirstChild();
    ASSERT_EQ(node->Type(), XmlNodeType::Declaration);
    const auto* declaration = static_cast<const XmlDeclaration*>(node);
    EXPECT_EQ(declaration->Version().str(), L"1.0");
    EXPECT_EQ(declaration->Encoding().str(), L"ISO-8859-1");
    EXPECT_EQ(declaration->Standalone().str(), L"yes");

    node = node->NextSibling();  // a processing instruction that starts with "<?xml"
    ASSERT_EQ(node->Type(), XmlNodeType::Declaration);
    // It becomes a declaration node although it has none of the usual attributes, and the missing
    // version is empty, not an error.
    EXPECT_TRUE(static_cast<const XmlDeclaration*>(node)->Version().empty());

    node = node->NextSibling();
    ASSERT_EQ(node->Type(), XmlNodeType::Unknown);
    EXPECT_EQ(node->Value().str(), L"!DOCTYPE Settings SYSTEM \"s.dtd\"");

    // A CDATA section ends at its first ">".
    const XmlElement* settings = Root(*document);
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->FirstChild()->Type(), XmlNodeType::Unknown);
    EXPECT_EQ(settings->FirstChild()->Value().str(), L"![CDATA[a");
    // What follows that first closing bracket is read as ordinary content, so the rest of the
    // section, its end marker included, becomes a node of its own.
    EXPECT_EQ(settings->LastChild()->Value().str(), L"b]]>");
}

// A document type declaration with an internal subset is one unknown node, subset
// included, and the document goes on after it.
TEST(XmlParserTest, DoctypeWithInternalSubsetIsSkippedWhole) {
    struct Case {
        const wchar_t* doctype;  // between "<" and ">"
    };
    // A closing bracket ends the declaration only outside the subset, quotes, comments and
    // processing instructions. In the third case the first quoted value holds both characters that
    // would otherwise end the subset and the declaration. The keyword is recognized in lower case
    // as well.
    const Case cases[] = {
        {L"!DOCTYPE Settings [ <!ENTITY product 'WF'> ]"},
        {L"!DOCTYPE Settings SYSTEM \"s.dtd\" [\n  <!ELEMENT Settings (Product)>\n  <!ATTLIST Product id CDATA #IMPLIED>\n]"},
        {L"!DOCTYPE Settings [<!ENTITY a \"]>\"><!ENTITY b '>'>]"},   // brackets and ">" quoted
        {L"!DOCTYPE Settings [<!-- a comment with ] and > and ' inside -->]"},
        {L"!DOCTYPE Settings [<?pi a > b?>]"},
        {L"!doctype Settings [ ]"},
        {L"!DOCTYPE Settings SYSTEM \"a[b>\""},  // no subset, bracket inside a literal
        {L"!DOCTYPE Settings"},
    };
    for (const Case& c : cases) {
        const std::wstring text = std::wstring(L"<") + c.doctype + L">\n<Settings><Product>WF</Product></Settings>\n";
        auto document = Parsed(text);
        EXPECT_FALSE(document->Error()) << c.doctype << " error " << document->ErrorId();
        const XmlNode* first = document->FirstChild();
        ASSERT_NE(first, nullptr) << c.doctype;
        EXPECT_EQ(first->Type(), XmlNodeType::Unknown) << c.doctype;
        // The node's value is everything between the outer angle brackets, unchanged, line breaks
        // and spacing included.
        EXPECT_EQ(first->Value().str(), c.doctype);
        const XmlElement* settings = Root(*document);
        ASSERT_NE(settings, nullptr) << c.doctype;
        EXPECT_EQ(Compact(*settings), L"<Settings><Product>WF</Product></Settings>");
        // Saved and loaded again, the declaration comes back as it was.
        EXPECT_EQ(document->PrintToString(),
                  std::wstring(L"<") + c.doctype + L">\n<Settings>\n    <Product>WF</Product>\n</Settings>\n");
    }

    // What a declaration cannot hold ends it at its first ">": a subset or literal never
    // closed, a literal running past its line, an element or text inside the subset.
    for (const wchar_t* text : {L"<!DOCTYPE x [ <!ENTITY a 'b'> <x/>", L"<!DOCTYPE x \"a> <x/>",
                                L"<!DOCTYPE x 'a>\n<x a='1'/>",
                                L"<!DOCTYPE x [ text ] > <x/>", L"<!DOCTYPE x [ <!ENTITY a 'b\nc' ] > <x/>"}) {
        auto cut = Parsed(text);
        EXPECT_EQ(cut->FirstChild()->Type(), XmlNodeType::Unknown);
        // The cut comes at the first closing bracket, so the value holds none, and the element x
        // after it must still be found as the root. In the third text, a literal allowed to run
        // past its line would be closed by the quote in a='1' and swallow the start of x.
        EXPECT_EQ(cut->FirstChild()->Value().str().find(L'>'), std::wstring::npos) << text;
        EXPECT_NE(Root(*cut), nullptr) << text;
    }
    // Such a declaration, saved and loaded again, keeps the nodes after it: the declarations
    // are written without their stray quotes and brackets, which must not close it later on.
    auto broken = Parsed(L"<!DOCTYPE a 'b>\n<?xml v[='c'?>\n<!DOCTYPE d 'e' f'>\n<?xml x?>\n<y/>");
    ASSERT_FALSE(broken->Error());
    auto again = Parsed(broken->PrintToString());
    // The comparison is between two printed forms, not with the source, because printing leaves
    // out the stray quotes and brackets. What matters is that a second load and save changes
    // nothing more.
    EXPECT_EQ(again->PrintToString(), broken->PrintToString());
    int nodes = 0;
    for (const XmlNode* n = again->FirstChild(); n != nullptr; n = n->NextSibling()) ++nodes;
    // Two document type declarations, two XML declarations and the element y. A smaller number
    // would mean that a stray quote had swallowed its neighbours.
    EXPECT_EQ(nodes, 5);
    // Inside an element a document type declaration is plain markup, up to its first ">".
    auto inner = Parsed(L"<a><!DOCTYPE b 'c>d' [ <!ENTITY e 'f'> ]>g</a>");
    ASSERT_NE(Root(*inner), nullptr);
    // The quote does not protect the bracket here, so the node ends after the c, and what follows
    // is read as further content of the element.
    EXPECT_EQ(Root(*inner)->FirstChild()->Value().str(), L"!DOCTYPE b 'c");
    EXPECT_EQ(Parsed(inner->PrintToString())->PrintToString(), inner->PrintToString());
    // Parameter-entity references stand between the subset's declarations.
    auto references = Parsed(L"<!DOCTYPE x [ %common; <!ENTITY a 'b'> ]>\n<x/>");
    EXPECT_EQ(references->FirstChild()->Value().str(), L"!DOCTYPE x [ %common; <!ENTITY a 'b'> ]");
}

TEST(XmlParserTest, TextAfterTheLastNodeEndsTheParseSilently) {
    auto document = Parsed(L"<A/>junk<B/>");
    EXPECT_FALSE(document->Error());
    // One child means that B was not read. The caller gets no sign of this, as no error is set.
    EXPECT_EQ(document->FirstChild(), document->LastChild());
}

TEST(XmlParserTest, NestingBeyondAnyConfigurationIsRefused) {
    std::wstring deep;
    // An unlimited recursive descent could run out of stack at 100000 levels. The parser has to
    // stop at a depth limit of its own and report code 4, while 100 levels, properly closed, must
    // pass.
    for (int i = 0; i < 100000; ++i) deep += L"<a>";
    auto document = Parsed(deep);
    EXPECT_TRUE(document->Error());
    EXPECT_EQ(document->ErrorId(), 4);

    std::wstring fine;
    for (int i = 0; i < 100; ++i) fine += L"<a>";
    for (int i = 0; i < 100; ++i) fine += L"</a>";
    EXPECT_FALSE(Parsed(fine)->Error());
}

namespace {

// Holds a declaration, comments, a document type, nested and empty elements, and attributes in
// double quotes, single quotes and none, so that cuts and random edits reach many parts of the
// parser. The truncation test searches it for the first end of the declaration and for the tags of
// the root, so these must stay easy to find.
constexpr wchar_t kSample[] =
    L"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    L"<!-- user settings -->\n"
    L"<!DOCTYPE Settings>\n"
    L"<Settings Product=\"WF\" >\n"
    L"\t<Product>WF</Product>\n"
    L"\t<Display Mode='night' Level=3>\n"
    L"\t\t<Brightness>80</Brightness>\n"
    L"\t\t<Name>A &amp; B</Name>\n"
    L"\t</Display>\n"
    L"\t<Routing>\n"
    L"\t\t<RouteType ID=\"0\"><Name>Fast</Name></RouteType>\n"
    L"\t\t<!-- more to come -->\n"
    L"\t\t<Empty/>\n"
    L"\t</Routing>\n"
    L"</Settings>\n";

}  // namespace

// Every cut inside the root element must fail the parse, so that a truncated file never
// loads as a whole one (and is never saved back over the user's settings).
TEST(XmlParserTest, EveryTruncationInsideTheRootIsAnError) {
    const std::wstring sample = kSample;
    ASSERT_FALSE(Parsed(sample)->Error());
    const size_t declarationEnd = sample.find(L"?>") + 2;
    // The opening bracket is part of the search text because the name Settings already occurs in
    // the document type declaration.
    const size_t rootStart = sample.find(L"<Settings");
    // The 11 is the length of the end tag, which puts rootEnd just behind it.
    const size_t rootEnd = sample.find(L"</Settings>") + 11;
    for (size_t length = 1; length < sample.size(); ++length) {
        auto document = Parsed(std::wstring_view(sample).substr(0, length));
        // From 5 characters on the text starts with the complete <?xml, and the cut must then be
        // reported as an unfinished declaration. Shorter beginnings are left unchecked.
        const bool insideDeclaration = length >= 5 && length < declarationEnd;
        // At least the bracket and one letter of the name must be there. Cuts between the
        // declaration and this point are parsed too, but either outcome is accepted.
        const bool insideRoot = length >= rootStart + 2 && length < rootEnd;
        if (insideDeclaration || insideRoot) {
            EXPECT_TRUE(document->Error()) << "cut at " << length;
        } else if (length >= rootEnd) {
            // The sample has a single line break behind the root, so the one length that gets here
            // is the cut right after the end tag.
            EXPECT_FALSE(document->Error()) << "cut at " << length;
        }
    }
}

TEST(XmlParserTest, GarbledDocumentsNeverFault) {
    const std::wstring sample = kSample;
    const std::wstring noise = L"<>/=\"'&!?- \t\r\nA_[]";
    // The fixed seed makes every run produce the same damaged texts, so a failure can be repeated.
    std::mt19937 rng(1201);
    for (int round = 0; round < 3000; ++round) {
        std::wstring text = sample;
        const int edits = 1 + static_cast<int>(rng() % 6);
        // An earlier cut or erase can leave the text empty, and the remainder by its size on the
        // next line would then divide by zero.
        for (int e = 0; e < edits && !text.empty(); ++e) {
            const size_t at = rng() % text.size();
            switch (rng() % 4) {
                case 0:
                    text[at] = noise[rng() % noise.size()];
                    break;
                case 1:
                    // Up to 8 characters go; near the end, erase stops at the end of the text by
                    // itself.
                    text.erase(at, 1 + rng() % 8);
                    break;
                case 2:
                    text.insert(at, 1, noise[rng() % noise.size()]);
                    break;
                default:
                    text.resize(at);  // cut off
                    break;
            }
        }
        auto document = Parsed(text);
        if (document->Error()) {
            // Each failure must carry a code from 1 to 13; an error flag with code 0 would count
            // as a fault.
            EXPECT_GE(document->ErrorId(), 1);
            EXPECT_LE(document->ErrorId(), 13);
            continue;
        }
        // Whatever parsed prints, streams and clones without fault.
        const std::wstring printed = document->PrintToString();
        // The results of this parse and of Compact are not compared with anything: after random
        // damage it matters only that the calls return, not that the text comes back the same.
        Parsed(printed);
        Compact(*document);
        EXPECT_NE(document->Clone(), nullptr);
    }
}
