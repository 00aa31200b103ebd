/*
 * Adds the counts in long long and caps the sum after each one.
 */
#include "EatenNumProfile.h"

#include <algorithm>
#include <climits>

int EatenNumProfile::total() const {
    long long sum = 0;
    for (const auto& entry : items) {
        sum = std::min<long long>(sum + entry.second.count, INT_MAX);
    }
    return int(sum);
}
