#pragma once
// Forward declarations of the navigation core's GUI-side classes.

class IDeviceKeyActions;
class MemoryInfoKeyListener;
class ScreenshotKeyListener;
