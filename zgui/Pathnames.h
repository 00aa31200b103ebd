#pragma once

#include <string>

namespace ZGUI {

// Every folder the game reads from or writes to: the data folder and its sub-folders, the music
// folder, the device-specific graphics folders and the preferences folder of the save files.
// Each getter returns the folder with its trailing "/", ready for a file name to be appended.
// The data folders are resolved against the engine's content folder, the preferences folder lies
// in the engine's writable folder.
class Pathnames {
public:
    // The singleton, made on first use; the first use also creates the preferences folder.
    // The tablet flag of the window manager must be set before.
    static Pathnames* instance();
    static void deleteInstance();

    const std::string& getDataFolder() const { return dataFolder_; }
    const std::string& getLevels() const { return levels_; }
    const std::string& getGraphics() const { return graphics_; }
    const std::string& getOldGraphics() const { return oldGraphics_; }
    const std::string& getNewGraphics() const { return newGraphics_; }
    const std::string& getSound() const { return sounds_; }
    // Not under the data folder.
    const std::string& getMusic() const { return music_; }
    const std::string& getFonts() const { return fonts_; }
    const std::string& getPreferences() const { return preferences_; }
    // Graphics of the device class, shared by both versions.
    const std::string& getSpecificBoth() const { return specificBoth_; }
    // Graphics of the device class.
    const std::string& getSpecificDevice() const { return specificDevice_; }
    // Graphics of this version.
    const std::string& getSpecificVersion() const { return specificVersion_; }

private:
    Pathnames();
    Pathnames(const Pathnames&) = delete;
    Pathnames& operator=(const Pathnames&) = delete;

    void makePreferencesFolder() const;

    static Pathnames* pinstance_;

    std::string productFolder_;
    std::string root_;
    std::string dataFolder_;
    std::string levels_;
    std::string graphics_;
    std::string oldGraphics_;
    std::string newGraphics_;
    std::string sounds_;
    std::string music_;
    std::string fonts_;
    std::string preferences_;
    std::string specificBoth_;
    std::string specificDevice_;
    std::string specificVersion_;
};

} // namespace ZGUI
