/*
 * Turns a calculation status into a message by ranges of status numbers, each with its own base
 * text id. Statuses 0 and 8 return the default message, which is not shown.
 */
#include "app/shell/routing/RouteResultMessage.h"

namespace {

constexpr int32_t kFirstFailureText = 528;   // statuses 1 to 4
constexpr int32_t kDestinationText = 532;    // status 5
constexpr int32_t kFirstLaterText = 533;     // statuses 6 and 7
constexpr int32_t kRouterTextBase = 526;     // statuses 9 to 23: 526 + status
constexpr int32_t kOtherText = 550;

}  // namespace

RouteResultMessage MessageForStatus(int32_t status) {
    RouteResultMessage message;
    if (status == 0 || status == RouteResultMessage::kRouteAvailable) return message;
    message.shown = true;
    if (status >= 1 && status <= 4) {
        // Status 1 gives 528 and status 4 gives 531, just below the destination text.
        message.textId = kFirstFailureText + status - 1;
    } else if (status == RouteResultMessage::kDestinationUnreachable) {
        message.textId = kDestinationText;
        message.withDestination = true;
        message.toRoutePlan = true;
    } else if (status == 6 || status == 7) {
        message.textId = kFirstLaterText + status - 6;
    } else if (status >= 9 && status <= 23) {
        // Status 9 gives 535 and status 23 gives 549, one below the general text.
        message.textId = kRouterTextBase + status;
    } else {
        // Negative statuses and those from 24 up end here, so an unknown status still shows a
        // text.
        message.textId = kOtherText;
    }
    return message;
}
