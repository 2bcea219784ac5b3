#pragma once
// The filler command of the dialogs that keep one (address book, load route, recent
// destinations, target input and the device search dialogs); null for any other object.
class CBaseFillerCmd;
class CGUIObject;

CBaseFillerCmd* DialogFillerCommand(CGUIObject* dialog);
