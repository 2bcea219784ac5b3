#include "foundation/errors/CGUISubject.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "foundation/errors/CGUIException.h"
#include "foundation/errors/CGUIObserver.h"
#include "foundation/strings/CGUIString.h"

namespace {

class RecordingObserver : public CGUIObserver {
public:
    RecordingObserver(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}
    void OnNotification(const char* text) override {
        log_.push_back(name_ + ":" + text);
        if (onNotify) onNotify();
    }
    void OnNotification() override {
        log_.push_back(name_);
        if (onNotify) onNotify();
    }
    std::function<void()> onNotify;

private:
    std::string name_;
    std::vector<std::string>& log_;
};

using Log = std::vector<std::string>;

}  // namespace

TEST(CGUISubjectTest, NotifiesNewestFirstAndOncePerEntry) {
    Log log;
    RecordingObserver a("A", log), b("B", log), c("C", log);
    CGUISubject subject;
    subject.AddObserver(&a);
    subject.AddObserver(&b);
    subject.AddObserver(&c);
    subject.AddObserver(&a);
    subject.NotifyObservers();
    EXPECT_EQ(log, (Log{"A", "C", "B", "A"}));

    // One removal takes the most recent entry only.
    EXPECT_TRUE(subject.RemoveObserver(&a));
    log.clear();
    subject.NotifyObservers("t");
    EXPECT_EQ(log, (Log{"C:t", "B:t", "A:t"}));
    EXPECT_TRUE(subject.RemoveObserver(&a));
    EXPECT_FALSE(subject.RemoveObserver(&a));

    // The string form hands out the Latin-1 text.
    log.clear();
    subject.NotifyObservers(CGUIString(L"\u00E4\u20AC!"));
    EXPECT_EQ(log, (Log{"C:\xE4!", "B:\xE4!"}));
}

TEST(CGUISubjectTest, AddingNullLogsAndThrows) {
    CGUISubject subject;
    try {
        subject.AddObserver(nullptr);
        FAIL() << "no exception";
    } catch (const CGUIException& e) {
        EXPECT_STREQ(e.GetReason().GetUtf8(), "ERROR: CGUISubject::AddObserver: Trying to add NULL pointer.\n");
    }
}

// Observers that add or remove observers while a notification runs.
TEST(CGUISubjectTest, NotificationSurvivesChangesOfTheList) {
    Log log;
    RecordingObserver a("A", log), b("B", log), c("C", log), d("D", log);
    CGUISubject subject;
    subject.AddObserver(&a);
    subject.AddObserver(&b);
    subject.AddObserver(&c);  // list: C B A

    struct Case {
        const char* what;
        std::function<void()> action;  // run by B
        Log expected;
    };
    const std::vector<Case> cases = {
        {"B removes itself", [&] { subject.RemoveObserver(&b); }, {"C", "B", "A"}},
        {"B removes the next one", [&] { subject.RemoveObserver(&a); }, {"C", "B"}},
        {"B removes the previous one", [&] { subject.RemoveObserver(&c); }, {"C", "B", "A"}},
        {"B adds one in front", [&] { subject.AddObserver(&d); }, {"C", "B", "A"}},
    };
    for (const Case& c2 : cases) {
        b.onNotify = c2.action;
        log.clear();
        subject.NotifyObservers();
        EXPECT_EQ(log, c2.expected) << c2.what;
        b.onNotify = nullptr;
        // Restore C B A.
        while (subject.RemoveObserver(&a) || subject.RemoveObserver(&b) || subject.RemoveObserver(&c) ||
               subject.RemoveObserver(&d)) {
        }
        subject.AddObserver(&a);
        subject.AddObserver(&b);
        subject.AddObserver(&c);
    }

    // C removes itself and adds D, which lands in front of the walk and is not visited.
    c.onNotify = [&] {
        subject.RemoveObserver(&c);
        subject.AddObserver(&d);
    };
    log.clear();
    subject.NotifyObservers();
    EXPECT_EQ(log, (Log{"C", "B", "A"}));
    c.onNotify = nullptr;
    log.clear();
    subject.NotifyObservers();
    EXPECT_EQ(log, (Log{"D", "B", "A"}));
}

TEST(ObserverListTest, ClearEndsARunningWalk) {
    Log log;
    RecordingObserver a("A", log), b("B", log);
    ObserverList list;
    list.PushFront(&a);
    list.PushFront(&b);
    ObserverList::Iterator it(list);
    EXPECT_EQ(it.Next(), &b);
    list.Clear();
    EXPECT_EQ(it.Next(), nullptr);
    EXPECT_EQ(list.Count(), 0u);
}
