// Runs a harness over every file of the given files and folders, so the
// corpus is checked by the ordinary build and test run, without libFuzzer.

#include "fuzz_support.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

// A path that is not a directory is returned as the only input. A directory yields every regular
// file beneath it, at any depth.
std::vector<std::filesystem::path> inputs(const std::filesystem::path& root) {
    std::vector<std::filesystem::path> found;
    if (std::filesystem::is_directory(root)) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
            if (entry.is_regular_file()) found.push_back(entry.path());
    } else {
        found.push_back(root);
    }
    // Sorted so that files run in the same order on every run.
    std::sort(found.begin(), found.end());
    return found;
}

} // namespace

int main(int argc, char** argv) {
    int count = 0;
    for (int i = 1; i < argc; ++i) {
        // An argument that names nothing stops the run with exit code 2, before any input from
        // that argument runs.
        if (!std::filesystem::exists(argv[i])) {
            std::fprintf(stderr, "no such file or folder: %s\n", argv[i]);
            return 2;
        }
        for (const auto& path : inputs(argv[i])) {
            std::ifstream in(path, std::ios::binary);
            const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                                  std::istreambuf_iterator<char>());
            // The name is printed and flushed before the input runs, so when a check aborts, the
            // last line of output names the file that caused it.
            std::printf("%s\n", path.filename().c_str());
            std::fflush(stdout);
            LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
            ++count;
        }
    }
    std::printf("%d inputs ran cleanly\n", count);
    // Exits with 1 when nothing ran, for example with no arguments or only empty folders, so an
    // empty corpus is not reported as a pass.
    return count > 0 ? 0 : 1;
}
