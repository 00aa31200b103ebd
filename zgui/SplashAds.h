#pragma once

#include "SplashButton.h"
#include "SplashRecords.h"
#include "SplashTarget.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

class KGraphic;

namespace ZGUI {

class HttpRequest;

// The splash advertisements: from the second run on, fetches the index of the splash server named
// in settings.xml, picks the first splash that suits this device and that the local record
// (splashads.xml in the preferences folder) allows, downloads and decodes its picture, and keeps
// the record of which splashes were shown and how many runs ago. The Manager's update drives it;
// the splash window and the main menu ask whether a splash is ready. One index and at most one
// picture per run; nothing is shown to the player when anything fails.
class SplashAds {
public:
    enum State {
        SPLASH_IDLE = 0,          // nothing requested (first run, or no server)
        SPLASH_LOADING_INFO = 1,  // the index is requested
        SPLASH_LOADING_IMAGE = 2, // a splash was chosen, its picture is requested
        SPLASH_READY = 3,         // the picture is decoded
        SPLASH_SHOWING = 4,       // the splash is being shown
        SPLASH_NOTHING = 6,       // no splash chosen, or the picture released
        SPLASH_FAILED = 7,        // a download or the picture failed
    };

    // The loader, made on first use (the game's start-up makes it, after the options and the
    // window): reads the record and, from the second run on, requests the index.
    static SplashAds* instance();
    // Deletes it with its picture; a request still loading is cancelled.
    static void deleteInstance();

    // One step of the downloads; the Manager's update calls it every frame.
    void update();

    // A splash is ready to show.
    bool foundSplashToShow() const { return state_ == SPLASH_READY; }
    // The decoded picture (owned by the loader), or none.
    KGraphic* getSplashImage() const { return splashImage_.get(); }
    // The chosen splash's clickable areas (owned by the loader); none for i out of range.
    int getNumButtons() const { return int(buttons_.size()); }
    const SplashButton* getButton(int i) const;

    // The splash is being shown: counted in the record, which is written.
    void messageShowing();
    // Releases the picture; nothing more is shown this run.
    void deleteImage();

    // A promotion screen was shown this run (the main menu then opens no splash).
    bool showedAnotherAdAlready() const { return showedAnotherAd_; }
    void messageShowingAnotherAd() { showedAnotherAd_ = true; }

    int getState() const { return state_; }

private:
    // The largest side a splash picture may have: the configured one, or less, the screen's
    // longer side rounded up to a power of two, so that one picture cannot cost hundreds of MB.
    static int screenPictureSide(int configured);
    SplashAds();
    ~SplashAds();
    SplashAds(const SplashAds&) = delete;
    SplashAds& operator=(const SplashAds&) = delete;

    void readXML();
    void writeXML();
    void startLoad();
    // Requests a file of the server, its body capped at maxBytes, and moves to the loading state.
    void fetch(const std::string& file, size_t maxBytes, int mode, int loadingState);
    void parseInfoXML(const std::string& text);
    void messageNotShowing(const std::vector<std::string>& names);
    void makeImage();

    static SplashAds* pinstance_;

    SplashTarget target_;
    std::string serverBase_;
    std::string infoFile_ = "splash_release.xml";
    std::string recordPath_;
    size_t indexMaxBytes_;
    size_t pictureMaxBytes_;
    int pictureMaxSide_;
    int state_ = SPLASH_IDLE;
    std::unique_ptr<HttpRequest> request_;
    std::string imageLink_;
    std::unique_ptr<KGraphic> splashImage_;
    std::string chosenName_;
    std::vector<SplashButton> buttons_;
    SplashRecords records_;
    bool showedAnotherAd_ = false;
};

} // namespace ZGUI
