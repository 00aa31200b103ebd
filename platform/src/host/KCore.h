#pragma once

#include <cstddef>
#include <string>

class KBatch;
class KGraphic;
class KPixelShader;
class KVertexList;
class KWindow;

// The platform layer's factory and its log functions. Static members only.
class KCore {
public:
    KCore() = delete;

    // A new window for renderer 0 (the caller owns it); none for any other
    // renderer. Pictures can be made once a window has been made.
    static KWindow* createKWindow(long renderer, bool probe = false);
    // A new picture (the caller owns it), or none before a window exists.
    static KGraphic* createKGraphic();
    // The same rule for the drawing layer's other objects.
    static KVertexList* createKVertexList();
    static KBatch* createKBatch();
    static KPixelShader* createKPixelShader();
    // The renderer of the window made: -1 before any, then 0.
    static long getRenderer() { return _renderer; }

    static const wchar_t* getWindowClassName() { return L"name stub"; }
    // No other instance of the game is ever reported.
    static bool checkGameInstance(const char*) { return false; }
    // Cleans up the platform tools.
    static void cleanup();

    // The path with "ipad3res_" put before its file name; the file name part
    // is cut at 255 characters.
    static std::string getIPad3VersionFileName(const std::string& path);

    // The layer's own log: formats into a 2048-character buffer (cut at 2047)
    // and writes it nowhere. Each function has a buffer of its own.
    static void logMessage(const char* format, ...) __attribute__((format(printf, 1, 2)));
    static void logMessagePriority(const char* format, ...) __attribute__((format(printf, 1, 2)));
    static void logMessageUnimportant(const char* format, ...) __attribute__((format(printf, 1, 2)));
    // The last text each function formatted (the log is silent, but tests can read it).
    static const char* lastMessage() { return _messageBuffer; }

    // No log file is ever opened on this platform: both do nothing.
    static void enableLog(const char*, const char*, const char*, bool) {}
    static void disableLog() {}

    // An argument check that failed: one error line to the system log,
    // "<source> function:<function> line:<line>". The caller carries on.
    static void logCheck(const char* source, const char* function, int line);

private:
    static constexpr size_t kLogBufferSize = 2048;
    static long _renderer;
    static char _messageBuffer[kLogBufferSize];
    static char _priorityBuffer[kLogBufferSize];
    static char _unimportantBuffer[kLogBufferSize];
};
