// fuzz-sources: platform/src/generic/KResourceArchiveTar.cpp platform/src/generic/KResourceFileTar.cpp
// fuzz-sources: engine/core/Log.cpp
// fuzz-corpus: tar
// Feeds arbitrary bytes to the tar archive reader as an archive file, then reads every entry it
// lists in several ways, including from before its start and past its end.
#include "KResourceArchiveTar.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// One in-memory file for the whole run, rewritten for each input; the reader opens it by path.
struct Scratch {
    Scratch() : fd(memfd_create("tarfuzz", 0)), path("/proc/self/fd/" + std::to_string(fd)) {
        if (fd < 0) {
            std::abort();
        }
    }
    bool write(const uint8_t* data, size_t size) const {
        return ftruncate(fd, 0) == 0 && pwrite(fd, data, size, 0) == ssize_t(size);
    }
    int fd;
    std::string path;
};

bool countName(const char* name, bool, void* data) {
    *static_cast<size_t*>(data) += std::string(name).size();
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const Scratch scratch;
    if (!scratch.write(data, size)) {
        return 0;
    }
    KResourceArchiveTar archive;
    if (archive.openArchive(scratch.path.c_str(), 0, nullptr) != K_RESOURCE_OK) {
        return 0;
    }
    size_t names = 0;
    archive.enumerateFolder("", countName, &names);
    char buffer[600];
    for (const KTarEntry& entry : archive.getEntries()) {
        KResourceStat stat;
        archive.statFile(entry.name.c_str(), &stat);
        std::vector<unsigned char> bytes;
        archive.loadFile(entry.name.c_str(), bytes);
        std::unique_ptr<KResourceFile> file = archive.openFile(entry.name.c_str());
        if (!file) {
            continue;
        }
        const int offsets[] = {0, -7, 511, int(entry.size & 0x7fffffff), -1000};
        for (int offset : offsets) {
            file->seek(K_RESOURCE_SEEK_SET, offset);
            file->read(buffer, sizeof buffer);
            file->seek(K_RESOURCE_SEEK_END, -offset);
            file->read(buffer, 13);
        }
    }
    return 0;
}
