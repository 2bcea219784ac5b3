#pragma once
// A follow-up made in code: queues one of two commands by the outcome of Test. The two
// commands belong to whoever made them; this command only queues them.
#include "gui/framework/CGUICommand.h"

class CConditionalCommand : public CGUICommand {
public:
    // Either command may be null (that outcome queues nothing); with removeAfterRun the
    // command leaves the handler after its run, else it stays for its owner to run again.
    CConditionalCommand(CGUICommand* ifTrue, CGUICommand* ifFalse, bool removeAfterRun)
        : ifTrue_(ifTrue), ifFalse_(ifFalse), removeAfterRun_(removeAfterRun) {}

    void Do() override;
    virtual bool Test() { return true; }

private:
    CGUICommand* ifTrue_;
    CGUICommand* ifFalse_;
    bool removeAfterRun_;
};
