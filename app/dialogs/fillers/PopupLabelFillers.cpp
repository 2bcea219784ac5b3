#include "app/dialogs/fillers/PopupLabelFillers.h"

#include "app/controls/device/CZorvatindicatorBar.h"
#include "app/dialogs/fillers/FillerFailure.h"
#include "app/formatters/map/MapStatusFormatters.h"
#include "app/formatters/search/CFavoritePoiTitleFormatter.h"
#include "app/shell/CFormatter.h"
#include "gui/framework/CGUITextField.h"

CFastAccessPopupTitleFillerCmd::CFastAccessPopupTitleFillerCmd(int32_t objectId,
                                                               std::unique_ptr<CFormatter> formatter)
    : CBaseFillerCmd(objectId, std::move(formatter)) {}

void CFastAccessPopupTitleFillerCmd::Do() {
    try {
        CBaseFillerCmd::Do();
        if (GetTarget() == nullptr || GetFormatter() == nullptr) return;
        FavoritePoiTitle title;
        if (!GetFormatter()->GetData(title)) return;
        auto* field = dynamic_cast<CGUITextField*>(fillers::FindInRoot(GetTargetID()));
        if (field == nullptr) fillers::Fail("CFastAccessPopupTitleFillerCmd::Do: The Title pointer is NULL. \n");
        field->SetLabelText(title.text);
    } catch (...) {
        SetExecuteOnce(true);
        fillers::LogCaught("CFastAccessPopupTitleFillerCmd::Do: Something bad happened. \n");
    }
}

CLanguageDialogBtnFillerCmd::CLanguageDialogBtnFillerCmd(int32_t objectId, std::unique_ptr<CFormatter> formatter)
    : CBaseFillerCmd(objectId, std::move(formatter)) {}

void CLanguageDialogBtnFillerCmd::Do() {
    fillers::RunLogged("An Exception is caught in CLanguageDialogBtnFillerCmd::Do: Something bad happened.\n", [this] {
        CBaseFillerCmd::Do();
        if (GetTarget() == nullptr || GetFormatter() == nullptr) return;
        // The formatter answers with its result alone.
        FormatterRecord unused;
        if (GetFormatter()->GetData(unused)) return;
        fillers::CheckedInRoot(kLanguageButton).SetInvisible(true);
    });
}

CZorvatIndicatorBarFillerCmd::CZorvatIndicatorBarFillerCmd(int32_t objectId, std::unique_ptr<CFormatter> formatter)
    : CBaseFillerCmd(objectId, std::move(formatter)) {}

void CZorvatIndicatorBarFillerCmd::Do() {
    fillers::RunLogged("An Exception is caught in CZorvatIndicatorBarFillerCmd::Do: Something bad happened.\n", [this] {
        CBaseFillerCmd::Do();
        auto* bar = dynamic_cast<CZorvatindicatorBar*>(GetTarget());
        if (bar == nullptr || GetFormatter() == nullptr) return;
        ZoomLevelData zoom;
        if (GetFormatter()->GetData(zoom)) bar->SetPosition(zoom.index);
    });
}
