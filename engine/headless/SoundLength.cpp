#include "SoundLength.h"

#include "FileSystem.h"

#include <SDL.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace eng {

namespace {

uint64_t readLittleEndian(const uint8_t* p, int bytes) {
    uint64_t value = 0;
    for (int i = bytes - 1; i >= 0; --i) {
        value = (value << 8) | p[i];
    }
    return value;
}

// Whether the file has a data chunk whose declared length its bytes hold: the decoder allocates
// that length before reading, so a few bytes claiming 4 GB would cost 4 GB.
bool dataChunkFits(const std::vector<uint8_t>& bytes) {
    size_t at = 12;
    while (bytes.size() - at >= 8) {
        const uint64_t length = readLittleEndian(bytes.data() + at + 4, 4);
        const uint64_t left = bytes.size() - at - 8;
        if (std::memcmp(bytes.data() + at, "data", 4) == 0) {
            return length <= left;
        }
        if (length + (length & 1) >= left) {
            return false;
        }
        at += 8 + size_t(length + (length & 1));
    }
    return false;
}

double wavLength(const std::vector<uint8_t>& bytes) {
    if (!dataChunkFits(bytes)) {
        return -1;
    }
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

// The length of an Ogg Vorbis file: page by page, each logical stream's sample rate from
// its identification header and its sample count from the granule position of its last
// page. A chained file (streams one after another) lasts as long as its links together.
double oggLength(const std::vector<uint8_t>& bytes) {
    static const uint8_t identification[7] = {1, 'v', 'o', 'r', 'b', 'i', 's'};
    const uint8_t* data = bytes.data();
    const size_t size = bytes.size();
    struct Link {
        uint32_t serial;
        uint64_t rate;
        uint64_t granule;
    };
    std::vector<Link> links;
    size_t at = 0;
    while (at + 27 <= size && std::memcmp(data + at, "OggS", 4) == 0) {
        const size_t segments = data[at + 26];
        if (at + 27 + segments > size) {
            break;
        }
        size_t bodySize = 0;
        for (size_t i = 0; i < segments; ++i) {
            bodySize += data[at + 27 + i];
        }
        const size_t body = at + 27 + segments;
        if (body + bodySize > size) {
            break; // a cut page: what came before counts
        }
        const uint32_t serial = uint32_t(readLittleEndian(data + at + 14, 4));
        if (bodySize >= 16 && std::memcmp(data + body, identification, 7) == 0) {
            const uint64_t rate = readLittleEndian(data + body + 12, 4);
            if (rate > 0) {
                links.push_back({serial, rate, 0});
            }
        } else if (!links.empty() && links.back().serial == serial) {
            const uint64_t granule = readLittleEndian(data + at + 6, 8);
            if (granule != ~uint64_t(0)) { // not a page where no packet ends
                links.back().granule = granule;
            }
        }
        at = body + bodySize;
    }
    if (links.empty()) {
        return -1;
    }
    double seconds = 0;
    for (const Link& link : links) {
        seconds += double(link.granule) / double(link.rate);
    }
    return seconds;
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
