#pragma once

#include <string>

namespace eng {

// The playing time in seconds of a .wav (decoded by SDL, no audio device
// needed) or an Ogg Vorbis file (read from its stream headers). -1 when the
// file is missing or not a sound of those kinds.
double soundLengthSeconds(const std::string& path);

} // namespace eng
