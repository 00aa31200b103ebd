// fuzz-sources: engine/core/RunnerOptions.cpp engine/core/NumberText.cpp
// fuzz-link: goo_all
// Feeds arbitrary command lines (one argument per line of the input) to the runner's flag parser:
// nothing may crash, a refused line says why, and an accepted one has a usable frame size.
#include "FuzzCheck.h"
#include "RunnerOptions.h"

#include <sstream>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> words{"goo"};
    std::istringstream lines(goo_fuzz::text(data, size));
    for (std::string line; std::getline(lines, line);) {
        words.push_back(line);
    }
    std::vector<char*> argv;
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    eng::RunnerOptions options;
    std::string error;
    if (!eng::RunnerOptions::parse(int(words.size()), argv.data(), options, error)) {
        check(!error.empty());
        return 0;
    }
    check(options.width > 0 && options.height > 0);
    check(options.frames >= -1 && options.ppi >= 0);
    return 0;
}
