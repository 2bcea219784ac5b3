#pragma once
// Forward declarations of the profile-file readers.

class KeyValueEntry;
class ProfileFile;
class DirectProfileFile;
class ConfigFile;
struct ProfileSection;
class ProfileArchive;
class ProfileReader;
class ProfileLineSource;
class RecursiveLock;
