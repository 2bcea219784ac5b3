/*
 * Checks how a list formatter turns queued requests into rows, one per GetData call and in the
 * order they were pushed. A small subclass supplies the text by id through FetchRequestRow, while
 * the plain base class shows nothing. The rows handed in are filled with old values first, so that
 * a field that is not reset becomes visible.
 */
#include "app/formatters/base/CListEntryFormatter.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// Rows named by the id, as a search-fed list looks its results up.
class NamedRowFormatter : public CListEntryFormatter {
public:
    // The cast is to a reference, so a record of another type throws std::bad_cast instead of
    // being skipped.
    bool GetData(FormatterRecord& record) override {
        auto& row = dynamic_cast<SearchListRow&>(record);
        // FetchRequestRow takes the next request and puts its id into the row before the lambda
        // looks it up. A false from the lambda becomes the result of the call.
        return FetchRequestRow(row, [this](SearchListRow& filled) {
            const auto found = names.find(filled.id);
            if (found == names.end()) return false;
            filled.firstLine = CGUIString(found->second.c_str());
            return true;
        });
    }
    std::map<int32_t, std::string> names;
};

// Sets values that no request below produces, such as id 99 and icon 12.
SearchListRow DirtyRow() {
    SearchListRow row;
    row.id = 99;
    row.flag = true;
    row.firstLine = CGUIString("old");
    row.thirdLine = CGUIString("old");
    row.number = 4;
    row.iconId = 12;
    row.mask.fill(0xFFFFFFFFu);
    return row;
}

TEST(ListEntryFormatterTest, RowsComeOneRequestPerCall) {
    NamedRowFormatter formatter;
    formatter.names = {{5, "Berlin"}};
    FormatterData mask{};
    mask[1] = 0x3;
    // Only this request carries a mask. It must arrive in the row unchanged, replacing the
    // all-ones mask left there.
    ASSERT_TRUE(formatter.PushRequestWithData(true, mask.data(), 5));
    ASSERT_TRUE(formatter.PushRequest(false, 6));  // names nothing
    ASSERT_TRUE(formatter.PushRequest(true, 0));

    SearchListRow row = DirtyRow();
    ASSERT_TRUE(formatter.GetData(row));
    EXPECT_EQ(row.id, 5);
    EXPECT_TRUE(row.flag);
    EXPECT_STREQ(row.firstLine.GetUtf8(), "Berlin");
    EXPECT_EQ(row.mask, mask);
    EXPECT_EQ(row.iconId, 0u);

    EXPECT_FALSE(formatter.GetData(row));
    // The request for 6 is used up although the lookup fails, and the row already carries its id.
    // The next call therefore goes on to the end marker.
    EXPECT_EQ(row.id, 6);

    // The end marker carries only its flag; the texts are empty.
    row = DirtyRow();
    // Id 0 is not among the names either, yet this call succeeds: the end marker does not depend
    // on the lookup.
    ASSERT_TRUE(formatter.GetData(row));
    EXPECT_EQ(row.id, 0);
    EXPECT_TRUE(row.flag);
    EXPECT_TRUE(row.firstLine.IsEmpty());
    EXPECT_TRUE(row.thirdLine.IsEmpty());
    EXPECT_EQ(row.number, 0);
    EXPECT_EQ(row.mask, FormatterData{});

    // The three requests are used up, and an empty queue gives false.
    EXPECT_FALSE(formatter.GetData(row));
}

TEST(ListEntryFormatterTest, TheBaseShowsNothing) {
    CListEntryFormatter formatter;
    ASSERT_TRUE(formatter.PushRequest(false, 3));
    SearchListRow row = DirtyRow();
    EXPECT_FALSE(formatter.GetData(row));
    // The base touches neither the row nor the queue: the id is still 99, and request 3 can still
    // be popped below.
    EXPECT_EQ(row.id, 99);
    int32_t id = 0;
    bool flag = true;
    EXPECT_TRUE(formatter.PopRequest(id, flag));
    EXPECT_EQ(id, 3);
}

}  // namespace
