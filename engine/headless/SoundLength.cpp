#include "SoundLength.h"

#include "FileSystem.h"

#include <SDL.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace eng {

namespace {

double wavLength(const std::vector<uint8_t>& bytes) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    if (!stream) {
        return -1;
    }
    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV_RW(stream, 1, &spec, &buffer, &length)) {
        return -1;
    }
    SDL_FreeWAV(buffer);
    int frameBytes = int(SDL_AUDIO_BITSIZE(spec.format) / 8) * spec.channels;
    if (frameBytes <= 0 || spec.freq <= 0) {
        return -1;
    }
    return double(length / Uint32(frameBytes)) / spec.freq;
}

uint64_t readLittleEndian(const uint8_t* p, int bytes) {
    uint64_t value = 0;
    for (int i = bytes - 1; i >= 0; --i) {
        value = (value << 8) | p[i];
    }
    return value;
}

// The sample rate from the Vorbis identification header, and the sample count
// from the granule position of the last page.
double oggLength(const std::vector<uint8_t>& bytes) {
    static const uint8_t identification[7] = {1, 'v', 'o', 'r', 'b', 'i', 's'};
    const uint8_t* data = bytes.data();
    size_t size = bytes.size();
    if (size < 27 || std::memcmp(data, "OggS", 4) != 0) {
        return -1;
    }
    size_t segments = data[26];
    size_t body = 27 + segments;
    if (body + 16 > size || std::memcmp(data + body, identification, 7) != 0) {
        return -1;
    }
    uint64_t rate = readLittleEndian(data + body + 12, 4);
    if (rate == 0) {
        return -1;
    }
    for (size_t at = size - 27 + 1; at-- > 0;) {
        if (std::memcmp(data + at, "OggS", 4) == 0) {
            uint64_t granule = readLittleEndian(data + at + 6, 8);
            if (granule == ~uint64_t(0)) {
                continue; // a page where no packet ends
            }
            return double(granule) / double(rate);
        }
    }
    return -1;
}

} // namespace

double soundLengthSeconds(const std::string& path) {
    std::vector<uint8_t> bytes;
    if (!FileSystem().readFile(path, bytes) || bytes.size() < 12) {
        return -1;
    }
    if (std::memcmp(bytes.data(), "RIFF", 4) == 0) {
        return wavLength(bytes);
    }
    return oggLength(bytes);
}

} // namespace eng
