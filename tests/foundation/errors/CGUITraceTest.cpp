/*
 * Sends errors through the process-wide trace object and checks where each text ends up: in the
 * returned exception, at the observers, in the debug output and in the log file. The observer
 * tests register Collectors through ScopedObserver, call LogError once and compare what was
 * recorded. The trace object and the debug output are shared by the tests, so observers are
 * removed and the log file is closed when a test ends, and the debug output is cleared before it
 * is checked. The last test covers copying the exception type by itself.
 */
#include "foundation/errors/CGUITrace.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "foundation/errors/CGUIObserver.h"
#include "platform/debug/DebugOutput.h"
#include "tests/support/TempDeviceRoot.h"

namespace {

class Collector : public CGUIObserver {
public:
    void OnNotification(const char* text) override {
        // The text is stored before the throw, so the list also holds the message whose delivery
        // failed.
        texts.emplace_back(text);
        if (throwOnce) {
            // Cleared before throwing, because the failure's own text is delivered to this same
            // collector while the first call is being handled; with the flag still set it would
            // throw again.
            throwOnce = false;
            CGUIException failure;
            failure.SetReason(CGUIString("sink failed"));
            throw failure;
        }
    }
    std::vector<std::string> texts;
    bool throwOnce = false;
};

// Registers for the length of one test; the trace log lives as long as the process.
class ScopedObserver {
public:
    // Only the pointer is kept, so the observer must outlive this object. The tests declare the
    // collectors first, and locals are destroyed in reverse order.
    explicit ScopedObserver(CGUIObserver* o) : o_(o) { CGUITrace::GetInstance().AddObserver(o_); }
    ~ScopedObserver() { CGUITrace::GetInstance().RemoveObserver(o_); }

private:
    CGUIObserver* o_;
};

// 300 characters, numbered every ten so that a cut shows where it happened.
std::string LongMessage() {
    std::string message(300, 'm');
    // The digit is the tens count modulo ten: index 0 gets '0', 10 gets '1', 100 gets '0' again
    // and 290 gets '9'.
    for (size_t i = 0; i < message.size(); i += 10) message[i] = static_cast<char>('0' + i / 10 % 10);
    return message;
}

}  // namespace

TEST(CGUITraceTest, LongMessageReachesObserversWholeAndDebugOutputCut) {
    Collector first, second;
    ScopedObserver r1(&first), r2(&second);
    platform::ClearDebugOutput();
    const std::string message = LongMessage();
    const CGUIException e = CGUITrace::GetInstance().LogError("ERROR: ", CGUIString(message.c_str()));
    const std::string expected = "ERROR: " + message;
    // Seven characters of prefix plus 300 of message, well past the length at which the debug
    // output cuts.
    ASSERT_EQ(expected.size(), 307u);
    EXPECT_EQ(std::string(e.GetReason().GetUtf8()), expected);
    EXPECT_EQ(first.texts, std::vector<std::string>{expected});
    EXPECT_EQ(second.texts, std::vector<std::string>{expected});
    const std::vector<std::wstring> lines = platform::DebugOutputLines();
    ASSERT_FALSE(lines.empty());
    // The debug line holds the first 255 characters, which is the prefix and 248 of the message.
    // Widening char by char works because the text is plain ASCII.
    EXPECT_EQ(lines.back(), std::wstring(expected.begin(), expected.begin() + 255));
}

TEST(CGUITraceTest, ObserversGetLatin1WhileTheReasonKeepsEverything) {
    Collector sink;
    ScopedObserver r(&sink);
    const CGUIString message(L"Stra\u00DFe \u20AC5\n");
    const CGUIException e = CGUITrace::GetInstance().LogError("ERROR: ", message);
    // The literals are split after \x9F and \xAC because a hex escape takes in every hex digit
    // that follows, and both 'e' and '5' are hex digits.
    EXPECT_EQ(std::string(e.GetReason().GetUtf8()), "ERROR: Stra\xC3\x9F" "e \xE2\x82\xAC" "5\n");
    // The sharp s becomes the single byte DF. The euro sign has no Latin-1 code and is dropped
    // without a substitute, so the space is followed directly by the 5.
    EXPECT_EQ(sink.texts, std::vector<std::string>{"ERROR: Stra\xDF" "e 5\n"});
}

TEST(CGUITraceTest, AFailingSinkStopsDeliveryAndIsAbsorbed) {
    Collector older, failing;
    ScopedObserver r1(&older), r2(&failing);  // failing is notified first
    failing.throwOnce = true;
    platform::ClearDebugOutput();

    const CGUIException e = CGUITrace::GetInstance().LogError("ERROR: ", CGUIString("broken\n"));
    EXPECT_STREQ(e.GetReason().GetUtf8(), "ERROR: broken\n");
    // The collector throws on "broken", and the reason of that exception is then sent out as a
    // message of its own, which this time it accepts.
    EXPECT_EQ(failing.texts, (std::vector<std::string>{"ERROR: broken\n", "sink failed"}));
    // The observer registered earlier comes later in the order, so the throw kept "broken" from
    // it; it sees only the report of the failure.
    EXPECT_EQ(older.texts, std::vector<std::string>{"sink failed"});
    // Neither text reached the debug output: the failed delivery also ended the steps after the
    // observers.
    EXPECT_TRUE(platform::DebugOutputLines().empty());
}

// The trace log takes one log file per process; the test closes it again, so that it
// holds in any order and under --gtest_repeat.
TEST(CGUITraceTest, LogFileHoldsTheMessages) {
    TempDeviceRoot root;
    CGUITrace& trace = CGUITrace::GetInstance();
    struct CloseAtEnd {
        ~CloseAtEnd() { CGUITrace::GetInstance().CloseLogFileForTesting(); }
    } closeAtEnd;
    trace.SetLogFile("TavoZorvat.log");
    // The second name is ignored rather than switched to; the last check of this test finds that
    // no such file was created.
    trace.SetLogFile("Other.log");  // one log file per run
    const std::string message = LongMessage();
    trace.LogError("ERROR: ", CGUIString(message.c_str()));
    trace.LogError("ERROR: ", CGUIString(L"second \u00E4\u20AC\n"));

    // Read behind the platform's back: the sink keeps the file open for writing.
    std::ifstream in(root.LinuxPath("TavoZorvat.log"), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The long message is not cut here, and no line break is added, so the second prefix follows
    // its last character directly. The second message is in Latin-1, again without the euro sign.
    EXPECT_EQ(bytes, "ERROR: " + message + "ERROR: second \xE4\n");
    EXPECT_FALSE(std::ifstream(root.LinuxPath("Other.log")).good());
}

TEST(CGUIExceptionTest, CopyAndSelfAssignment) {
    CGUIException e;
    EXPECT_TRUE(e.GetReason().IsEmpty());
    e.SetReason(CGUIString("reason"));
    // Through this reference source and target are one object; an assignment that released its
    // text before copying would lose the reason.
    CGUIException& same = e;
    e = same;
    EXPECT_STREQ(e.GetReason().GetUtf8(), "reason");
    const CGUIException copy(e);
    EXPECT_STREQ(copy.GetReason().GetUtf8(), "reason");
}
