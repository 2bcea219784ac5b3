/*
 * Checks the localisation handler's single shared instance, the freeing of its text table and the
 * lookup of texts by id. The instance tests go through the static create, get and delete calls,
 * while the table tests use handlers on the stack and so leave the shared instance alone. Lookup
 * errors are checked twice, in the thrown exception and in what the trace passes to an observer.
 */
#include "foundation/localisation/CGUILocalisationHandler.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/errors/CGUIObserver.h"
#include "foundation/errors/CGUITrace.h"

namespace {

class Recorder : public CGUIObserver {
public:
    // Texts are joined without a separator, so comparing the whole log also shows a message that
    // arrived twice.
    void OnNotification(const char* text) override { log += text; }
    void OnNotification() override { ++plainNotifications; }
    std::string log;
    int plainNotifications = 0;
};

struct InstanceGuard {
    // Runs even when an ASSERT leaves the test early, so no instance carries over into the next
    // test.
    ~InstanceGuard() { CGUILocalisationHandler::DeleteInstance(); }
};

TEST(CGUILocalisationHandler, InstanceIsCreatedOnceAndDeletedSafely) {
    InstanceGuard guard;
    CGUILocalisationHandler::DeleteInstance();  // none yet: nothing happens
    EXPECT_EQ(CGUILocalisationHandler::GetInstance(), nullptr);

    CGUILocalisationHandler::CreateInstance();
    CGUILocalisationHandler* first = CGUILocalisationHandler::GetInstance();
    ASSERT_NE(first, nullptr);
    CGUILocalisationHandler::CreateInstance();
    // The same pointer shows that the second CreateInstance kept the existing instance.
    EXPECT_EQ(CGUILocalisationHandler::GetInstance(), first);

    // Observers are only unlinked by the deletion, never deleted.
    Recorder observer;
    first->AddObserver(&observer);
    CGUILocalisationHandler::DeleteInstance();
    EXPECT_EQ(CGUILocalisationHandler::GetInstance(), nullptr);
    CGUILocalisationHandler::DeleteInstance();
    observer.OnNotification();
    EXPECT_EQ(observer.plainNotifications, 1);
}

TEST(CGUILocalisationHandler, FreeingTextsIsHarmlessWithOrWithoutTable) {
    CGUILocalisationHandler handler;
    handler.FreeTexts();
    EXPECT_FALSE(handler.HasTexts());

    auto table = std::make_unique<CGUILocalisationHandler::TextTable>();
    (*table)[1] = std::make_unique<CGUIString>("Start");
    handler.InstallTexts(std::move(table));
    EXPECT_TRUE(handler.HasTexts());
    handler.FreeTexts();
    // The second call meets a handler whose table is already gone.
    handler.FreeTexts();
    EXPECT_FALSE(handler.HasTexts());
}

TEST(CGUILocalisationHandler, GetTextAnswersIdsInRangeAndThrowsOtherwise) {
    Recorder log;
    CGUITrace::GetInstance().AddObserver(&log);
    CGUILocalisationHandler handler;

    // Id 1 lies within the range accepted below, so the missing table alone causes this error.
    try {
        handler.GetText(1);
        ADD_FAILURE() << "no texts loaded";
    } catch (const CGUIException& e) {
        EXPECT_STREQ(e.GetReason().GetUtf8(),
                     "ERROR: CGUILocalisationHandler::GetText: Localisation texts are not initialized! "
                     "Please load localisation file.\n");
    }

    auto table = std::make_unique<CGUILocalisationHandler::TextTable>();
    (*table)[0] = std::make_unique<CGUIString>("");
    (*table)[1046] = std::make_unique<CGUIString>("Last");
    handler.InstallTexts(std::move(table));
    EXPECT_STREQ(handler.GetText(1046).GetUtf8(), "Last");
    EXPECT_STREQ(handler.GetText(0).GetUtf8(), "");
    EXPECT_STREQ(handler.GetText(5).GetUtf8(), "");  // a slot left empty

    // The nearest ids outside the accepted range 0 to 1046, one on each side.
    for (int id : {-1, 1047}) {
        log.log.clear();
        try {
            handler.GetText(id);
            ADD_FAILURE() << id;
        } catch (const CGUIException& e) {
            EXPECT_STREQ(e.GetReason().GetUtf8(),
                         "ERROR: CGUILocalisationHandler::GetText: Tried to access invalid text resources index.\n");
        }
        EXPECT_EQ(log.log, "ERROR: CGUILocalisationHandler::GetText: Tried to access invalid text resources index.\n");
    }
    // The trace outlives this test, so the local observer must be unlinked before it goes out of
    // scope.
    CGUITrace::GetInstance().RemoveObserver(&log);
}

}  // namespace
