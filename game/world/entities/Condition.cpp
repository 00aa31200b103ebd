/*
 * Turns rule texts into codes and tests them against two areas.
 */
#include "Condition.h"

int Condition::stringToIntCondition(const std::string& text)
{
    if (text == "all") return All;
    if (text == "smaller") return Smaller;
    if (text == "smallerequal") return SmallerEqual;
    if (text == "larger") return Larger;
    if (text == "largerequal") return LargerEqual;
    return Never;
}

bool Condition::conditionMet(int code, double selfArea, double otherArea)
{
    // The condition describes the other entity, not the owner: Smaller with owner 9 and other 4
    // holds. Equal areas fail Smaller and Larger.
    switch (code) {
    case All: return true;
    case Smaller: return otherArea < selfArea;
    case SmallerEqual: return otherArea <= selfArea;
    case Larger: return otherArea > selfArea;
    case LargerEqual: return otherArea >= selfArea;
    default: return false;
    }
}
