/*
 * Builds the text of the benchmark's level and of its entity kinds by joining strings, with no
 * file access and no stored state. levelXml wraps a row of emitter elements, each made from a kind
 * name, a population cap, a rate and ready-made controller text; the eels' controllers take their
 * paths from loopPairs. kindsXml defines the kinds those emitters name, so a kind renamed in one
 * must be renamed in the other.
 */
#include "HeavyLevel.h"

#include <cmath>
#include <string>

namespace goo_bench {

namespace {

constexpr int kSegments = 12;
constexpr double kPi = 3.14159265358979;

// to_string writes six decimals, so 4000 becomes 4000.000000 and anything finer is rounded away.
std::string number(double value) {
    return std::to_string(value);
}

// A random emitter at a steady population: it refills up to maxlive at the given rate.
std::string emitter(const std::string& type, const std::string& kind, int maxLive, double rate,
                    const std::string& attributes, const std::string& children) {
    // The strings go in unescaped: attributes must be finished name and value pairs, and children
    // must be finished elements.
    return "<emitter type=\"" + type + "\" entitydef=\"" + kind + "\" maxlive=\"" + std::to_string(maxLive) +
           "\" " + attributes + "><randomemit rate=\"" + number(rate) + "\"/>" + children + "</emitter>\n";
}

const char* const kWander = R"(<controller type="movedirection" directionvariance="180"
    directionvaryaccel="90" speed="60" speedvariance="20" speedvaryaccel="40" accel="120"/>)";
const char* const kStay = R"(<controller type="stayinlevel" speed="80" accel="200"/>)";

} // namespace

// An ellipse cut into equal steps of angle. Path 0 has radii 1700 and 1250, path 1 has 1250 and
// 920, path 2 has 800 and 590, so the loops nest without touching. A path of 4 or more would make
// both radii negative.
std::string HeavyLevel::loopPairs(int path) {
    const double rx = 1700 - 450 * path;
    const double ry = 1250 - 330 * path;
    // A cubic segment of a quarter-circle-like arc has handles of about 4/3 tan(angle / 4).
    const double step = 2 * kPi / kSegments;
    // Twelve segments make step 30 degrees, so handle is 4/3 tan(7.5 degrees), about 0.1755 of the
    // radius.
    const double handle = 4.0 / 3.0 * std::tan(step / 4);
    std::string pairs;
    for (int i = 0; i < kSegments; ++i) {
        const double a = i * step;
        const double b = a + step;
        // Each coef pair is an offset from its end, not a point: the ellipse's tangent there times
        // handle, reversed at the second end so that it points back into the segment. Path 0,
        // segment 0 runs from (1700, 0) with offset (0, 219.4) to (1472.2, 625) with offset
        // (149.2, -190.0). The next segment starts at the angle where this one ends, and the last
        // one ends after a full turn, which closes the loop.
        pairs += "<pair x1=\"" + number(rx * std::cos(a)) + "\" y1=\"" + number(ry * std::sin(a)) +
                 "\" coefx1=\"" + number(-rx * std::sin(a) * handle) + "\" coefy1=\"" +
                 number(ry * std::cos(a) * handle) + "\" x2=\"" + number(rx * std::cos(b)) + "\" y2=\"" +
                 number(ry * std::sin(b)) + "\" coefx2=\"" + number(rx * std::sin(b) * handle) +
                 "\" coefy2=\"" + number(-ry * std::cos(b) * handle) + "\"/>";
    }
    return pairs;
}

std::string HeavyLevel::levelXml() {
    std::string xml = "<level width=\"" + number(kWidth) + "\" height=\"" + number(kHeight) + "\">\n";
    xml += R"(<goo x="0" y="0" area="250"/>)";
    // Drifters cross the level from both ends of three edge pairs and leave it.
    const char* const edges[] = {R"(<left min="-1400" max="1400"/><right min="-1400" max="1400"/>)",
                                 R"(<top min="-1900" max="1900"/><bottom min="-1900" max="1900"/>)",
                                 R"(<left min="-1400" max="1400"/><top min="-1900" max="1900"/>)"};
    for (const char* edge : edges) {
        xml += emitter("side", "fish", 80, 40, R"(minarea="30" maxarea="120")",
                       std::string(R"(<controller type="movedirection" directionvariance="25"
                           directionvaryaccel="30" speed="70" speedvariance="20" speedvaryaccel="30"
                           accel="100"/>)") +
                           edge);
    }
    // Attackers chase smaller fish and fire darts (shot 1) while facing them.
    for (int i = 0; i < 2; ++i) {
        // The two emitters sit at x = -1000 and x = 1000. Their shot number pairs with the dart
        // emitter's shotemitnum below, so the two must change together.
        xml += emitter("spot", "shark", 40, 20,
                       "minarea=\"300\" maxarea=\"600\" posx=\"" + number(i ? 1000 : -1000) + "\" posy=\"0\"",
                       std::string(R"(<controller type="attack" speed="110" accel="200" shot="1" shotx="1.0"
                           shoty="0" shotperiod="0.5" updateperiod="0.1"><affect entitydef="fish"
                           condition="smaller"/></controller>)") +
                           kWander + kStay);
    }
    // The rate is 0 because darts come from the sharks' shots, not from random emission.
    xml += emitter("shot", "dart", 80, 0, R"(minarea="8" maxarea="8" shotemitnum="1")",
                   R"(<controller type="movedirection" speed="350" accel="2000"/>)");
    // Evaders flee the sharks; avoiders steer clear of whatever lies ahead of them.
    for (int i = 0; i < 2; ++i) {
        xml += emitter("spot", "shrimp", 50, 20,
                       "minarea=\"40\" maxarea=\"90\" posx=\"0\" posy=\"" + number(i ? 900 : -900) + "\"",
                       std::string(R"(<controller type="evade" speed="120" accel="300" updateperiod="0.1">
                           <affect entitydef="shark"/></controller>)") +
                           kWander + kStay);
    }
    xml += emitter("spot", "squid", 60, 20, R"(minarea="60" maxarea="150" posx="0" posy="0")",
                   std::string(R"(<controller type="avoid" speed="260" accel="600" updateperiod="0.1">
                       <affect all="true"/></controller>
                       <controller type="movedirection" directionvariance="180" directionvaryaccel="120"
                       speed="250" speedvariance="30" speedvaryaccel="60" accel="400"/>)") +
                       kStay);
    // Eels loop round three long paths.
    for (int path = 0; path < 3; ++path) {
        // These three emitters bring the sum of the caps to 620: 240 fish, 80 sharks, 80 darts,
        // 100 shrimp, 60 squid and 60 eels.
        xml += emitter("spot", "eel", 20, 4, R"(minarea="80" maxarea="200")",
                       R"(<controller type="pathfollow" speed="150" loop="true" first="true">)" +
                           loopPairs(path) + "</controller>");
    }
    return xml + "</level>\n";
}

std::string HeavyLevel::kindsXml() {
    const char* const shape = "<intersectionshapes><circle radius=\"0.6\"/></intersectionshapes>";
    std::string xml = "<entitydefs>\n";
    for (const char* kind : {"fish", "shrimp", "squid", "eel"}) {
        xml += std::string("<entitydef name=\"") + kind + "\" matchangletovel=\"true\">" + shape +
               "<reaction condition=\"all\" effect=\"bounce\"/></entitydef>\n";
    }
    xml += std::string("<entitydef name=\"shark\" directedtravel=\"true\" maxangularvel=\"180\">") + shape +
           R"(<reaction entitydef="fish" condition="smaller" effect="eat"/>
              <reaction entitydef="shrimp" condition="smaller" effect="eat"/></entitydef>
           <entitydef name="dart" lifelength="2" matchangletovel="true">)" +
           shape + "<reaction condition=\"all\" effect=\"destroyself\"/></entitydef>\n";
    // No emitter names this kind; it has a shape but no reactions.
    xml += std::string("<entitydef name=\"greygoo\">") + shape + "</entitydef>\n";
    return xml + "</entitydefs>\n";
}

} // namespace goo_bench
