#include "UrlOpener.h"

#include "Log.h"

#include <sys/wait.h>
#include <unistd.h>

#include <strings.h>

#include <cerrno>
#include <cstdlib>

namespace eng {

namespace {

const char* const kTag = "url";

// The absolute path of `program` found on PATH; empty when there is none.
std::string findOnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::string folders = path ? path : "/usr/local/bin:/usr/bin:/bin";
    size_t start = 0;
    while (start <= folders.size()) {
        size_t end = folders.find(':', start);
        if (end == std::string::npos) {
            end = folders.size();
        }
        std::string folder = folders.substr(start, end - start);
        if (!folder.empty() && folder[0] == '/') {
            std::string candidate = folder + "/" + program;
            if (access(candidate.c_str(), X_OK) == 0) {
                return candidate;
            }
        }
        start = end + 1;
    }
    return std::string();
}

// Starts `program url` detached: the intermediate child exits at once, so the
// opener is reaped here and never left as a zombie. Only async-signal-safe
// calls run between fork and exec.
bool spawnDetached(const std::string& program, const std::string& url) {
    char* const argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>(url.c_str()), nullptr};
    pid_t child = fork();
    if (child < 0) {
        return false;
    }
    if (child == 0) {
        pid_t grandchild = fork();
        if (grandchild == 0) {
            execv(argv[0], argv);
            _exit(127);
        }
        _exit(grandchild < 0 ? 1 : 0);
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) {
            return false;
        }
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

bool UrlOpener::isWebUrl(const std::string& url) {
    size_t schemeLength = 0;
    if (strncasecmp(url.c_str(), "http://", 7) == 0) {
        schemeLength = 7;
    } else if (strncasecmp(url.c_str(), "https://", 8) == 0) {
        schemeLength = 8;
    } else {
        return false;
    }
    if (url.size() == schemeLength) {
        return false;
    }
    for (unsigned char c : url) {
        if (c <= ' ' || c == 0x7f) {
            return false; // spaces and control characters have no place in a link
        }
    }
    return true;
}

bool UrlOpener::open(const std::string& url) {
    if (!isWebUrl(url)) {
        logLine(LogPriority::Warn, kTag, "refused to open a link that is not http or https");
        return false;
    }
    requested_.push_back(url);
    if (recordOnly_) {
        return true;
    }
    std::string opener = findOnPath("xdg-open");
    if (opener.empty()) {
        logLine(LogPriority::Error, kTag, "xdg-open not found");
        return false;
    }
    if (!spawnDetached(opener, url)) {
        logLine(LogPriority::Error, kTag, "could not start xdg-open");
        return false;
    }
    return true;
}

} // namespace eng
