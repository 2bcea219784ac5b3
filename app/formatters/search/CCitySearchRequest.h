#pragma once
// The city search of the destination dialogs: a city by name, or by postal code when the
// text holds a digit, below the current country context (or the selection) as the city
// search mode says.
#include "app/formatters/search/CEngineSearchRequest.h"
#include "app/formatters/search/SearchMessageBox.h"

class CCitySearchRequest : public CEngineSearchRequest {
public:
    static constexpr int32_t kDigitMessageText = 308;
    static constexpr int32_t kOkButtonText = kSearchMessageOkText;

    CCitySearchRequest(const CGUIString& text, uint32_t pageSize);

    // 2 for a postal-code search, else 1.
    int GetRequestKind() override { return postalCode_ ? 2 : 1; }
    // False when no search could be prepared.
    bool Start() override;
    virtual bool ContainsDigit();

    // The prepared search's results; -1 when none could be prepared.
    int CountResults();
    // Null when none could be prepared or it has no results.
    GeoResultPtr GetFirstResult();

    // Tests: the digit message shows again.
    static void ResetDigitMessageForTesting();

private:
    bool Prepare();
    // Mode 1 with a digit: the message the first time in a run, else the dialog's refresh.
    void ReportDigits();

    SearchBasePtr prepared_;
    GeoResultPtr parent_;
    bool postalCode_ = false;
};
