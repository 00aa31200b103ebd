#pragma once

#include <string>

namespace goo_bench {

// The heavy level of the entity-engine benchmark: a 4000 x 3000 level whose 12 emitters keep
// about 600 creatures alive: drifters from three pairs of edges, attackers that shoot darts,
// evaders and fast avoiders (update period 0.1), eels on three long looping paths, and the darts'
// shot emitter.
class HeavyLevel {
public:
    static constexpr double kWidth = 4000;
    static constexpr double kHeight = 3000;

    // The level file's text: a "level" root with its size and the emitter elements.
    static std::string levelXml();
    // The entitydefs.xml text of its kinds, round shapes, no pictures; sharks eat fish and
    // shrimp, everything else bounces.
    static std::string kindsXml();
    // One of the three paths as "pair" elements: a closed loop of Bezier segments round the centre.
    static std::string loopPairs(int path);
};

} // namespace goo_bench
