#include "app/dialogs/commands/EraseCommandValues.h"

#include "app/controls/base/ControlStream.h"

EraseCommandValues ReadEraseCommandValues(const char* where) {
    ReadControlVersion(where);
    EraseCommandValues values;
    values.action = ReadControlInt();
    values.second = ReadControlInt();
    values.third = ReadControlInt();
    values.listId = ReadControlInt();
    values.fifth = ReadControlInt();
    return values;
}
