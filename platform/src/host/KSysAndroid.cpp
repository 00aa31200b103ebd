/*
 * Passes each query or switch on to the device service of the running frame loop, looked up afresh
 * at each call. One answer is kept between calls, the whole-number pixel density in ppi_, until
 * cleanup() resets it.
 */
#include "KSysAndroid.h"

#include "Device.h"
#include "FrameLoop.h"

namespace {

eng::Device* device() {
    eng::FrameLoop* frameLoop = eng::FrameLoop::instance();
    return frameLoop ? &frameLoop->device() : nullptr;
}

} // namespace

int KSysAndroid::ppi_ = KSysAndroid::kNotFetched;

bool KSysAndroid::isAppInstalled(const char* packageName) {
    eng::Device* d = device();
    return d && packageName && d->isApplicationInstalled(packageName);
}

int KSysAndroid::getZorvikPPI() {
    if (ppi_ == kNotFetched) {
        eng::Device* d = device();
        if (!d) {
            return 0;
        }
        // The fraction is cut off, so 420.6 is kept as 420. A missing device returns before this
        // line, so its 0 is not kept and a later call asks again.
        ppi_ = int(d->pixelsPerInch());
    }
    return ppi_;
}

void KSysAndroid::cleanup() {
    ppi_ = kNotFetched;
}

double KSysAndroid::getDeviceDpi() {
    eng::Device* d = device();
    return d ? d->pixelsPerInch() : 0;
}

int KSysAndroid::getWaterfallPhoneBiggestSide() {
    eng::Device* d = device();
    return d ? d->waterfallInsetBiggestSide() : 0;
}

int KSysAndroid::getSafeInsetBiggestSide() {
    eng::Device* d = device();
    return d ? d->safeInsetBiggestSide() : 0;
}

void KSysAndroid::setKeepScreenOn(bool on) {
    if (eng::Device* d = device()) {
        d->setKeepScreenOn(on);
    }
}

void KSysAndroid::setAccelerometerEnabled(bool on) {
    if (eng::Device* d = device()) {
        d->setAccelerometerEnabled(on);
    }
}

void KSysAndroid::lockOrientation(int code) {
    if (eng::Device* d = device()) {
        d->setOrientationLock(code);
    }
}

int KSysAndroid::getViewOrientation() {
    eng::Device* d = device();
    // Without a device the answer is landscape, whose code is 0.
    return d ? d->orientationLock() : kOrientationLandscape;
}
