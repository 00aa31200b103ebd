#pragma once

// Random numbers of the toolkit, drawn from the C generator (rand()), which the game seeds at start.

namespace ZGUI {

// Uniform in [0, 1].
double randomDouble0to1();
// Uniform in [lo, hi].
double randomDouble(double lo, double hi);
// Uniform in [lo, hi); lo when hi <= lo.
int randomInt(int lo, int hi);
// Uniform in [centre - spread, centre + spread], wrapped into [0, 360).
double randomAngle(double centre, double spread);

} // namespace ZGUI
