#pragma once
// Forward declarations of the digest, big number and cipher types.

class Sha1;
class BigNum;
struct RsaKey;
class Blowfish;
