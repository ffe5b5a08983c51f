// Replays every input of the given files and folders once through a fuzz target, the
// way the fuzzer starts on its corpus, for builds without libFuzzer. A failed check
// aborts, so the exit status tells whether every input passed.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

namespace fs = std::filesystem;

int main(int argc, char **argv)
{
    std::vector<fs::path> inputs;
    for (int i = 1; i < argc; ++i) {
        const fs::path path(argv[i]);
        if (fs::is_directory(path)) {
            for (const auto &entry : fs::recursive_directory_iterator(path)) {
                if (entry.is_regular_file())
                    inputs.push_back(entry.path());
            }
        } else {
            inputs.push_back(path);
        }
    }
    std::sort(inputs.begin(), inputs.end());
    if (inputs.empty()) {
        std::fprintf(stderr, "no inputs given\n");
        return 1;
    }
    for (const fs::path &path : inputs) {
        std::ifstream file(path, std::ios::binary);
        if (!file) {
            std::fprintf(stderr, "cannot read %s\n", path.c_str());
            return 1;
        }
        // An exact-size copy, so a sanitizer build sees any read past the end.
        const std::vector<char> content{std::istreambuf_iterator<char>(file), {}};
        auto *data = new uint8_t[content.size() + (content.empty() ? 1 : 0)];
        std::copy(content.begin(), content.end(), data);
        std::fprintf(stderr, "%s\n", path.c_str());
        LLVMFuzzerTestOneInput(data, content.size());
        delete[] data;
    }
    std::printf("%zu inputs replayed\n", inputs.size());
    return 0;
}
