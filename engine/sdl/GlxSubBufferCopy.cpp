/*
 * Looks up GLX's sub-buffer copy at run time and keeps the function with the display and drawable
 * it is to work on. find() must run while the window's GL context is current, and again when
 * another window or context takes its place; copy() does nothing until it has succeeded.
 */
#include "GlxSubBufferCopy.h"

#include <SDL.h>

#include <cstring>

namespace eng {

namespace {

// GLX's own values, so that no X11 header is needed.
const int kGlxScreen = 0x800C;
const char* const kExtension = "GLX_MESA_copy_sub_buffer";

bool listsWord(const char* list, const char* word) {
    const size_t length = std::strlen(word);
    // A plain substring search is not enough: "GLX_MESA_copy_sub_buffer2" contains the word but
    // fails the end test, and the search goes on one character later. A null list gives false.
    for (const char* at = list ? std::strstr(list, word) : nullptr; at; at = std::strstr(at + 1, word)) {
        bool starts = at == list || at[-1] == ' ';
        bool ends = at[length] == ' ' || at[length] == '\0';
        if (starts && ends) {
            return true;
        }
    }
    return false;
}

template <typename Function> Function lookUp(const char* name) {
    return reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
}

} // namespace

bool GlxSubBufferCopy::find() {
    // Forgetting first means that a failed search leaves the copy unavailable.
    forget();
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::strcmp(driver, "x11") != 0) {
        return false;
    }
    auto currentDisplay = lookUp<void* (*)()>("glXGetCurrentDisplay");
    auto currentDrawable = lookUp<unsigned long (*)()>("glXGetCurrentDrawable");
    auto currentContext = lookUp<void* (*)()>("glXGetCurrentContext");
    auto queryContext = lookUp<int (*)(void*, void*, int, int*)>("glXQueryContext");
    auto extensions = lookUp<const char* (*)(void*, int)>("glXQueryExtensionsString");
    auto copy = lookUp<CopyFunction>("glXCopySubBufferMESA");
    if (!currentDisplay || !currentDrawable || !currentContext || !queryContext || !extensions || !copy) {
        return false;
    }
    void* display = currentDisplay();
    void* context = currentContext();
    unsigned long drawable = currentDrawable();
    int screen = 0;
    // The order matters: queryContext() needs a display and context, returns 0 on success, and
    // fills in the screen the extension list is asked for. The list is checked although `copy` was
    // found, since GLX may return an address for a function the driver does not support.
    if (!display || !context || !drawable || queryContext(display, context, kGlxScreen, &screen) != 0 ||
        !listsWord(extensions(display, screen), kExtension)) {
        return false;
    }
    copy_ = copy;
    display_ = display;
    drawable_ = drawable;
    return true;
}

void GlxSubBufferCopy::forget() {
    copy_ = nullptr;
    display_ = nullptr;
    drawable_ = 0;
}

void GlxSubBufferCopy::copy(int x, int y, int width, int height) const {
    if (copy_ && width > 0 && height > 0) {
        copy_(display_, drawable_, x, y, width, height);
    }
}

} // namespace eng
