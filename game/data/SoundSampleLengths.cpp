/*
 * Answers how long a sample lasts from a fixed table keyed by its bare name, with one fallback for
 * names not listed. The sound files are not measured, so a sample that is replaced by a longer or
 * shorter one keeps its old length until its entry here is changed.
 */
#include "SoundSampleLengths.h"

#include <map>

namespace {

// Also the answer for a new sample until it gets an entry in the table.
constexpr float kUnknownLength = 0.3f;

// Being local to the function, the table is built once, on the first call, and is therefore ready
// even if a lookup happens during static initialisation.
const std::map<std::string, float>& lengths() {
    static const std::map<std::string, float> table = {
        {"scream1", 0.484649f},
        {"scream2", 0.679184f},
        {"scream3", 0.957823f},
        {"scream4", 0.461497f},
        {"womanscream1", 0.364263f},
        {"womanscream2", 0.413605f},
        {"womanscream3", 0.378776f},
        {"puff1", 0.171361f},
        {"puff2", 0.197052f},
        {"gun1", 0.486916f},
        {"laser", 0.18068f},
        {"carskid", 0.718844f},
        {"metalcrunch", 0.599138f},
        {"largeexplosion1", 0.778186f},
        {"largeexplosion2", 0.776825f},
        {"largeexplosion3", 1.042585f},
        {"crunch1", 0.286621f},
        {"crunch2", 0.326531f},
        {"crunch3", 0.250317f},
        {"splash", 0.486213f},
        {"dolphin", 0.185215f},
        {"fly1", 0.303333f},
        {"fly2", 0.350658f},
        {"cat1", 0.738685f},
        {"cat2", 0.94771f},
        {"dog1", 0.252517f},
        {"dog2", 0.347574f},
        {"dog3", 0.325079f},
        {"mouse1", 0.058095f},
        {"mouse2", 0.061156f},
        {"moo", 0.970839f},
        {"plastic1", 0.166893f},
        {"plastic2", 0.177551f},
        {"golfball", 0.258186f},
        {"baseball", 0.042313f},
        {"penny", 0.469229f},
        {"biplanecrash1", 0.560952f},
        {"biplanecrash2", 0.42737f},
        {"jetplanecrash", 0.766757f},
        {"blimppop", 0.492766f},
        {"goohurt1", 0.13678f},
        {"goohurt2", 0.35483f},
        {"goodie", 0.870567f},
        {"smallsquish1", 0.240794f},
        {"smallsquish2", 0.21f},
        {"yumyum", 0.79093f},
        {"yummy", 0.62839f},
        {"hmm", 0.905578f},
        {"bird", 0.442653f},
        {"tree", 0.553243f},
        {"tankgun", 0.800045f},
        {"horse", 0.992653f},
        {"pen", 0.247075f},
        {"trainwhistle", 1.120363f},
        {"rip1", 0.111746f},
        {"rip2", 0.179955f},
        {"rip3", 0.152744f},
        {"electric", 0.344286f},
        {"oompah", 0.840272f},
        {"click1", 0.063492f},
        {"clock", 0.80542f},
        {"buzz", 0.314286f},
    };
    return table;
}

} // namespace

float SoundSampleLengths::lengthOf(const std::string& fileName) {
    // Matching is exact and case-sensitive: "laser" gives 0.18068, but "Laser" or "laser.wav"
    // gives 0.3. The table is const, so a failed lookup adds no entry.
    auto found = lengths().find(fileName);
    return found == lengths().end() ? kUnknownLength : found->second;
}
