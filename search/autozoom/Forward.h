#pragma once
// Forward declarations of the automatic zoom's speed steps.

class ZoomStepTable;
struct ZoomStep;
