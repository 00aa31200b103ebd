#pragma once

#include <string>

// The size conditions of the reaction rules, compared on actual areas.
class Condition {
public:
    enum Code { Never = 0, All = 1, Smaller = 2, SmallerEqual = 3, Larger = 4, LargerEqual = 5 };

    // The code of a condition text; Never for any text it does not know.
    static int stringToIntCondition(const std::string& text);
    // Whether the condition holds for the entity met (otherArea) against the rule's owner (selfArea).
    static bool conditionMet(int code, double selfArea, double otherArea);
};
