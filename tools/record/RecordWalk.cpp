// record_walk: plays a walk template through the runner (the automatic pilot wins the levels it
// is asked to) and writes the input script that replays the same walk.
//
//   record_walk TEMPLATE OUTPUT [--shots DIR] [runner flags]
//
// With --shots the template's shot lines save their frames in DIR (which must exist).
// The runner flags must be those of the replay (--headless, --size, --ppi, --seed): the walk is
// only the same when the game is. The template format is in WalkRecorder.h. Exit code 0 when the
// whole walk was played and written, 1 when it stopped early, 2 on bad arguments.

#include "RunnerOptions.h"
#include "WalkRecorder.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: record_walk TEMPLATE OUTPUT [--shots DIR] [runner flags]\n");
        return 2;
    }
    std::ifstream in(argv[1]);
    std::stringstream text;
    text << in.rdbuf();
    WalkRecorder recorder;
    std::string error;
    if (!in || !recorder.load(text.str(), error)) {
        std::fprintf(stderr, "record_walk: %s: %s\n", argv[1], in ? error.c_str() : "cannot read");
        return 2;
    }
    int first = 3;
    if (argc > 4 && std::string(argv[3]) == "--shots") {
        recorder.setShotFolder(argv[4]);
        first = 5;
    }
    std::vector<char*> runnerArgs = {argv[0]};
    runnerArgs.insert(runnerArgs.end(), argv + first, argv + argc);
    eng::RunnerOptions options;
    if (!eng::RunnerOptions::parse(int(runnerArgs.size()), runnerArgs.data(), options, error) ||
        !options.inputScript.empty()) {
        std::fprintf(stderr, "record_walk: %s\n", error.empty() ? "--input is the template's job" : error.c_str());
        return 2;
    }
    const int code = eng::runApplication(options, [&recorder](eng::FrameLoop& frameLoop, eng::BackendSignals& signals) {
        recorder.tick(frameLoop, signals);
    });
    if (!recorder.succeeded()) {
        std::fprintf(stderr, "record_walk: %s\n",
                     recorder.getFailure().empty() ? "the game ended before the walk" : recorder.getFailure().c_str());
        return 1;
    }
    std::ofstream out(argv[2]);
    out << "# Made by tools/record/record_walk from " << argv[1] << ": record it again, do not edit.\n"
        << recorder.getScript();
    if (!out) {
        std::fprintf(stderr, "record_walk: cannot write %s\n", argv[2]);
        return 1;
    }
    return code;
}
