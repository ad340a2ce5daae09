// CBC decryption of 8 MB: our Rijndael256 against libmcrypt's "rijndael-256", same key, IV and
// cipher text. Both include the key schedule and one output buffer per run.
#include <benchmark/benchmark.h>
#include <mcrypt.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "BenchFigures.h"
#include "engine/crypto/RandomBytes.h"
#include "engine/crypto/Rijndael256.h"

namespace {

using bopli::crypto::Rijndael256;

// 8,388,608 bytes. This is a whole number of cipher blocks, so the padding adds one full block,
// which SamePlainText relies on.
constexpr std::size_t kPlainSize = 8u << 20;

struct Input {
    std::vector<uint8_t> key = bopli::crypto::RandomBytes(Rijndael256::kKeySize);
    std::vector<uint8_t> iv = bopli::crypto::RandomBytes(Rijndael256::kBlockSize);
    std::vector<uint8_t> plain = bopli::crypto::RandomBytes(kPlainSize);
    std::vector<uint8_t> cipher;
};

// The input is built on the first call and shared afterwards. SamePlainText makes that call before
// the benchmarks run, so generating and encrypting 8 MB stays out of the timings, and both
// decryptions see the same bytes.
Input& TheInput() {
    static Input input = [] {
        Input in;
        // A span of fixed extent requires a vector of exactly kKeySize bytes, which the
        // initialiser of Input::key guarantees.
        in.cipher = Rijndael256(std::span<const uint8_t, Rijndael256::kKeySize>(in.key))
                        .EncryptCbc(in.plain, Rijndael256::Block(in.iv.data(), in.iv.size()));
        return in;
    }();
    return input;
}

// The cipher object is built inside the call, so its key schedule is part of the measured time. A
// failed decryption gives an empty vector, which SamePlainText reports as a difference.
std::vector<uint8_t> DecryptOurs(const Input& in) {
    const Rijndael256 cipher(std::span<const uint8_t, Rijndael256::kKeySize>(in.key));
    auto plain = cipher.DecryptCbc(in.cipher, Rijndael256::Block(in.iv.data(), in.iv.size()));
    return plain.ok() ? std::move(plain).value() : std::vector<uint8_t>{};
}

// Decrypts in place: `buffer` receives the padded plain text.
class McryptCbc {
public:
    McryptCbc()
        : m_module(mcrypt_module_open(const_cast<char*>("rijndael-256"), nullptr,
                                      const_cast<char*>("cbc"), nullptr)) {}
    ~McryptCbc() {
        if (ok())
            mcrypt_module_close(m_module);
    }
    bool ok() const { return m_module != MCRYPT_FAILED; }

    // mcrypt takes non-const pointers to the key and IV, so it gets copies and the shared input
    // stays untouched. The buffer is refilled with cipher text on each call, because the previous
    // decryption overwrote it with plain text.
    void Decrypt(const Input& in, std::vector<uint8_t>& buffer) {
        std::vector<uint8_t> key = in.key;
        std::vector<uint8_t> iv = in.iv;
        buffer.assign(in.cipher.begin(), in.cipher.end());
        mcrypt_generic_init(m_module, key.data(), static_cast<int>(key.size()), iv.data());
        mdecrypt_generic(m_module, buffer.data(), static_cast<int>(buffer.size()));
        // Ends what mcrypt_generic_init began but keeps the module open, so the next call can
        // initialise it again with a fresh IV.
        mcrypt_generic_deinit(m_module);
    }

private:
    MCRYPT m_module;
};

void BM_OursCbcDecrypt(benchmark::State& state) {
    const Input& in = TheInput();
    for (auto _ : state) {
        std::vector<uint8_t> plain = DecryptOurs(in);
        benchmark::DoNotOptimize(plain.data());
    }
    // Throughput counts cipher text, padding block included. The mcrypt benchmark uses the same
    // count, so the two rates compare directly.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * in.cipher.size()));
}

void BM_McryptCbcDecrypt(benchmark::State& state) {
    const Input& in = TheInput();
    McryptCbc mcrypt;
    std::vector<uint8_t> buffer;
    for (auto _ : state) {
        mcrypt.Decrypt(in, buffer);
        benchmark::DoNotOptimize(buffer.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * in.cipher.size()));
}

BENCHMARK(BM_OursCbcDecrypt)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(BM_McryptCbcDecrypt)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

// Both must yield the same plain text: mcrypt keeps the padding block that ours strips.
bool SamePlainText() {
    const Input& in = TheInput();
    McryptCbc mcrypt;
    if (!mcrypt.ok()) {
        std::fprintf(stderr, "libmcrypt has no rijndael-256 in CBC mode\n");
        return false;
    }
    std::vector<uint8_t> theirs;
    mcrypt.Decrypt(in, theirs);
    const std::vector<uint8_t> ours = DecryptOurs(in);
    // The expected padding is one block in which every byte holds the block size. The parentheses
    // matter: braces would make a vector of two elements.
    const std::vector<uint8_t> padding(Rijndael256::kBlockSize, Rijndael256::kBlockSize);
    // The size comparison comes before the std::equal calls, so neither can read past the end of
    // `theirs`.
    const bool same = ours == in.plain && theirs.size() == ours.size() + padding.size() &&
                      std::equal(ours.begin(), ours.end(), theirs.begin()) &&
                      std::equal(padding.begin(), padding.end(), theirs.begin() + ours.size());
    if (!same)
        std::fprintf(stderr, "plain texts differ between ours and libmcrypt\n");
    return same;
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // This runs before any timing: a speedup means something only if both sides produce the same
    // bytes. It also stops the program when the mcrypt module cannot be opened.
    if (!SamePlainText())
        return 1;
    std::printf("plain text identical for ours and libmcrypt (%zu bytes)\n", kPlainSize);

    std::map<std::string, double> medians = bopli::RunForMedians();
    const double ours = medians["BM_OursCbcDecrypt"];
    const double mcrypt = medians["BM_McryptCbcDecrypt"];
    // Indexing the map with a missing name yields 0, so a benchmark that was filtered out ends the
    // program here instead of reaching the division below.
    if (ours <= 0 || mcrypt <= 0)
        return 1;
    std::printf("FIGURE ours_ms %.2f ms\n", ours);
    std::printf("FIGURE mcrypt_ms %.2f ms\n", mcrypt);
    std::printf("FIGURE speedup %.2f x\n", mcrypt / ours);
    return 0;
}
