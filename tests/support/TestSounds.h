#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace goo_test {

// Writes the samples as a mono 16-bit PCM .wav at `rate` Hz. False when the file cannot be written.
bool writeWav(const std::string& path, int rate, const std::vector<int16_t>& samples);

} // namespace goo_test
