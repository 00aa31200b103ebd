/*
 * Runs a Python HTTPS server as a child process for the life of one object. The constructor has
 * openssl write a key and a certificate into a temporary folder, then starts the server on them
 * and learns its port from the first line it prints. A step that fails leaves its reason in
 * failure_ and the port at 0, and nothing is thrown for it here. The destructor stops the child
 * before the folder goes.
 */
#include "HttpsTestServer.h"

#include "TestPaths.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace goo_test {

namespace {

const int startTimeoutMs = 10000;

// Starts `args` (looked up on PATH, never through a shell) with its standard
// input from `inFd` and output on `outFd` (when >= 0), and its standard error
// on /dev/null when `quiet`; -1 on failure.
pid_t spawn(const std::vector<std::string>& args, int inFd, int outFd, bool quiet) {
    std::vector<char*> argv;
    for (const std::string& arg : args) {
        // The pointers borrow from args, which outlives the spawn call; the cast only suits the
        // signature of posix_spawnp.
        argv.push_back(const_cast<char*>(arg.c_str()));
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (inFd >= 0) {
        // The duplicate made by dup2 lacks the close-on-exec flag, so it survives into the new
        // program while the original pipe ends close.
        posix_spawn_file_actions_adddup2(&actions, inFd, STDIN_FILENO);
    }
    if (outFd >= 0) {
        posix_spawn_file_actions_adddup2(&actions, outFd, STDOUT_FILENO);
    }
    if (quiet) {
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    }
    pid_t pid = -1;
    // Reports failure through its return value, not errno.
    int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return rc == 0 ? pid : -1;
}

bool exitedCleanly(pid_t pid) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        // A signal may interrupt the wait, which is then simply repeated.
        if (errno != EINTR) {
            return false;
        }
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Reads one line from `fd`, waiting at most `timeoutMs` for each character; empty on time-out or end.
std::string readLine(int fd, int timeoutMs) {
    std::string line;
    char c = 0;
    pollfd wanted{fd, POLLIN, 0};
    while (poll(&wanted, 1, timeoutMs) > 0 && read(fd, &c, 1) == 1) {
        if (c == '\n') {
            return line;
        }
        line += c;
    }
    // Also reached with part of a line read: without its newline it is dropped.
    return std::string();
}

} // namespace

HttpsTestServer::HttpsTestServer(const std::string& filesFolder) : folder_("goo-https-") {
    if (folder_.path().empty()) {
        failure_ = "could not make a temporary folder";
        return;
    }
    // Set before makeCertificate, which passes it to openssl as the output file.
    caFile_ = folder_.path() + "/cert.pem";
    const std::string keyFile = folder_.path() + "/key.pem";
    if (makeCertificate(keyFile)) {
        startServer(keyFile, filesFolder);
    }
}

HttpsTestServer::~HttpsTestServer() {
    // The guard matters: kill with -1 would signal every process this one may signal.
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    if (lifeline_ >= 0) {
        close(lifeline_);
    }
}

std::string HttpsTestServer::url(const std::string& path) const {
    return "https://127.0.0.1:" + std::to_string(port_) + path;
}

bool HttpsTestServer::makeCertificate(const std::string& keyFile) {
    pid_t pid = spawn({"openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                       "-nodes", "-days", "1", "-keyout", keyFile, "-out", caFile_, "-subj", "/CN=localhost",
                       "-addext", "subjectAltName=IP:127.0.0.1,DNS:localhost"},
                      -1, -1, true);
    if (pid < 0 || !exitedCleanly(pid)) {
        failure_ = "openssl could not make the test certificate";
        return false;
    }
    return true;
}

bool HttpsTestServer::startServer(const std::string& keyFile, const std::string& filesFolder) {
    int input[2] = {-1, -1};
    int output[2] = {-1, -1};
    // Close-on-exec keeps the write end of the input pipe out of the child; holding it, the server
    // would never see its input end.
    if (pipe2(input, O_CLOEXEC) != 0 || pipe2(output, O_CLOEXEC) != 0) {
        for (int fd : {input[0], input[1]}) {
            if (fd >= 0) {
                close(fd);
            }
        }
        failure_ = "could not make a pipe";
        return false;
    }
    // The server reads its input until this process holds the write end no
    // more: it exits with us, even when a test crashes.
    lifeline_ = input[1];
    const std::string script = testDataDir() + "/support/https_test_server.py";
    std::vector<std::string> args = {"python3", script, caFile_, keyFile};
    if (!filesFolder.empty()) {
        args.push_back(filesFolder);
    }
    pid_ = spawn(args, input[0], output[1], false);
    close(input[0]);
    // With our copy closed, a server that dies early ends the read at once instead of running into
    // the time-out.
    close(output[1]);
    const std::string line = pid_ > 0 ? readLine(output[0], startTimeoutMs) : std::string();
    close(output[0]);
    const std::string prefix = "port ";
    if (line.compare(0, prefix.size(), prefix) == 0) {
        // From "port 43210" the text after the five prefix characters gives 43210; an empty or
        // different line leaves the port at 0.
        port_ = std::atoi(line.c_str() + prefix.size());
    }
    if (port_ <= 0) {
        // started() tests for nonzero, so a negative number must become 0 too. pid_ is kept, and
        // the destructor still ends a child that runs.
        port_ = 0;
        failure_ = "the test server did not start (python3 " + script + ")";
        return false;
    }
    return true;
}

} // namespace goo_test
