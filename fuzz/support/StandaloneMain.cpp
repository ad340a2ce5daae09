// main() of the fuzz targets when they are not built with libFuzzer. Runs every input file named
// on the command line, and every file in a named directory. Arguments starting with '-' are
// libFuzzer flags (such as -runs=0) and are left to LLVMFuzzerInitialize, so both builds take the
// same command line:  png_fuzz -runs=0 build/fuzz-seeds/png_fuzz
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

namespace fs = std::filesystem;

bool RunFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        std::cerr << file.string() << ": cannot open\n";
        return false;
    }
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    // libFuzzer never passes a null pointer, not even for an empty input.
    static const uint8_t kNoBytes = 0;
    LLVMFuzzerTestOneInput(bytes.empty() ? &kNoBytes : bytes.data(), bytes.size());
    return true;
}

// A directory's files in name order, so that runs repeat.
std::vector<fs::path> FilesIn(const fs::path& directory) {
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(directory)) {
        if (entry.is_regular_file())
            files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

int main(int argc, char** argv) {
    LLVMFuzzerInitialize(&argc, &argv);
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument.starts_with('-'))
            continue;
        const std::vector<fs::path> inputs =
            fs::is_directory(argument) ? FilesIn(argument) : std::vector<fs::path>{argument};
        for (const fs::path& input : inputs) {
            if (!RunFile(input))
                return 1;
        }
    }
    return 0;
}
