/*
 * Creates the platform objects behind their abstract types and formats log text. createKWindow()
 * comes first: it records the chosen renderer in _renderer, and the other create functions return
 * null until that is 0. KCore keeps no pointer to what it creates, so the caller owns each object.
 * The three message functions only fill their own static buffers, while logCheck() passes its text
 * on to the engine's log.
 */
#include "KCore.h"

#include "KBatchHost.h"
#include "KGraphicHost.h"
#include "KMiscTools.h"
#include "KPixelShaderHost.h"
#include "KVertexListHost.h"
#include "KWindowHost.h"
#include "Log.h"

#include <cstdarg>
#include <cstdio>

// -1 means that no renderer is chosen yet.
long KCore::_renderer = -1;
char KCore::_messageBuffer[KCore::kLogBufferSize];
char KCore::_priorityBuffer[KCore::kLogBufferSize];
char KCore::_unimportantBuffer[KCore::kLogBufferSize];

namespace {

const char* const kCheckTag = "goo";

// The format is always a literal of the caller's (checked by the attribute on the declarations).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
void formatInto(char* buffer, size_t size, const char* format, va_list arguments) {
    // Cuts text that is too long to size - 1 characters and ends it with a zero, so the buffer
    // cannot overflow.
    std::vsnprintf(buffer, size, format, arguments);
}
#pragma GCC diagnostic pop

} // namespace

KWindow* KCore::createKWindow(long renderer, bool probe) {
    // Only renderer 0 is accepted; any other number gives null and leaves an earlier choice in
    // place.
    if (renderer != 0) {
        return nullptr;
    }
    // Set before the window is built, so the create functions already work inside its constructor.
    _renderer = 0;
    return new KWindowHost(probe);
}

KGraphic* KCore::createKGraphic() {
    return _renderer == 0 ? new KGraphicHost() : nullptr;
}

KVertexList* KCore::createKVertexList() {
    return _renderer == 0 ? new KVertexListHost() : nullptr;
}

KBatch* KCore::createKBatch() {
    return _renderer == 0 ? new KBatchHost() : nullptr;
}

KPixelShader* KCore::createKPixelShader() {
    return _renderer == 0 ? new KPixelShaderHost() : nullptr;
}

void KCore::cleanup() {
    KMiscTools::cleanup();
}

std::string KCore::getIPad3VersionFileName(const std::string& path) {
    // Accepts both slash kinds: "gfx/a.png" becomes "gfx/ipad3res_a.png", and a bare "a.png"
    // becomes "ipad3res_a.png". At most 255 characters of the name are kept.
    size_t slash = path.find_last_of("/\\");
    size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    return path.substr(0, nameStart) + "ipad3res_" + path.substr(nameStart, 255);
}

void KCore::logMessage(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    formatInto(_messageBuffer, kLogBufferSize, format, arguments);
    va_end(arguments);
}

void KCore::logMessagePriority(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    formatInto(_priorityBuffer, kLogBufferSize, format, arguments);
    va_end(arguments);
}

void KCore::logMessageUnimportant(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    formatInto(_unimportantBuffer, kLogBufferSize, format, arguments);
    va_end(arguments);
}

void KCore::logCheck(const char* source, const char* function, int line) {
    eng::logFormat(eng::LogPriority::Error, kCheckTag, "%s function:%s line:%d", source, function, line);
}
