#pragma once

#include <algorithm>
#include <cstdlib>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace support {

/// Inputs made from real ones by a few random changes each: bytes flipped, dropped, doubled or replaced, and pieces of
/// the format put in. The same seed gives the same inputs. For readers of outside input that the coverage-guided
/// fuzzers cannot build.
class Mutations {
public:
    Mutations(std::vector<std::string> seeds, std::vector<std::string> tokens, unsigned seed = 1)
        : seeds(std::move(seeds)), tokens(std::move(tokens)), random(seed) {
        for (const char* token : {"-1", "0", "2147483648", "-2147483649", "1e999", "-0", "", "\xff", "\n"})
            this->tokens.emplace_back(token);
    }

    /// How many inputs a reader is driven with: `usual` times MARROWVALE_MUTATIONS, which is 1 if it is not set.
    static int count(int usual) {
        const char* times = std::getenv("MARROWVALE_MUTATIONS");
        return usual * (times ? std::max(1, std::atoi(times)) : 1);
    }

    std::string next() {
        // Often a change of the last input, so that changes pile up; otherwise a fresh start from a seed.
        std::string text = pick(3) != 0 && !last.empty() ? last : seeds[pick(seeds.size())];
        for (std::size_t changes = pick(4) + 1; changes > 0; --changes) change(text);
        return last = text;
    }

private:
    std::size_t pick(std::size_t below) { return below == 0 ? 0 : random() % below; }

    void change(std::string& text) {
        const std::size_t at = pick(text.size() + 1), length = std::min(pick(8) + 1, text.size() - at);
        switch (pick(7)) {
            case 0:
                if (at < text.size()) text[at] = static_cast<char>(text[at] ^ (1 << pick(8)));
                break;
            case 1:
                if (at < text.size()) text[at] = static_cast<char>(pick(256));
                break;
            case 2: text.erase(at, length); break;
            case 3: text.insert(at, text.substr(at, length)); break;
            case 4: text.insert(at, tokens[pick(tokens.size())]); break;
            case 5: text.replace(at, length, tokens[pick(tokens.size())]); break;
            default: {
                const std::string& other = seeds[pick(seeds.size())];
                const std::size_t from = pick(other.size() + 1);
                text = text.substr(0, at) + other.substr(from);
                break;
            }
        }
    }

    std::vector<std::string> seeds, tokens;
    std::mt19937 random;
    std::string last;
};

}  // namespace support
