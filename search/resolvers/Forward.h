#pragma once
// Forward declarations of the result resolvers.
class ResultResolver;
class AreaLevelResolver;
class CountryCompleter;
class FederalStateCompleter;
class CityResolver;
class PlaceResolver;
class NamedPositionResolver;
class StreetChildResolver;
class CrossingResolver;
class GeoPoiCategoryResolver;
class GeoPoiResolver;
class StreetLevelResolver;
class StreetElementResolver;
class StreetResolver;
