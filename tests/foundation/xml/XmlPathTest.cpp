/*
 * Checks how path texts are split into steps, how reads and writes resolve those steps in a tree,
 * and what happens when nothing matches. Parsing cases are compared as rendered step text. The
 * fixture tests work on one settings document that is parsed again for each test. The write tests
 * build small documents of their own, call a setter and compare the compact print, so an element
 * created or removed by mistake shows up as well as a wrong value. Output variables often start
 * with a value that a failed read has to leave alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/xml/XmlAccess.h"
#include "foundation/xml/XmlDocument.h"
#include "foundation/xml/XmlElement.h"
#include "foundation/xml/XmlPath.h"
#include "foundation/xml/XmlText.h"
#include "tests/foundation/xml/XmlTestHelpers.h"

using xmltest::Compact;
using xmltest::Parsed;
using xmltest::Root;

namespace {

// Renders parsed steps as one line, so a table can hold the expected result as plain text. A list
// step shows only its attribute and child name, even when both are empty: the path A&x comes out
// as A&@&.
std::wstring Describe(const std::vector<XmlPathStep>& steps) {
    std::wstring out;
    for (const XmlPathStep& s : steps) {
        if (!out.empty()) out += L" / ";
        out += s.name;
        if (s.list) {
            out += L"&@" + s.attributeName + L"&" + s.childName;
            continue;
        }
        if (!s.index.empty()) out += L"[" + s.index + L"]";
        // Either part is enough to print the filter. The path @='v' has a value but no attribute
        // name, and A@b has a name but no value; testing just one of the two would hide one of
        // these cases.
        if (!s.attributeName.empty() || !s.attributeValue.empty()) {
            out += L"@" + s.attributeName + L"='" + s.attributeValue + L"'";
        }
    }
    return out;
}

// The Country elements differ in the name and position of the attribute that holds 5, and the
// middle Item is not a number. Several tests rely on exactly these differences and on the order of
// the siblings.
constexpr wchar_t kSettings[] =
    L"<Settings>"
    L"<Display><Brightness>80</Brightness><Night>0</Night><Flag>yes</Flag><Scale>1.5</Scale><Bad>abc</Bad>"
    L"<Title>A &amp; B</Title><Blank></Blank></Display>"
    L"<Countries><Country ID=\"5\">Five</Country><Country Code=\"5\">AlsoFive</Country>"
    L"<Country Name=\"x\" ID=\"5\">Second</Country><Country ID=\"6\">Six</Country></Countries>"
    L"<Routing><RouteType ID=\"0\"><Name>Fast</Name></RouteType><RouteType ID=\"1\"><Name>Short</Name></RouteType>"
    L"<RouteType ID=\"2\"><Name>Eco</Name></RouteType></Routing>"
    L"<List><Item>1</Item><Item>x</Item><Item>3</Item></List>"
    L"</Settings>";

// Each test gets a freshly parsed tree, so changes made by one test can't reach another. root_
// points into the tree owned by document_ and must not be used once that document is replaced.
class XmlPathTest : public ::testing::Test {
protected:
    void SetUp() override {
        document_ = Parsed(kSettings);
        // A fatal failure in SetUp keeps the test body from running, so no test works on a tree
        // that was parsed only in part.
        ASSERT_FALSE(document_->Error());
        root_ = Root(*document_);
    }
    std::unique_ptr<XmlDocument> document_;
    XmlElement* root_ = nullptr;
};

}  // namespace

TEST(XmlPathParseTest, Steps) {
    struct Case {
        const wchar_t* path;
        const wchar_t* steps;
    };
    // Empty pieces between slashes yield no step, so //A//B/ has two. A value without an opening
    // quote is dropped, but parsing goes on at the next slash: A@b=x/C gives A with an empty
    // value, then C. Text right after a closing bracket starts a step of its own, which is why
    // A[1]x/B has three.
    const Case cases[] = {
        {L"/Settings/Display/Brightness", L"Settings / Display / Brightness"},
        {L"Settings/List[2]/X", L"Settings / List[2] / X"},
        {L"/Settings/RoutingOption@ID='3'/VehicleType", L"Settings / RoutingOption@ID='3' / VehicleType"},
        {L"/Settings/Routing/RouteType&@ID&Name", L"Settings / Routing / RouteType&@ID&Name"},
        {L"//A//B/", L"A / B"},
        {L"", L""},
        {L"/", L""},
        // Malformed paths end at the end of the text.
        {L"A@b='x", L"A@b='x'"},
        {L"A@b='", L"A@b=''"},
        {L"A@b", L"A@b=''"},
        {L"A@b=x/C", L"A@b='' / C"},
        {L"A&x", L"A&@&"},
        {L"A&@b", L"A&@b&"},
        {L"A&@b&", L"A&@b&"},
        {L"A[3", L"A[3]"},
        {L"A[1]x/B", L"A[1] / x / B"},
        {L"@='v'", L"@='v'"},
    };
    for (const Case& c : cases) {
        XmlPath path;
        path.Parse(c.path);
        EXPECT_EQ(Describe(path.Steps()), c.steps) << c.path;
        // The empty path and a lone slash have no steps, so there is no last step to ask for.
        if (!path.Steps().empty()) {
            EXPECT_EQ(path.LastStep().name, path.Steps().back().name);
        }
    }
}

// The returned flag tells whether the path led to a text, not whether that text could be
// converted: Bad holds abc, and reading it as a number still gives true.
TEST_F(XmlPathTest, TypedReads) {
    int32_t number = -1;
    EXPECT_TRUE(XmlGetInt(root_, L"/Settings/Display/Brightness", number));
    EXPECT_EQ(number, 80);
    // Starts as true, so the 0 in Night has to be written for the check to pass. The false it
    // leaves behind does the same for the word yes in Flag.
    bool flag = true;
    EXPECT_TRUE(XmlGetBool(root_, L"/Settings/Display/Night", flag));
    EXPECT_FALSE(flag);
    EXPECT_TRUE(XmlGetBool(root_, L"/Settings/Display/Flag", flag));
    EXPECT_TRUE(flag);
    float scale = 0;
    EXPECT_TRUE(XmlGetFloat(root_, L"/Settings/Display/Scale", scale));
    EXPECT_FLOAT_EQ(scale, 1.5f);
    EXPECT_TRUE(XmlGetFloat(root_, L"/Settings/Display/Bad", scale));  // unreadable: unchanged
    EXPECT_FLOAT_EQ(scale, 1.5f);
    std::wstring text;
    EXPECT_TRUE(XmlGetString(root_, L"/Settings/Display/Title", text));
    EXPECT_EQ(text, L"A & B");

    // 42 must survive all four failures: a missing last step, a missing step in the middle, no
    // start element and an empty path.
    number = 42;
    EXPECT_FALSE(XmlGetInt(root_, L"/Settings/Display/Missing", number));
    EXPECT_FALSE(XmlGetInt(root_, L"/Settings/Nowhere/Brightness", number));
    EXPECT_FALSE(XmlGetInt(nullptr, L"/Settings/Display/Brightness", number));
    EXPECT_FALSE(XmlGetInt(root_, L"", number));
    EXPECT_EQ(number, 42);

    // The first step is matched against the start element itself, not its children. The root here
    // is Other, so the path fails at Settings although Sound and Volume exist below.
    auto other = Parsed(L"<Other><Sound><Volume>3</Volume></Sound></Other>");
    EXPECT_FALSE(XmlGetInt(Root(*other), L"/Settings/Sound/Volume", number));
    EXPECT_EQ(number, 42);
}

TEST_F(XmlPathTest, ReadingAnEmptyElementLeavesAnEmptyTextChild) {
    std::wstring text = L"unchanged";
    EXPECT_FALSE(XmlGetString(root_, L"/Settings/Display/Blank", text));
    EXPECT_EQ(text, L"unchanged");
    std::wstring printed;
    XmlPath path;
    // The print tells two states apart: an element without children prints as one self-closing
    // tag, while one with an empty text child prints a start and an end tag. The second form is
    // expected after the read.
    path.Find(root_, L"/Settings/Display/Blank");
    ASSERT_EQ(path.Results().size(), 1u);
    path.Results()[0]->Print(printed, 0);
    EXPECT_EQ(printed, L"<Blank></Blank>");
}

// The filter compares the value of an element's first attribute and ignores that attribute's name.
// With 5 it therefore takes the Country whose Code is 5, and passes over the one whose ID is 5 but
// stands behind Name.
TEST_F(XmlPathTest, AttributeStepComparesOnlyTheFirstAttributeValue) {
    XmlStringList names;
    EXPECT_TRUE(XmlGetStringList(root_, L"/Settings/Countries/Country@ID='5'", names));
    EXPECT_EQ(names, (XmlStringList{L"Five", L"AlsoFive"}));
    std::wstring six;
    EXPECT_TRUE(XmlGetString(root_, L"/Settings/Countries/Country@ID='6'", six));
    EXPECT_EQ(six, L"Six");
    EXPECT_FALSE(XmlGetString(root_, L"/Settings/Countries/Country@ID='7'", six));
}

// Positions count from zero among siblings of the same name: of the items 1, x and 3, position 1
// is x, position 2 is 3, and position 7 finds nothing.
TEST_F(XmlPathTest, IndexedStepsCountEquallyNamedSiblings) {
    std::wstring item;
    EXPECT_TRUE(XmlGetString(root_, L"/Settings/List/Item[1]", item));
    EXPECT_EQ(item, L"x");
    EXPECT_TRUE(XmlGetString(root_, L"/Settings/List/Item[2]", item));
    EXPECT_EQ(item, L"3");
    EXPECT_FALSE(XmlGetString(root_, L"/Settings/List/Item[7]", item));
    int32_t brightness = 0;
    EXPECT_TRUE(XmlGetInt(root_, L"/Settings[0]/Display[0]/Brightness", brightness));
    // The first step obeys its position too. There is one Settings element, so position 0 selects
    // it and position 1 fails before Display is looked at.
    EXPECT_FALSE(XmlGetInt(root_, L"/Settings[1]/Display/Brightness", brightness));
}

TEST_F(XmlPathTest, LastStepsCollectEverySelectedSiblingOnce) {
    // The three <Item> elements of <List>.
    XmlPath items;
    items.Find(root_, L"/Settings/List/Item");
    ASSERT_EQ(items.Results().size(), 3u);
    // These pointers are compared by identity below, so the checks prove that the same elements
    // are found, not merely ones with equal text.
    XmlElement* first = items.Results()[0];
    XmlElement* third = items.Results()[2];

    // A path of one step: the start element and every following sibling of that name.
    XmlPath one;
    one.Find(first, L"Item");
    EXPECT_EQ(one.Results(), items.Results());
    // Siblings before the start element are left out: starting at the second Item gives the second
    // and third.
    one.Find(first->NextSiblingElement(), L"Item");
    EXPECT_EQ(one.Results(), (std::vector<XmlElement*>{items.Results()[1], third}));

    // A last step with position 2: the third of that name only.
    XmlPath indexed;
    indexed.Find(root_, L"/Settings/List/Item[2]");
    EXPECT_EQ(indexed.Results(), std::vector<XmlElement*>{third});

    // Resolving again starts afresh, and a list form whose child is named like its owner
    // lists each element once.
    one.Find(first, L"Item");
    EXPECT_EQ(one.Results().size(), 3u);
    // Both owners contain a child that is also called T, so a search could meet an element once as
    // owner and again as child. Expected are the two owners and their two children, four in all.
    auto nested = Parsed(L"<S><T ID=\"1\"><T ID=\"2\"/></T><T ID=\"3\"><T/></T></S>");
    XmlPath list;
    list.Find(Root(*nested), L"/S/T&@ID&T");
    const std::vector<XmlElement*>& found = list.Results();
    ASSERT_EQ(found.size(), 4u);
    // Compares each pair once; four elements make six pairs.
    for (size_t i = 0; i < found.size(); ++i) {
        for (size_t j = i + 1; j < found.size(); ++j) EXPECT_NE(found[i], found[j]) << i << " " << j;
    }
}

TEST_F(XmlPathTest, NumberListsRepeatTheLastValueForUnreadableTexts) {
    // The 7 shows that reading appends to the list and does not clear it. After it come 1, then 1
    // again for the unreadable x, then 3.
    XmlIntList ints{7};
    EXPECT_TRUE(XmlGetIntList(root_, L"/Settings/List/Item", ints));
    EXPECT_EQ(ints, (XmlIntList{7, 1, 1, 3}));
    XmlFloatList floats;
    EXPECT_TRUE(XmlGetFloatList(root_, L"/Settings/List/Item", floats));
    EXPECT_EQ(floats, (XmlFloatList{1.f, 1.f, 3.f}));
    XmlIntList none;
    EXPECT_FALSE(XmlGetIntList(root_, L"/Settings/List/Nothing", none));
}

TEST_F(XmlPathTest, ListFormGivesTheIntStringMap) {
    XmlIntStringMap names;
    EXPECT_TRUE(XmlGetIntStringMap(root_, L"/Settings/Routing/RouteType&@ID&Name", names));
    EXPECT_EQ(names, (XmlIntStringMap{{0, L"Fast"}, {1, L"Short"}, {2, L"Eco"}}));

    // An element without the child stands alone and does not shift the pairs; values are
    // handed out as stored.
    auto document = Parsed(
        L"<S><T ID=\"0\"><N>A &amp; B</N></T><T ID=\"1\"><Other>no</Other></T><T ID=\"2\"><N>Eco</N></T>"
        L"<T Code=\"3\"><N>X</N></T><T ID=\"0\"><N>Again</N></T></S>");
    // The first and last T share the key 0, and the later text wins. The T with ID 1 has no N, and
    // the one with Code has no ID, so neither adds a pair; 0 with Again and 2 with Eco remain.
    XmlIntStringMap map;
    EXPECT_TRUE(XmlGetIntStringMap(Root(*document), L"/S/T&@ID&N", map));
    EXPECT_EQ(map, (XmlIntStringMap{{0, L"Again"}, {2, L"Eco"}}));
    // True with an empty map: elements matched, but none has the attribute Nope. Unlike the filter
    // with a quoted value, the list form does go by the attribute's name.
    XmlIntStringMap empty;
    EXPECT_TRUE(XmlGetIntStringMap(Root(*document), L"/S/T&@Nope&N", empty));
    EXPECT_TRUE(empty.empty());
}

TEST(XmlAccessTest, WritingCreatesMissingElementsAtTheEnd) {
    auto document = Parsed(L"<Settings><A>1</A></Settings>");
    XmlElement* root = Root(*document);
    EXPECT_TRUE(XmlSetInt(root, L"/Settings/Sound/Volume", 7));
    EXPECT_EQ(Compact(*document), L"<Settings><A>1</A><Sound><Volume>7</Volume></Sound></Settings>");
    // Sound was created as a step on the way to Volume and got an empty text as its first child.
    // Neither print form shows that text, so the tree itself is examined.
    const XmlNode* sound = root->LastChild();
    ASSERT_EQ(sound->FirstChild()->Type(), XmlNodeType::Text);
    EXPECT_TRUE(sound->FirstChild()->Value().empty());
    EXPECT_EQ(document->PrintToString(),
              L"<Settings>\n    <A>1</A>\n    <Sound>\n        <Volume>7</Volume>\n    </Sound>\n</Settings>\n");

    EXPECT_TRUE(XmlSetString(root, L"/Settings/Language", L"de"));  // created under the root
    EXPECT_TRUE(XmlSetInt(root, L"/Settings/A", -3));              // existing: replaced
    EXPECT_EQ(Compact(*root), L"<Settings><A>-3</A><Sound><Volume>7</Volume></Sound><Language>de</Language></Settings>");

    // A first step that fails creates a second top-level element.
    EXPECT_TRUE(XmlSetString(root, L"/Other/X@k='v'", L"y"));
    // root still points to Settings, so the new element has to be reached through the document.
    EXPECT_EQ(Compact(*document->LastChild()), L"<Other><X k=\"v\">y</X></Other>");

    // A value goes before the element's first child element.
    auto holder = Parsed(L"<A><B/></A>");
    EXPECT_TRUE(XmlSetInt(Root(*holder), L"A", 5));
    EXPECT_EQ(Compact(*holder), L"<A>5<B /></A>");

    EXPECT_FALSE(XmlSetInt(nullptr, L"/A", 1));
    EXPECT_FALSE(XmlSetString(root, L"", L"x"));
}

TEST(XmlAccessTest, IndexBeyondTheSiblingsCreatesExactlyOneElement) {
    auto document = Parsed(L"<S><L><I>a</I><I>b</I></L></S>");
    XmlElement* root = Root(*document);
    EXPECT_TRUE(XmlSetInt(root, L"/S/L/I[5]", 9));
    EXPECT_EQ(Compact(*root), L"<S><L><I>a</I><I>b</I><I>9</I></L></S>");
    EXPECT_TRUE(XmlSetInt(root, L"/S/L/I[1]", 4));
    EXPECT_EQ(Compact(*root), L"<S><L><I>a</I><I>4</I><I>9</I></L></S>");
}

// Each indexed step counts its own siblings, so a write lands where a read of the same
// path looks.
TEST(XmlAccessTest, WriteThroughTwoIndexedStepsLandsWhereTheReadLooks) {
    // The second A holds the only B at position 1 within its parent, the 3, and that one must
    // become 9. Counting B across both A elements would hit the 2 instead.
    auto document = Parsed(L"<S><A><B>1</B></A><A><B>2</B><B>3</B></A></S>");
    XmlElement* root = Root(*document);
    EXPECT_TRUE(XmlSetInt(root, L"/S/A[1]/B[1]", 9));
    int32_t value = 0;
    EXPECT_TRUE(XmlGetInt(root, L"/S/A[1]/B[1]", value));
    EXPECT_EQ(value, 9);
    EXPECT_EQ(Compact(*root), L"<S><A><B>1</B></A><A><B>2</B><B>9</B></A></S>");
}

TEST(XmlAccessTest, FlagsAreWrittenOnlyWhereTheyExist) {
    auto document = Parsed(L"<S><On>0</On></S>");
    XmlElement* root = Root(*document);
    // The whole print is kept for comparison, so a Deeper element created before the write gave up
    // would be noticed.
    const std::wstring before = document->PrintToString();
    EXPECT_FALSE(XmlSetBool(root, L"/S/Missing", true));
    EXPECT_FALSE(XmlSetBool(root, L"/S/Deeper/Missing", true));
    EXPECT_EQ(document->PrintToString(), before);
    EXPECT_TRUE(XmlSetBool(root, L"/S/On", true));
    EXPECT_EQ(Compact(*root), L"<S><On>1</On></S>");
}

TEST(XmlAccessTest, StringsAreEncodedInTheTreeAndDecodedOnRead) {
    auto document = Parsed(L"<S/>");
    XmlElement* root = Root(*document);
    const std::wstring value = L"a<b & \"c\" 'd' \u00E4";
    EXPECT_TRUE(XmlSetString(root, L"/S/V", value));
    EXPECT_EQ(Compact(*root), L"<S><V>a&lt;b &amp; &quot;c&quot; &apos;d&apos; \u00E4</V></S>");
    std::wstring read;
    EXPECT_TRUE(XmlGetString(root, L"/S/V", read));
    EXPECT_EQ(read, value);
}

// Covers the three relations between values and matches: fewer values remove the surplus elements,
// more values append new ones, and no match at all creates the path first.
TEST(XmlAccessTest, StringListFillsAppendsAndRemoves) {
    auto five = Parsed(L"<S><L><I>1</I><I>2</I><I>3</I><I>4</I><I>5</I></L></S>");
    EXPECT_TRUE(XmlSetStringList(Root(*five), L"/S/L/I", {L"a", L"b", L"c"}));
    EXPECT_EQ(Compact(*five), L"<S><L><I>a</I><I>b</I><I>c</I></L></S>");

    // The first two values fill the existing elements, b going ahead of the child X. The other two
    // are appended at the end of L, after J, and take the attribute from the filter in the path.
    auto two = Parsed(L"<S><L><I k=\"v\">1</I><I k=\"v\"><X/></I><J/></L></S>");
    EXPECT_TRUE(XmlSetStringList(Root(*two), L"/S/L/I@k='v'", {L"a", L"b", L"&", L"d"}));
    EXPECT_EQ(Compact(*two),
              L"<S><L><I k=\"v\">a</I><I k=\"v\">b<X /></I><J /><I k=\"v\">&amp;</I><I k=\"v\">d</I></L></S>");
    XmlStringList read;
    EXPECT_TRUE(XmlGetStringList(Root(*two), L"/S/L/I", read));
    EXPECT_EQ(read, (XmlStringList{L"a", L"b", L"&", L"d"}));

    auto none = Parsed(L"<S/>");
    EXPECT_TRUE(XmlSetStringList(Root(*none), L"/S/New/I", {L"x", L"y"}));
    EXPECT_EQ(Compact(*none), L"<S><New><I>x</I><I>y</I></New></S>");
    EXPECT_FALSE(XmlSetStringList(nullptr, L"/S/New/I", {L"x"}));
}

TEST(XmlAccessTest, ListWritesOverListFormPathsRemoveChildrenBeforeTheirOwners) {
    // The list form matches each T as well as its N. The first match, the T with ID 0, takes z,
    // and the rest are removed. An N lies inside its T, so it has to go first; otherwise the
    // collected matches would refer to an element that vanished with its owner.
    auto document = Parsed(L"<S><R><T ID=\"0\"><N>a</N></T><T ID=\"1\"><N>b</N></T></R></S>");
    EXPECT_TRUE(XmlSetStringList(Root(*document), L"/S/R/T&@ID&N", {L"z"}));
    EXPECT_EQ(Compact(*document), L"<S><R><T ID=\"0\">z</T></R></S>");

    auto maps = Parsed(L"<S><R><T ID=\"0\"><N>a</N></T><T ID=\"1\"><N>b</N></T></R></S>");
    // No values means that each match is removed. R is only a step on the way and stays, now
    // without children.
    EXPECT_TRUE(XmlSetMapList(Root(*maps), L"/S/R/T&@ID&N", {}));
    EXPECT_EQ(Compact(*maps), L"<S><R /></S>");
}

TEST(XmlAccessTest, MapLists) {
    auto document = Parsed(
        L"<S><Calls><Call><Name>Ann</Name><Number>1</Number><Empty/></Call><Call><Name>Bob</Name></Call></Calls></S>");
    XmlElement* root = Root(*document);
    XmlMapList read;
    // Each Call becomes one map from child name to text. Empty has no text and therefore gets no
    // entry.
    EXPECT_TRUE(XmlGetMapList(root, L"/S/Calls/Call", read));
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0], (XmlStringMap{{L"Name", L"Ann"}, {L"Number", L"1"}}));
    EXPECT_EQ(read[1], (XmlStringMap{{L"Name", L"Bob"}}));

    const XmlMapList three = {
        {{L"Name", L"A&B"}, {L"Number", L"2"}, {L"Empty", L"e"}},
        {{L"Number", L"3"}},
        {{L"Name", L"Cy"}},
    };
    // Maps are applied to the Call elements in order. The second has only a Number, so Bob's Name
    // stays and a Number is added behind it; the third has no element yet and a new Call is made
    // for it.
    EXPECT_TRUE(XmlSetMapList(root, L"/S/Calls/Call", three));
    EXPECT_EQ(Compact(*root),
              L"<S><Calls><Call><Name>A&amp;B</Name><Number>2</Number><Empty>e</Empty></Call>"
              L"<Call><Name>Bob</Name><Number>3</Number></Call><Call><Name>Cy</Name></Call></Calls></S>");

    // One map for three elements removes the last two. In the first, children that the map doesn't
    // mention keep their texts, here Number and Empty.
    EXPECT_TRUE(XmlSetMapList(root, L"/S/Calls/Call", {{{L"Name", L"Only"}}}));
    EXPECT_EQ(Compact(*root),
              L"<S><Calls><Call><Name>Only</Name><Number>2</Number><Empty>e</Empty></Call></Calls></S>");

    const std::wstring before = Compact(*root);
    // Unlike XmlSetStringList, which creates a missing parent, this call fails and leaves the tree
    // as it was.
    EXPECT_FALSE(XmlSetMapList(root, L"/S/Missing/Call", three));
    EXPECT_EQ(Compact(*root), before);
    XmlMapList nothing;
    EXPECT_FALSE(XmlGetMapList(root, L"/S/Missing/Call", nothing));
}

// Nothing is asserted about results. The test passes when each call returns for paths with an open
// quote, an open bracket, an incomplete list form or bare separators.
TEST(XmlAccessTest, MalformedPathsEndWithoutLooping) {
    const wchar_t* const paths[] = {L"A@b='x", L"A&x",  L"A&@b", L"A&@b&", L"A&&", L"A[",  L"A@",
                                    L"&",      L"@",    L"[",    L"'",     L"]",   L"///", L"A@b='x'/&"};
    for (const wchar_t* path : paths) {
        // The writes below change the tree, so each path starts from a new one.
        auto document = Parsed(L"<A b=\"x\"><C>1</C></A>");
        XmlElement* root = Root(*document);
        int32_t number = 0;
        XmlIntStringMap map;
        XmlGetInt(root, path, number);
        XmlGetIntStringMap(root, path, map);
        XmlSetInt(root, path, 3);
        XmlSetStringList(root, path, {L"p", L"q"});
        XmlSetMapList(root, path, {});  // may remove the root: an empty list removes every match
        // Goes through the document because root may point to a removed element by now.
        document->PrintToString();
    }
}
