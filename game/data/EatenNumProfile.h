#pragma once

#include "EatenNumItem.h"

#include <map>
#include <string>

// One player's lifetime eaten totals, by kind name.
struct EatenNumProfile {
    std::string name;
    std::map<std::string, EatenNumItem> items;

    // The sum of every count, held at the largest int rather than wrapping.
    int total() const;
};
