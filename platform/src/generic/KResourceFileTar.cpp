/*
 * Presents one member of an archive as a file of its own, with positions counted from the member's
 * first byte. Seeking and telling touch only this object's position; read alone uses the shared
 * stream, and seeks it first because other readers move it too.
 */
#include "KResourceFileTar.h"

#include <algorithm>
#include <climits>
#include <cstring>

namespace {

// a + b held inside int64's range.
int64_t saturatingAdd(int64_t a, int64_t b) {
    // The limit is moved instead of the sum being formed, since signed overflow is undefined.
    if (b > 0 && a > INT64_MAX - b) {
        return INT64_MAX;
    }
    if (b < 0 && a < INT64_MIN - b) {
        return INT64_MIN;
    }
    return a + b;
}

} // namespace

KResourceFileTar::KResourceFileTar(std::shared_ptr<std::FILE> archive, int64_t dataOffset, int64_t size)
    : archive_(std::move(archive)), dataOffset_(dataOffset), size_(size) {}

KResourceResult KResourceFileTar::seek(KResourceSeek origin, int offset) {
    switch (origin) {
    case K_RESOURCE_SEEK_SET:
        position_ = offset;
        return K_RESOURCE_OK;
    case K_RESOURCE_SEEK_CURRENT:
        position_ = saturatingAdd(position_, offset);
        return K_RESOURCE_OK;
    case K_RESOURCE_SEEK_END:
        position_ = saturatingAdd(size_, offset);
        return K_RESOURCE_OK;
    }
    return K_RESOURCE_IO_FAILED;
}

KResourceResult KResourceFileTar::tell(int& position) {
    position = int(std::clamp<int64_t>(position_, INT_MIN, INT_MAX));
    return K_RESOURCE_OK;
}

KResourceResult KResourceFileTar::read(void* buffer, unsigned long length) {
    unsigned char* out = static_cast<unsigned char*>(buffer);
    uint64_t wanted = length;
    uint64_t delivered = 0;
    int64_t at = position_;
    if (at < 0) {
        // Adding 1 before the negation keeps INT64_MIN in range. At position -3 this gives 2 + 1 =
        // 3, so a read of 10 bytes yields 3 zeros and then the member's first 7 bytes.
        const uint64_t zeros = std::min<uint64_t>(wanted, uint64_t(-(at + 1)) + 1);
        std::memset(out, 0, zeros);
        delivered = zeros;
        at += int64_t(zeros);
    }
    // Past the entry's end nothing is left (never a negative count).
    const uint64_t left = at < size_ ? uint64_t(size_ - at) : 0;
    const uint64_t toRead = std::min(wanted - delivered, left);
    if (toRead > 0 && fseeko(archive_.get(), off_t(dataOffset_ + at), SEEK_SET) == 0) {
        delivered += std::fread(out + delivered, 1, toRead, archive_.get());
    }
    // Capped before the cast, or a length above INT64_MAX would turn negative.
    position_ = saturatingAdd(position_, int64_t(std::min<uint64_t>(wanted, INT64_MAX)));
    return delivered == wanted ? K_RESOURCE_OK : K_RESOURCE_IO_FAILED;
}
