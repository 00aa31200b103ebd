#pragma once

namespace eng {

// libcurl's process-wide set-up. It is done while static objects are built,
// before main and so before any thread of ours, and undone at exit.
class CurlGlobal {
public:
    // True when libcurl was set up; false when its global initialisation
    // failed, and then no transfer can be made.
    static bool ready();

private:
    CurlGlobal();
    ~CurlGlobal();
    CurlGlobal(const CurlGlobal&) = delete;
    CurlGlobal& operator=(const CurlGlobal&) = delete;

    static CurlGlobal& instance();

    bool ready_ = false;
};

} // namespace eng
