#pragma once
// The cursor of a name search index: the index's results one at a time. It reads the
// index's search state, so one cursor per index is meaningful at a time.
#include "engine/addressdb/results/NameSearchCursor.h"

class NameSearchIndex;

class NameSearchCursorImpl final : public NameSearchCursor {
public:
    // The index must outlive the cursor.
    explicit NameSearchCursorImpl(NameSearchIndex& index) : index_(index) {}

    [[nodiscard]] bool Next() override;
    NameSearchResultPtr GetCurrent() const override { return current_; }
    bool IsValid() const override { return current_.IsValid(); }

private:
    NameSearchIndex& index_;
    NameSearchResultPtr current_;
};
