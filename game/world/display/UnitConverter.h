#pragma once

#include <string>

// Turns a length in metres into the text the growth bar shows: the length in the unit that fits
// its scale, from picometres to exaparsecs. A singleton; the unit names are read from the string
// table once, when it is made, so a later change of language is not picked up.
class UnitConverter {
public:
    // The converter, made (and its unit names read) on first use.
    static UnitConverter* instance();
    // Deletes it; the next instance() reads the names again.
    static void deleteInstance();

    // The length in the largest unit it reaches (to within the threshold factor); "0" below the
    // smallest unit, including 0 and negative lengths.
    std::string metersToDisplay(double meters) const;
    // The length in the given unit: three significant digits ("%.3g"), a space and the name.
    static std::string metersUnitDisplay(double meters, double unitLength, const std::string& name);

    static constexpr int kNumUnits = 18;

private:
    UnitConverter();

    static UnitConverter* pinstance_;

    // Lengths in metres, smallest first.
    static const double kUnitLengths[kNumUnits];
    // A length this close below a unit shows as 1 of it: "%.3g" would round it up to 1e+03 of
    // the unit below.
    static constexpr double kThreshold = 0.9995;
    std::string names_[kNumUnits];
};
