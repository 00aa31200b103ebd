/*
 * Turns the command line into a RunnerOptions. parse walks the arguments once, checks values as it
 * meets them and stops at the first bad one with a message in error. Results gather in a local
 * object that reaches the caller only after the last argument has passed, so a failed parse leaves
 * out unchanged. A flag given twice keeps its last value.
 */
#include "RunnerOptions.h"

#include "FileSystem.h"
#include "NumberText.h"

namespace eng {

namespace {

// Splits at the first 'x': "640x480" gives 640 and 480, while "640x480x2" fails because "480x2" is
// no whole number. Both outputs are written only when both halves are valid.
bool parseSize(const std::string& text, int& width, int& height) {
    size_t x = text.find('x');
    if (x == std::string::npos) {
        return false;
    }
    long w = 0, h = 0;
    if (!parseWholeNumber(text.substr(0, x), 1, 16384, w) ||
        !parseWholeNumber(text.substr(x + 1), 1, 16384, h)) {
        return false;
    }
    width = int(w);
    height = int(h);
    return true;
}

bool parsePpi(const std::string& text, double& out) {
    double value = 0;
    // Zero is refused here; the runner applies a density only when it is above 0.
    if (!parseFiniteNumber(text, value) || value <= 0 || value > 10000) {
        return false;
    }
    out = value;
    return true;
}

} // namespace

bool RunnerOptions::parse(int argc, char** argv, RunnerOptions& out, std::string& error) {
    RunnerOptions options;
    // The default content folder, which --data replaces.
    options.dataDir = std::string(GOO_SOURCE_DIR) + "/content";
    for (int i = 1; i < argc; ++i) {
        std::string flag = argv[i];
        if (flag == "--headless") {
            options.headless = true;
            continue;
        }
        // Flags that take a value. Each needs a branch in the chain below as well, or it would be
        // accepted and its value dropped without a message.
        static const char* const valued[] = {"--data", "--prefs", "--frames", "--screenshot", "--size",
                                             "--ppi",  "--input", "--seed",   "--log"};
        bool known = false;
        for (const char* name : valued) {
            known = known || flag == name;
        }
        // Tested before the missing value, so a misspelled last flag is reported as unknown.
        if (!known) {
            error = "unknown argument '" + flag +
                    "' (flags: --data --prefs --headless --frames --screenshot "
                    "--size --ppi --input --seed --log)";
            return false;
        }
        if (i + 1 >= argc) {
            error = flag + " needs a value";
            return false;
        }
        // Takes the next argument whatever it looks like and steps past it, so "--prefs
        // --headless" names a folder "--headless" and does not set headless.
        std::string text = argv[++i];
        long number = 0;
        if (flag == "--data") {
            if (!FileSystem().isDirectory(text)) {
                error = "--data: '" + text + "' is not a folder";
                return false;
            }
            options.dataDir = text;
        } else if (flag == "--prefs") {
            // Only emptiness is checked, because the runner creates this folder when it does not
            // exist.
            if (text.empty()) {
                error = "--prefs needs a folder";
                return false;
            }
            options.prefsDir = text;
        } else if (flag == "--frames") {
            // 0 is allowed and ends the run before its first frame is drawn; the runner reads a
            // negative count as no limit.
            if (!parseWholeNumber(text, 0, 1000000000L, number)) {
                error = "--frames needs a whole number of frames >= 0, got '" + text + "'";
                return false;
            }
            options.frames = number;
        } else if (flag == "--screenshot") {
            if (text.empty()) {
                error = "--screenshot needs a file name";
                return false;
            }
            options.screenshot = text;
        } else if (flag == "--size") {
            if (!parseSize(text, options.width, options.height)) {
                error = "--size needs WIDTHxHEIGHT in pixels (1 to 16384), got '" + text + "'";
                return false;
            }
            options.sizeGiven = true;
        } else if (flag == "--ppi") {
            if (!parsePpi(text, options.ppi)) {
                error = "--ppi needs a positive number, got '" + text + "'";
                return false;
            }
        } else if (flag == "--input") {
            if (!FileSystem().isFile(text)) {
                error = "--input: '" + text + "' is not a readable file";
                return false;
            }
            options.inputScript = text;
        } else if (flag == "--seed") {
            if (!parseWholeNumber(text, 0, 0x7fffffffL, number)) {
                error = "--seed needs a whole number from 0 to 2147483647, got '" + text + "'";
                return false;
            }
            options.seed = number;
            // Recorded separately because 0 is a valid seed, so the number alone cannot show
            // whether one was given.
            options.seedGiven = true;
        } else if (flag == "--log") {
            if (!logPriorityFromName(text, options.logLevel)) {
                error = "--log needs verbose, debug, info, warn or error, got '" + text + "'";
                return false;
            }
        }
    }
    out = std::move(options);
    return true;
}

} // namespace eng
