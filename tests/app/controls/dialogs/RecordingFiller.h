/*
 * Turns a filler command into a log entry that tests can compare as text. The constructor writes
 * the target id, a description of the formatter and the ids into one string, and the destructor
 * appends that string to a vector owned by the test. Tests therefore read Text() while the command
 * lives and the vector once it is gone. The vector must outlive the fillers.
 */
#pragma once
// The filler that the dialog containers' tests put into the command maker's slots: its text
// tells what it was made with, and its deletion is noted.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/controls/ControlCommandMaker.h"
#include "app/formatters/input/CLoadRouteInputFormatter.h"
#include "app/formatters/input/CPoiSearchInputFormatter.h"
#include "app/formatters/input/CStateTargetInputFormatter.h"
#include "app/formatters/input/CStoredTargetInputFormatter.h"
#include "app/formatters/input/CTargetInputDialogFormatter.h"
#include "app/formatters/input/PoiPlaceSearchFormatters.h"
#include "app/shell/CBaseFillerCmd.h"

namespace dialogfillertest {

// The formatter's class and flags, as "CLoadRouteInputFormatter(0,1)".
inline std::string DescribeFormatter(CFormatter* formatter) {
    // A null pointer ends up here as well, since dynamic_cast of null gives null, so "none" covers
    // both no formatter and one of a foreign kind.
    auto* input = dynamic_cast<CSearchInputFormatter*>(formatter);
    if (input == nullptr) return "none";
    std::string name = "other";
    // The checks do not stop at a hit, so the last match wins. A class derived from another one in
    // this list has to stand after its base.
    if (dynamic_cast<CLoadRouteInputFormatter*>(input)) name = "CLoadRouteInputFormatter";
    if (dynamic_cast<CStoredTargetInputFormatter*>(input)) name = "CStoredTargetInputFormatter";
    if (dynamic_cast<CStateTargetInputFormatter*>(input)) name = "CStateTargetInputFormatter";
    if (dynamic_cast<CTargetInputDialogFormatter*>(input)) name = "CTargetInputDialogFormatter";
    if (dynamic_cast<CPoiInCitySearchFormatter*>(input)) name = "CPoiInCitySearchFormatter";
    if (dynamic_cast<CPoiInCountrySearchFormatter*>(input)) name = "CPoiInCountrySearchFormatter";
    if (dynamic_cast<CPoiSearchInputFormatter*>(input)) name = "CPoiSearchInputFormatter";
    return name + "(" + std::to_string(input->IsFirstCall()) + "," + std::to_string(input->SetsFocus()) + ")";
}

// Its text: "[maker ]target formatter ids[ further]", as
// "City 939 CPoiInCitySearchFormatter(1,1) 0,0,52,... 937" or "465 CLoadRouteInputFormatter(0,1) 0,0,...".
class RecordingFiller : public CBaseFillerCmd {
public:
    RecordingFiller(const std::string& maker, int32_t targetId, CFormatter* formatter, const SearchDialogFillerIds& ids,
                    std::optional<int32_t> furtherId, std::vector<std::string>& deleted)
        : CBaseFillerCmd(targetId, std::unique_ptr<CFormatter>(formatter)), deleted_(deleted) {
        // Reads the formatter through the raw pointer although the base class has already received
        // it, which relies on the base keeping it alive.
        text_ = (maker.empty() ? "" : maker + " ") + std::to_string(targetId) + " " + DescribeFormatter(formatter);
        for (size_t i = 0; i < ids.size(); ++i) text_ += (i ? "," : " ") + std::to_string(ids[i]);
        // An absent further id adds nothing, while a further id of 0 would still be written as "
        // 0".
        if (furtherId) text_ += " " + std::to_string(*furtherId);
    }
    ~RecordingFiller() override { deleted_.push_back(text_); }
    // Does no work and does not call Finish() either, unlike the filler in the time field's test.
    void Do() override {}
    const std::string& Text() const { return text_; }

private:
    std::vector<std::string>& deleted_;
    std::string text_;
};

}  // namespace dialogfillertest
