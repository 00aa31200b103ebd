#pragma once

// The device bridge: what the device reports about itself and its switches,
// over the engine's device service. Static members only. Without a running
// director the queries answer 0 or false and the switches do nothing.
class KSysAndroid {
public:
    KSysAndroid() = delete;

    // Orientation codes of the lock.
    static constexpr int kOrientationLandscape = 0;
    static constexpr int kOrientationPortrait = 1;
    static constexpr int kOrientationReversePortrait = 3;

    // Whether another application is installed (never on the desktop).
    static bool isAppInstalled(const char* packageName);
    // The device's pixels per inch as whole numbers: the platform's own
    // figure and the engine's density (the same source on the desktop).
    static int getZorvikPPI();
    static double getDeviceDpi();
    // The longest-side insets of a curved edge and of a display cutout, in device pixels.
    static int getWaterfallPhoneBiggestSide();
    static int getSafeInsetBiggestSide();

    static void setKeepScreenOn(bool on);
    static void setAccelerometerEnabled(bool on);

    // Locks the screen orientation; the current code is what the view stands in
    // (a desktop window never turns, so it is the last lock asked for).
    static void lockOrientation(int code);
    static int getViewOrientation();
};
