/*
 * Runs a one-shot resize: each constructor pairs a setter of the map control manager with its
 * failure text and four edges, and the one shared Do calls that setter through the member pointer.
 * Whatever the setter answers, Do then takes the command off the handler.
 */
#include "app/shell/map/CSetMapSizeCmd.h"

#include "app/shell/CommandRemoval.h"
#include "app/shell/map/CMapControlManager.h"
#include "foundation/errors/DebugTrace.h"

namespace NavigationManagement {

namespace {

// The commands keep only the pointer to their text; a string literal lives as long as the program,
// so it stays valid while a command waits in the queue.
constexpr const wchar_t* kMapSizeFailure =
    L"NavigationManagement::CSetMapSizeCmd failed, no change of mapsize occured.\n";
constexpr const wchar_t* kMainSchematicSizeFailure =
    L"NavigationManagement::CSetMainSchematicSizeCmd failed, no change of MainSchematicSize occured.\n";
// The leading blank is the system's own.
constexpr const wchar_t* kSecondarySchematicSizeFailure =
    L" NavigationManagement::CSetSecondarySchematicSizeCmd failed, no change of SecondarySchematicSize occured.\n";

}  // namespace

void CSetViewSizeCmd::Do() {
    {
        // The block drops the counted reference to the manager before the removal. Without a
        // manager nothing is traced.
        const CountedPtr<CMapControlManager> manager = CMapControlManager::GetInstance();
        if (manager && !((*manager).*setter_)(left_, top_, right_, bottom_)) static_cast<void>(DebugTrace(failure_));
    }
    // Must stay last: no member may be used once the command is given up for removal.
    RemoveFromCommandHandler(this);
}

CSetMapSizeCmd::CSetMapSizeCmd(int32_t left, int32_t top, int32_t right, int32_t bottom)
    : CSetViewSizeCmd(&CMapControlManager::SetMapRect, kMapSizeFailure, left, top, right, bottom) {}

CSetMainSchematicSizeCmd::CSetMainSchematicSizeCmd(int32_t left, int32_t top, int32_t right, int32_t bottom)
    : CSetViewSizeCmd(&CMapControlManager::SetMainSchematicRect, kMainSchematicSizeFailure, left, top, right,
                      bottom) {}

CSetSecondarySchematicSizeCmd::CSetSecondarySchematicSizeCmd(int32_t left, int32_t top, int32_t right, int32_t bottom)
    : CSetViewSizeCmd(&CMapControlManager::SetSecondarySchematicRect, kSecondarySchematicSizeFailure, left, top, right,
                      bottom) {}

}  // namespace NavigationManagement
