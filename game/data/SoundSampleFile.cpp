/*
 * Turns a bare sample name into a path in the sound folder, falling back to a silent sample so
 * that callers get a path to load in every case.
 */
#include "SoundSampleFile.h"

#include "KMiscTools.h"
#include "Log.h"
#include "Pathnames.h"

std::string SoundSampleFile::resolve(const std::string& fileName, bool& silence) {
    const std::string& folder = ZGUI::Pathnames::instance()->getSound();
    silence = false;
    if (fileName.find_first_of("/\\") == std::string::npos) {
        // The order matters: the .wav is taken when both files exist.
        for (const char* extension : {".wav", ".ogg"}) {
            std::string path = folder + fileName + extension;
            if (KMiscTools::fileExists(path)) {
                return path;
            }
        }
    } else {
        eng::logLine(eng::LogPriority::Warn, "sound",
                     "sample name outside the sound folder refused: " + fileName);
    }
    silence = true;
    return folder + "silence.wav";
}
