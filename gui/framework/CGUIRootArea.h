#pragma once
// The absolute rectangle of the GUI root, which bounds every invalidated area. The root
// registers itself here while it lives; without one the area is not cut.
class CGUIObject;

void SetGUIRootObject(CGUIObject* root);
CGUIObject* GetGUIRootObject();
