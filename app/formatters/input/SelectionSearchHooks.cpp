#include "app/formatters/input/SelectionSearchHooks.h"

SelectionSearchHooks& SearchSelectionHooks() {
    static SelectionSearchHooks hooks;
    return hooks;
}
