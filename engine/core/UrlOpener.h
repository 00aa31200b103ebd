#pragma once

#include <string>
#include <vector>

namespace eng {

// Opens web links in the desktop's browser. Only http and https are opened;
// the URL is handed to xdg-open as one argument, never through a shell.
class UrlOpener {
public:
    // In record-only mode (headless runs, tests) links are recorded, not opened.
    void setRecordOnly(bool recordOnly) { recordOnly_ = recordOnly; }

    // True when the link was accepted (opened or recorded).
    bool open(const std::string& url);

    const std::vector<std::string>& requested() const { return requested_; }

    static bool isWebUrl(const std::string& url);

private:
    bool recordOnly_ = false;
    std::vector<std::string> requested_;
};

} // namespace eng
