// The phone-book parser's state before any card is read.
#include "foundation/vcard/CVCardParser.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(CVCardParserTest, NewParserHoldsNoCard) {
    auto parser = std::make_unique<CVCardParser>();
    EXPECT_TRUE(parser->DisplayName().empty());
    EXPECT_TRUE(parser->GivenName().empty());
    EXPECT_TRUE(parser->FamilyName().empty());
    EXPECT_TRUE(parser->Numbers().empty());
    EXPECT_EQ(parser->QuotedPrintable(), 0);
    EXPECT_EQ(parser->Utf8(), 0);
    parser.reset();
}

}  // namespace
