#pragma once
// Forward declarations of the level profile.
class LevelProfile;
