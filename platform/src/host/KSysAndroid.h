#pragma once

// The device bridge: what the device reports about itself and its switches,
// over the engine's device service. Static members only. Without a running
// frame loop the queries answer 0 or false and the switches do nothing.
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
    // The platform's figure is asked once and kept; an answer of -1 means
    // "not known yet" and is asked again next time. 0 without a device.
    static int getZorvikPPI();
    static double getDeviceDpi();
    // Forgets the kept answers, so the next query asks the device again.
    static void cleanup();
    // The longest-side insets of a curved edge and of a display cutout, in device pixels.
    static int getWaterfallPhoneBiggestSide();
    static int getSafeInsetBiggestSide();

    static void setKeepScreenOn(bool on);
    static void setAccelerometerEnabled(bool on);

    // Locks the screen orientation; the current code is what the view stands in
    // (a desktop window never turns, so it is the last lock asked for).
    static void lockOrientation(int code);
    static int getViewOrientation();

private:
    static constexpr int kNotFetched = -1;
    static int ppi_;
};
