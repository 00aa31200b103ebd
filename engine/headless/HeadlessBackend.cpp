/*
 * Checks the frame size on opening and writes the software rasteriser's last picture as a PNG,
 * failing with a log line when nothing has been rasterised.
 */
#include "HeadlessBackend.h"

#include "Image.h"
#include "Log.h"

namespace eng {

bool HeadlessBackend::open(FrameLoop&, int frameWidth, int frameHeight) {
    if (frameWidth <= 0 || frameHeight <= 0) {
        logFormat(LogPriority::Error, "headless", "bad frame size %dx%d", frameWidth, frameHeight);
        return false;
    }
    return true;
}

bool HeadlessBackend::saveScreenshot(const std::string& path) {
    if (!rasteriser_.hasFrame()) {
        logLine(LogPriority::Error, "headless", "no frame was rasterised; no screenshot written to " + path);
        return false;
    }
    return writePng(path, rasteriser_.width(), rasteriser_.height(), rasteriser_.pixels());
}

} // namespace eng
