/*
 * Assembles the whole WAV in memory, a 44-byte header and then the samples, and writes it in one
 * go. Numbers are stored low byte first whatever the host's byte order.
 */
#include "TestSounds.h"

#include <cstdio>

namespace goo_test {

bool writeWav(const std::string& path, int rate, const std::vector<int16_t>& samples) {
    auto le = [](std::vector<uint8_t>& out, uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) {
            out.push_back(uint8_t(value >> (8 * i)));
        }
    };
    const uint32_t dataBytes = uint32_t(samples.size()) * 2;
    std::vector<uint8_t> wav = {'R', 'I', 'F', 'F'};
    // The RIFF size leaves out its own first 8 bytes: two samples make 4 data bytes, so 40 here
    // and 48 in the file.
    le(wav, 36 + dataBytes, 4);
    wav.insert(wav.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    le(wav, 16, 4);
    le(wav, 1, 2); // PCM
    le(wav, 1, 2); // mono
    le(wav, uint32_t(rate), 4);
    le(wav, uint32_t(rate) * 2, 4);
    le(wav, 2, 2);
    le(wav, 16, 2);
    wav.insert(wav.end(), {'d', 'a', 't', 'a'});
    le(wav, dataBytes, 4);
    for (int16_t sample : samples) {
        le(wav, uint16_t(sample), 2);
    }
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        return false;
    }
    const bool written = std::fwrite(wav.data(), 1, wav.size(), file) == wav.size();
    // fclose runs first so that the file is closed even after a short write, and a failure while
    // flushing counts too.
    return std::fclose(file) == 0 && written;
}

} // namespace goo_test
