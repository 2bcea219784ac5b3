#pragma once
// The searches of the address wizard's list boxes that no other dialog runs: the countries
// with their federal states, and the house numbers and the crossings of the selected street.
#include "app/formatters/search/CEngineSearchRequest.h"

class CNameTreeSearchRequest : public CEngineSearchRequest {
public:
    static constexpr int kRequestKind = 0;

    CNameTreeSearchRequest(const CGUIString& text, uint32_t pageSize) : CEngineSearchRequest(text, pageSize) {}
    int GetRequestKind() override { return kRequestKind; }
    bool Start() override;
};

class CHouseNumberSearchRequest : public CEngineSearchRequest {
public:
    static constexpr int kRequestKind = 4;

    CHouseNumberSearchRequest(const CGUIString& text, uint32_t pageSize) : CEngineSearchRequest(text, pageSize) {}
    int GetRequestKind() override { return kRequestKind; }
    // False without a selected street.
    bool Start() override;
};

class CCrossingSearchRequest : public CEngineSearchRequest {
public:
    static constexpr int kRequestKind = 7;

    CCrossingSearchRequest(const CGUIString& text, uint32_t pageSize) : CEngineSearchRequest(text, pageSize) {}
    int GetRequestKind() override { return kRequestKind; }
    // False without a selected street.
    bool Start() override;
};
