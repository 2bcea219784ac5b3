// The digest and the raw RSA operation next to OpenSSL, which a developer would otherwise
// link: SHA-1 over a 64 KB piece (bytes per second) and modular exponentiation with a
// full-size exponent at two key sizes.
#include <benchmark/benchmark.h>
#include <openssl/bn.h>
#include <openssl/sha.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "foundation/crypto/BigNum.h"
#include "foundation/crypto/Sha1.h"

namespace {

// The fixed seed gives both SHA-1 benchmarks identical input.
std::vector<uint8_t> RandomBytes(size_t n) {
    std::mt19937 rng(1);
    std::vector<uint8_t> v(n);
    for (auto& b : v) b = static_cast<uint8_t>(rng());
    return v;
}

// Equal seeds give equal numbers, which lets both libraries work on the same operands. At least
// one digit is required, because the first is overwritten.
std::string RandomHex(size_t digits, unsigned seed) {
    std::mt19937 rng(seed);
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string s(digits, '0');
    for (auto& c : s) c = kHex[rng() % 16];
    // A leading F sets the top bit, so 128 digits make a number of exactly 512 bits.
    s[0] = 'F';  // full length
    return s;
}

void BM_Sha1Ours(benchmark::State& state) {
    const auto data = RandomBytes(65536);
    for (auto _ : state) {
        // A fresh digest object per iteration keeps setup and finalisation in the measured time,
        // as the one-shot SHA1 call of the peer does.
        Sha1 sha;
        (void)sha.Update(data.data(), static_cast<int64_t>(data.size()));
        uint8_t d[20];
        (void)sha.Final(d);
        benchmark::DoNotOptimize(d);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 65536);
}
BENCHMARK(BM_Sha1Ours);

void BM_Sha1OpenSsl(benchmark::State& state) {
    const auto data = RandomBytes(65536);
    for (auto _ : state) {
        uint8_t d[20];
        SHA1(data.data(), data.size(), d);
        benchmark::DoNotOptimize(d);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 65536);
}
BENCHMARK(BM_Sha1OpenSsl);

void BM_ModPowOurs(benchmark::State& state) {
    const size_t digits = static_cast<size_t>(state.range(0)) / 4;
    const BigNum m = BigNum::FromHex(RandomHex(digits, 2));
    // One digit shorter than the modulus, so the base is always smaller: at 512 bits it has 127
    // digits, or 505 significant bits, against 512.
    const BigNum b = BigNum::FromHex("1" + RandomHex(digits - 2, 3));
    const BigNum e = BigNum::FromHex(RandomHex(digits, 4));
    for (auto _ : state) benchmark::DoNotOptimize(BigNum::ModPow(b, e, m));
}
BENCHMARK(BM_ModPowOurs)->Arg(512)->Arg(1024)->Unit(benchmark::kMillisecond);

void BM_ModPowOpenSsl(benchmark::State& state) {
    const size_t digits = static_cast<size_t>(state.range(0)) / 4;
    // The pointers must start null: BN_hex2bn then allocates each number, which this function has
    // to free.
    BIGNUM *m = nullptr, *b = nullptr, *e = nullptr;
    BN_hex2bn(&m, RandomHex(digits, 2).c_str());
    BN_hex2bn(&b, ("1" + RandomHex(digits - 2, 3)).c_str());
    BN_hex2bn(&e, RandomHex(digits, 4).c_str());
    BIGNUM* r = BN_new();
    // One context serves all iterations, so its scratch numbers are reused and its creation stays
    // outside the timing.
    BN_CTX* ctx = BN_CTX_new();
    // The value kept alive is the call's status; the power itself goes into r, overwritten each
    // time.
    for (auto _ : state) benchmark::DoNotOptimize(BN_mod_exp(r, b, e, m, ctx));
    BN_CTX_free(ctx);
    BN_free(r);
    BN_free(e);
    BN_free(b);
    BN_free(m);
}
BENCHMARK(BM_ModPowOpenSsl)->Arg(512)->Arg(1024)->Unit(benchmark::kMillisecond);

}  // namespace
