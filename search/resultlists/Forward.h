#pragma once
// Forward declarations of the result-list searches.

class ResultListSearch;
class StreetChildSearch;
class CrossingSearch;
class HouseNumberSearch;
class StateStreetSearch;
class StreetPlacesSearch;
