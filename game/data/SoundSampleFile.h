#pragma once

#include <string>

// Where a sample named in soundeffects.xml is found in the sound folder.
class SoundSampleFile {
public:
    SoundSampleFile() = delete;

    // Sound folder + name + ".wav" when that file exists, else + ".ogg" when
    // that exists, else the folder's "silence.wav" (silence is then true). A
    // name holding a folder separator is refused (logged) and gives silence.
    static std::string resolve(const std::string& fileName, bool& silence);
};
