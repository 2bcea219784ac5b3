#pragma once
// Forward declarations of the time conversion records.

struct CalendarTime;
