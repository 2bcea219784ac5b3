#pragma once
// The extension of route files, shared by the plan and the catalogue.
constexpr wchar_t kRouteFileExtension[] = L".rte";
