#pragma once

#include <string>

// The nominal lengths of the bundled one-shot samples, by file name without extension.
class SoundSampleLengths {
public:
    SoundSampleLengths() = delete;

    // The length in seconds; 0.3 for a name the table lacks.
    static float lengthOf(const std::string& fileName);
};
