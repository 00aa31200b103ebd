#pragma once

#include "TempDir.h"

#include <string>
#include <sys/types.h>

namespace goo_test {

// A local HTTPS server for tests (support/https_test_server.py, whose header
// lists the paths it serves), on a free port of 127.0.0.1, with a fresh
// self-signed certificate for 127.0.0.1 and localhost.
class HttpsTestServer {
public:
    // Makes the certificate and starts the server; see started(). With a folder, its files
    // are served below "/files/".
    explicit HttpsTestServer(const std::string& filesFolder = std::string());
    // Stops the server and removes its certificate folder.
    ~HttpsTestServer();
    HttpsTestServer(const HttpsTestServer&) = delete;
    HttpsTestServer& operator=(const HttpsTestServer&) = delete;

    // True once the server listens; otherwise failure() says why not.
    bool started() const { return port_ != 0; }
    const std::string& failure() const { return failure_; }

    int port() const { return port_; }
    // "https://127.0.0.1:<port><path>"; `path` starts with "/".
    std::string url(const std::string& path) const;
    // The certificate to trust (for HttpSettings::caFile).
    const std::string& caFile() const { return caFile_; }

private:
    bool makeCertificate(const std::string& keyFile);
    bool startServer(const std::string& keyFile, const std::string& filesFolder);

    TempDir folder_;
    std::string caFile_;
    std::string failure_;
    pid_t pid_ = -1;
    int lifeline_ = -1; // write end of the server's standard input
    int port_ = 0;
};

} // namespace goo_test
