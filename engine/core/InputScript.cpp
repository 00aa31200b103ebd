#include "InputScript.h"

#include "FileSystem.h"
#include "KeyNames.h"
#include "NumberText.h"

#include <algorithm>
#include <sstream>

namespace eng {

namespace {

// Far beyond any window or sensor, yet small enough for every float and int the game turns them into.
const double kMaxPosition = 1e6;
const double kMaxAcceleration = 1e3;

bool parseBounded(const std::string& text, double limit, double& out) {
    double value = 0;
    if (!parseFiniteNumber(text, value) || value < -limit || value > limit) {
        return false;
    }
    out = value;
    return true;
}

// Parses the words after the frame number into `event`; the problem otherwise.
std::string parseEvent(const std::vector<std::string>& words, ScriptEvent& event) {
    const std::string& what = words[1];
    size_t arguments = words.size() - 2;
    if (what == "touch") {
        static const std::pair<const char*, ScriptEvent::Kind> phases[] = {
            {"began", ScriptEvent::Kind::TouchBegan},
            {"moved", ScriptEvent::Kind::TouchMoved},
            {"ended", ScriptEvent::Kind::TouchEnded},
            {"cancelled", ScriptEvent::Kind::TouchCancelled}};
        if (arguments != 4) {
            return "touch needs: began|moved|ended|cancelled ID X Y";
        }
        auto phase = std::find_if(std::begin(phases), std::end(phases),
                                  [&](const auto& p) { return words[2] == p.first; });
        long id = 0;
        double x = 0, y = 0;
        if (phase == std::end(phases)) {
            return "unknown touch phase '" + words[2] + "'";
        }
        if (!parseWholeNumber(words[3], 0, 1000000, id) || !parseBounded(words[4], kMaxPosition, x) ||
            !parseBounded(words[5], kMaxPosition, y)) {
            return "touch needs a whole id >= 0 and a position within a million pixels";
        }
        event.kind = phase->second;
        event.touchId = int(id);
        event.x = float(x);
        event.y = float(y);
        return {};
    }
    if (what == "key") {
        if (arguments != 2 || (words[2] != "pressed" && words[2] != "released")) {
            return "key needs: pressed|released NAME";
        }
        if (!keyCodeFromName(words[3], event.key)) {
            return "unknown key name '" + words[3] + "'";
        }
        event.kind = words[2] == "pressed" ? ScriptEvent::Kind::KeyPressed : ScriptEvent::Kind::KeyReleased;
        return {};
    }
    if (what == "accel") {
        if (arguments != 3 || !parseBounded(words[2], kMaxAcceleration, event.acceleration.x) ||
            !parseBounded(words[3], kMaxAcceleration, event.acceleration.y) ||
            !parseBounded(words[4], kMaxAcceleration, event.acceleration.z)) {
            return "accel needs three numbers X Y Z (in g, at most 1000 either way)";
        }
        event.kind = ScriptEvent::Kind::Acceleration;
        return {};
    }
    static const std::pair<const char*, ScriptEvent::Kind> bare[] = {
        {"background", ScriptEvent::Kind::Background},
        {"foreground", ScriptEvent::Kind::Foreground},
        {"close", ScriptEvent::Kind::Close}};
    for (const auto& entry : bare) {
        if (what == entry.first) {
            if (arguments != 0) {
                return what + " takes no arguments";
            }
            event.kind = entry.second;
            return {};
        }
    }
    return "unknown event '" + what + "'";
}

} // namespace

bool InputScript::parse(const std::string& text, InputScript& out, std::string& error) {
    std::vector<ScriptEvent> events;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        size_t hash = line.find('#');
        if (hash != std::string::npos) {
            line.erase(hash);
        }
        std::istringstream split(line);
        std::vector<std::string> words;
        for (std::string word; split >> word;) {
            words.push_back(word);
        }
        if (words.empty()) {
            continue;
        }
        ScriptEvent event;
        std::string problem;
        if (words.size() < 2 || !parseWholeNumber(words[0], 0, 1000000000L, event.frame)) {
            problem = "a line is: FRAME EVENT [ARGUMENTS]";
        } else {
            problem = parseEvent(words, event);
        }
        if (!problem.empty()) {
            error = "line " + std::to_string(number) + ": " + problem;
            return false;
        }
        events.push_back(event);
    }
    std::stable_sort(events.begin(), events.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
    out.events_ = std::move(events);
    return true;
}

bool InputScript::load(const std::string& path, InputScript& out, std::string& error) {
    std::string text;
    if (!FileSystem().readFile(path, text)) {
        error = "cannot read input script " + path;
        return false;
    }
    if (!parse(text, out, error)) {
        error = path + ": " + error;
        return false;
    }
    return true;
}

} // namespace eng
