#pragma once
// The search of the detail-information provider that the search manager selected (its
// target-list source) by name, and the rows of its list: a request per found entry, whose
// id is the entry's index + 1.
#include <string>

#include "app/formatters/base/CListEntryFormatter.h"
#include "foundation/strings/CGUIString.h"
#include "gui/framework/CGUICommand.h"

class CBaseFillerCmd;

class CInfoProviderSearchCmd : public CGUICommand {
public:
    // The match level the provider is asked with.
    static constexpr int kNameLevel = 4;
    // The provider kind whose results the last target's extended POI names restrict.
    static constexpr int32_t kExtPoiProviderKind = 2;

    // The filler is not owned (the handler holds it).
    CInfoProviderSearchCmd(CBaseFillerCmd* filler, const CGUIString& text);
    void Do() override;
    CBaseFillerCmd* GetFiller() const { return filler_; }
    const std::wstring& GetText() const { return text_; }

private:
    void Search();

    CBaseFillerCmd* filler_;
    std::wstring text_;
};

class CInfoProviderResultFormatter : public CListEntryFormatter {
public:
    // False when the queue is empty, or the provider or the named entry is gone.
    bool GetData(FormatterRecord& record) override;
};
