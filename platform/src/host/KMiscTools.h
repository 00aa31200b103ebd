#pragma once

#include <string>

class KWindow;

// The platform tools: the game clock, file paths, background music and web
// links. Static members only. The engine services are reached through the
// running frame loop; without one the calls that need it do nothing and fail.
class KMiscTools {
public:
    KMiscTools() = delete;

    // Starts the game clock at 0 and the resource files' file-system source. Later
    // calls (the folder paths make one) leave the running clock alone until cleanup().
    static void initMiscTools();
    // Stops the background music, forgets the window, the device answers kept
    // by KSysAndroid and the resource archives, and lets the next initMiscTools() start the clock
    // afresh.
    static void cleanup();

    // The game clock: advanced only by drawn frames, in milliseconds with
    // fractions kept, so 60 frames of 1/60 s make exactly 1000 ms.
    static void incrementMillisecondsBySeconds(double seconds);
    static double getMilliseconds();

    // The window the tools belong to (not owned); none before it is created.
    static void setKWindow(KWindow* window);
    static KWindow* getKWindow();

    // Turns a data-layout name, whose folders are separated by "\\", into a
    // "/" path: relative names are placed under the bundled content folder.
    static std::string makeFilePath(const std::string& name);
    // Only the separators turned: "\\" becomes "/".
    static std::string cleanPath(const std::string& name);
    // The bundled content folder and the writable preferences folder, without a trailing "/".
    static std::string getGameFolder();
    static std::string getPreferencesFolder();
    // True when the path names a readable regular file.
    static bool fileExists(const std::string& path);

    // Plays one music file looping (or once); volume 0..100. False when it cannot be played.
    static bool playBackgroundMusic(const std::string& path, int volume, bool loop, bool unused);
    static void stopBackgroundMusic();
    // Volume 0..100, clamped.
    static void setBackgroundMusicVolume(int volume);
    static bool isBackgroundMusicPlaying();

    // Opens an http or https link in the browser; false when it is refused.
    // The flag is not used.
    static bool launchURL(const std::string& url, bool unused);

    // Byte order of saved files: this platform is little-endian, so values pass through.
    static long flipLong(long value) { return value; }
    static short flipShort(short value) { return value; }

private:
    static double milliseconds_;
    static bool initialised_;
    static KWindow* window_;
};
