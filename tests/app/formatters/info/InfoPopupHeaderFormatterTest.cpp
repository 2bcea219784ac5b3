/*
 * Checks the entries the info popup's header gives out, in order, with their flags and texts. For
 * search results the test pushes IDs into the formatter and drains it; legend, route plan and
 * position supply a fixed set that needs no pushes. Draining turns the entries into plain values,
 * so a whole sequence is compared at once.
 */
#include "app/formatters/info/CInfoPopupHeaderFormatter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/app/formatters/info/InfoFixture.h"

namespace {

// A plain copy of a header entry; clear is expected on the first entry of a sequence and selected
// on the chosen one.
struct Shown {
    int32_t kind, key;
    bool clear, selected;
    std::string name, second;

    bool operator==(const Shown&) const = default;
};

// Lets the test framework print readable values when a comparison fails. The two flags appear as
// adjacent digits, so 10 means clear but not selected.
std::ostream& operator<<(std::ostream& out, const Shown& s) {
    return out << "{" << s.kind << " " << s.key << " " << s.clear << s.selected << " " << s.name << " / " << s.second
               << "}";
}

class InfoPopupHeaderFormatterTest : public infotest::InfoFormatterTest {
protected:
    static std::vector<Shown> Drain(CInfoPopupHeaderFormatter& formatter) {
        std::vector<Shown> shown;
        InfoPopupHeaderEntry entry;
        // The limit of 100 ends the loop even if a formatter never runs dry. The same entry is
        // passed each time, so a text that GetData leaves alone appears again in the next copy.
        while (formatter.GetData(entry) && shown.size() < 100) {
            shown.push_back({entry.kind, entry.key, entry.clear, entry.selected, entry.name.GetUtf8(),
                             entry.secondText.GetUtf8()});
        }
        return shown;
    }
};

TEST_F(InfoPopupHeaderFormatterTest, SearchResultsComeAsTheSearchQueuesThem) {
    StartSearch();
    // Only Munich has a postal code, so the second text becomes "80331 Munich". The unnamed street
    // below has none in its chain and shows just "Munich".
    const int32_t street =
        static_cast<int32_t>(Register(Chain({{0, L"Germany"}, {6, L"Munich", L"80331"}, {9, L"Main Street"}})));
    const int32_t unnamed = static_cast<int32_t>(Register(Chain({{0, L"Germany"}, {6, L"Munich"}, {9, L""}})));
    const int32_t gone = 4711;
    SearchManager::GetInstance()->SetSelectedResultId(unnamed);
    // A start key of -1 names no entry, so the result selected in the search manager is the one
    // marked.
    CInfoPopupHeaderFormatter formatter(1, -1);
    EXPECT_EQ(formatter.GetMode(), 2);
    // As the search pushes them: its first result flagged; a result gone from the proxy
    // hands its flag on; the end marker last.
    ASSERT_TRUE(formatter.PushRequest(true, gone));
    ASSERT_TRUE(formatter.PushRequest(false, street));
    ASSERT_TRUE(formatter.PushRequest(false, unnamed));
    ASSERT_TRUE(formatter.PushRequest(false, 0));
    EXPECT_EQ(Drain(formatter), (std::vector<Shown>{{2, street, true, false, "Main Street", "80331 Munich"},
                                                    {2, unnamed, false, true, "T131", "Munich"},
                                                    {2, 0, false, false, "T131", ""}}));
    // Nothing queued: nothing more.
    EXPECT_TRUE(Drain(formatter).empty());

    // A start key of its own selects that entry instead.
    CInfoPopupHeaderFormatter keyed(2, street);
    ASSERT_TRUE(keyed.PushRequest(true, street));
    EXPECT_TRUE(Drain(keyed).at(0).selected);
    FormatterRecord other;
    EXPECT_FALSE(keyed.GetData(other));
}

TEST_F(InfoPopupHeaderFormatterTest, FixedSetsComeOnce) {
    // The legend's five titles.
    CInfoPopupHeaderFormatter legend(7, 2);
    const std::vector<Shown> titles = Drain(legend);
    ASSERT_EQ(titles.size(), 5u);
    EXPECT_EQ(titles[0], (Shown{7, 1, true, false, "T295", ""}));
    EXPECT_EQ(titles[1], (Shown{7, 2, false, true, "T294", ""}));
    EXPECT_EQ(titles[4].name, "T291");

    // The route plan's targets by index, from 0.
    plan->targets = {TargetOf(Chain({{0, L"Germany"}, {6, L"Munich"}})), TargetOf(nullptr)};
    CInfoPopupHeaderFormatter route(6, -1);
    EXPECT_EQ(Drain(route), (std::vector<Shown>{{6, 0, true, false, "Munich", ""}, {6, 1, false, false, "T131", ""}}));

    // The country at the position: one selected entry.
    CInfoPopupHeaderFormatter country(5, -1);
    // Without a position there is no country and so no entry; a new formatter is made once the
    // position is known.
    EXPECT_TRUE(Drain(country).empty());
    PositionIn(Chain({{0, L"Austria"}, {6, L"Graz"}}));
    CInfoPopupHeaderFormatter placed(5, -1);
    EXPECT_EQ(Drain(placed), (std::vector<Shown>{{5, 1, true, true, "Austria", ""}}));
}

}  // namespace
