/*
 * Passes seek, tell and read on to a C stream and turns their outcomes into K_RESOURCE codes. The
 * stream itself holds the position.
 */
#include "KResourceFileDirect.h"

#include <climits>

KResourceResult KResourceFileDirect::seek(KResourceSeek origin, int offset) {
    int whence;
    switch (origin) {
    case K_RESOURCE_SEEK_SET:
        whence = SEEK_SET;
        break;
    case K_RESOURCE_SEEK_CURRENT:
        whence = SEEK_CUR;
        break;
    case K_RESOURCE_SEEK_END:
        whence = SEEK_END;
        break;
    default:
        return K_RESOURCE_IO_FAILED;
    }
    return std::fseek(file_.get(), offset, whence) == 0 ? K_RESOURCE_OK : K_RESOURCE_IO_FAILED;
}

KResourceResult KResourceFileDirect::tell(int& position) {
    long at = std::ftell(file_.get());
    // ftell gives -1 on failure, and a position above INT_MAX does not fit the caller's int; in
    // both cases position is left as it was.
    if (at < 0 || at > INT_MAX) {
        return K_RESOURCE_IO_FAILED;
    }
    position = int(at);
    return K_RESOURCE_OK;
}

KResourceResult KResourceFileDirect::read(void* buffer, unsigned long length) {
    return std::fread(buffer, 1, length, file_.get()) == length ? K_RESOURCE_OK : K_RESOURCE_IO_FAILED;
}
