// Runs the fuzz entry over the seed corpus and a few thousand deterministic mutations of it, so
// that the sanitizer build exercises what the fuzzer checks without needing clang.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "persistence/archive_fuzz_entry.h"
#include "platform/files.h"
#include "support/test_files.h"

namespace cg {
namespace {

std::filesystem::path corpusDir() {
    return test::sourceDir() / "fuzz" / "corpus" / "archive";
}

// Directory order is unspecified, so the paths are sorted. The position of a seed decides which
// mutations it gets, and another order would change the inputs.
std::vector<std::string> seeds() {
    std::vector<std::filesystem::path> paths;
    for (const auto& entry : std::filesystem::directory_iterator(corpusDir()))
        if (entry.is_regular_file()) paths.push_back(entry.path());
    std::sort(paths.begin(), paths.end());
    std::vector<std::string> out;
    for (const auto& p : paths) out.push_back(*files::read(p));
    return out;
}

void run(const std::string& input) {
    cg::fuzz::archiveFuzzOne(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
}

// Bytes that matter to the two formats.
constexpr char kInteresting[] = {'{',    '}',    '[',    ']',    '"',    ':',    ',',
                                 'T',    '0',    '7',    ' ',    '\n',   '\x00', '\x01',
                                 '\x06', '\x0B', '\x7F', '\x80', '\xC8', '\xE5', '\xFF'};

// Applies one to four random edits, each on the result of the one before. The input is a copy, so
// the corpus stays as it was; the corpus must not be empty, since the splice picks a seed from it.
std::string mutate(std::string input, const std::vector<std::string>& corpus, std::mt19937& rng) {
    // Draws from 0 to n - 1. For zero, n - 1 would wrap round to the largest size, so 0 is
    // returned without a draw.
    auto below = [&](std::size_t n) {
        return n == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, n - 1)(rng);
    };
    auto interesting = [&] { return kInteresting[below(sizeof kInteresting)]; };
    int steps = 1 + static_cast<int>(below(4));
    for (int s = 0; s < steps; ++s) {
        switch (below(7)) {
            case 0:  // replace a byte
                if (!input.empty()) input[below(input.size())] = interesting();
                break;
            case 1:  // insert a byte
                // The extra position is the end of the text, so a byte can be appended and an
                // empty input can grow.
                input.insert(input.begin() + static_cast<std::ptrdiff_t>(below(input.size() + 1)),
                             interesting());
                break;
            case 2:  // erase a range
                if (!input.empty()) {
                    std::size_t at = below(input.size());
                    // The length stays within what is left: with 10 bytes and a start at 7, the
                    // limit is 3 and one to three bytes go.
                    input.erase(at, 1 + below(std::min<std::size_t>(8, input.size() - at)));
                }
                break;
            case 3:  // duplicate a range
                if (!input.empty()) {
                    std::size_t at = below(input.size());
                    // substr stops at the end of the text, so the length needs no limit of its
                    // own. The piece is a copy and may be inserted inside the range it came from.
                    std::string piece = input.substr(at, 1 + below(16));
                    input.insert(below(input.size() + 1), piece);
                }
                break;
            case 4: {  // splice in a piece of another seed
                const std::string& other = corpus[below(corpus.size())];
                if (!other.empty()) {
                    std::size_t at = below(other.size());
                    input.insert(below(input.size() + 1), other.substr(at, 1 + below(32)));
                }
                break;
            }
            case 5:  // cut the end off
                // The new length runs from 0 to the current size, so this may empty the input or
                // leave it unchanged, but never lengthens it.
                input.resize(below(input.size() + 1));
                break;
            case 6:  // flip a bit
                if (!input.empty()) input[below(input.size())] ^= static_cast<char>(1 << below(8));
                break;
        }
    }
    return input;
}

TEST(ArchiveFuzz, SeedCorpusAndMutations) {
    const std::vector<std::string> corpus = seeds();
    // Has to stop the test, because the loop below takes a remainder by the corpus size and would
    // divide by zero on an empty one.
    ASSERT_GE(corpus.size(), 10u) << corpusDir();
    for (const std::string& seed : corpus) run(seed);

    // One generator with a fixed seed serves all mutations. Each input depends on the draws before
    // it, so a change to mutate() or to the corpus alters the later inputs as well.
    std::mt19937 rng(20240611);
    for (int i = 0; i < 4000; ++i) {
        // Takes the seeds in turn: with 10 of them, rounds 0, 10 and 20 start from the first, and
        // each gets 400 mutations.
        const std::string& seed = corpus[static_cast<std::size_t>(i) % corpus.size()];
        // There is no expectation here, as a broken property aborts the whole test program.
        run(mutate(seed, corpus, rng));
    }
}

}  // namespace
}  // namespace cg
