// The `goo` runner: reads the launcher's flags and runs the game.
#include "RunnerOptions.h"

#include <cstdio>

int main(int argc, char** argv) {
    eng::RunnerOptions options;
    std::string error;
    if (!eng::RunnerOptions::parse(argc, argv, options, error)) {
        std::fprintf(stderr, "goo: %s\n", error.c_str());
        return 2;
    }
    return eng::runApplication(options);
}
