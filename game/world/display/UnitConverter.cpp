/*
 * Picks a unit for a length by scanning a table from the largest unit down, then formats the
 * quotient with the unit's name. Names and lengths sit in parallel arrays, so a new unit needs an
 * entry at the same index in both and a higher kNumUnits.
 */
#include "UnitConverter.h"

#include "StringTable.h"

#include <cstdio>

namespace {

const char* const kUnitKeys[UnitConverter::kNumUnits] = {
    "picometers_full",  "nanometers_full",       "micrometers_full",          "millimeters_full",
    "centimeters_full", "meters_full",           "kilometers_full",           "megameters_full",
    "gigameters_full",  "astronomicalunit_full", "kiloastronomicalunit_full", "parsec_full",
    "kiloparsec_full",  "megaparsec_full",       "gigaparsec_full",           "teraparsec_full",
    "pentaparsec_full", "exaparsec_full"};

} // namespace

UnitConverter* UnitConverter::pinstance_ = nullptr;

const double UnitConverter::kUnitLengths[kNumUnits] = {
    1e-12,    1e-9,     1e-6,     0.001,    0.01,     1,        1000,     1e6,      1e9,
    1.496e11, 1.496e14, 3.086e16, 3.086e19, 3.086e22, 3.086e25, 3.086e28, 3.086e31, 3.086e34};

UnitConverter* UnitConverter::instance() {
    if (!pinstance_) {
        pinstance_ = new UnitConverter();
    }
    return pinstance_;
}

void UnitConverter::deleteInstance() {
    // Pointers obtained from instance() earlier dangle after this, so fetch it anew for each use.
    delete pinstance_;
    pinstance_ = nullptr;
}

UnitConverter::UnitConverter() {
    ZGUI::StringTable* strings = ZGUI::StringTable::instance();
    for (int i = 0; i < kNumUnits; ++i) {
        names_[i] = strings->getString(kUnitKeys[i]);
    }
}

std::string UnitConverter::metersToDisplay(double meters) const {
    for (int i = kNumUnits - 1; i >= 0; --i) {
        // 1500 metres passes at 1000 and reads 1.5; 999.6 also passes, as the limit is 999.5, and
        // 0.9996 prints as 1.
        if (meters >= kThreshold * kUnitLengths[i]) {
            return metersUnitDisplay(meters, kUnitLengths[i], names_[i]);
        }
    }
    return "0";
}

std::string UnitConverter::metersUnitDisplay(double meters, double unitLength, const std::string& name) {
    char buffer[80];
    std::snprintf(buffer, sizeof buffer, "%.3g", meters / unitLength);
    return std::string(buffer) + " " + name;
}
