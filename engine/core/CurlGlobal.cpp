#include "CurlGlobal.h"

#include <curl/curl.h>

namespace eng {

namespace {
// Forces the set-up at load time, while the process still has one thread.
[[maybe_unused]] const bool initialisedAtLoad = CurlGlobal::ready();
} // namespace

CurlGlobal::CurlGlobal() : ready_(curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK) {}

CurlGlobal::~CurlGlobal() {
    if (ready_) {
        curl_global_cleanup();
    }
}

CurlGlobal& CurlGlobal::instance() {
    static CurlGlobal global;
    return global;
}

bool CurlGlobal::ready() {
    return instance().ready_;
}

} // namespace eng
