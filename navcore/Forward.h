#pragma once
// Forward declarations of the navigation core's classes.

class MapDataSets;
class NavServerConfigImpl;
class NavServerDatabase;
