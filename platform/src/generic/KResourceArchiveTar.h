#pragma once

#include "KResourceArchive.h"
#include "KTarEntry.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

// A tar archive (plain, ustar prefixes, GNU long names and sparse members, pax paths) as a
// resource source. Names are compared without regard to case; entries keep the archive's order.
class KResourceArchiveTar : public KResourceArchive {
public:
    // Reads the archive's list of entries; K_RESOURCE_NOT_FOUND when the file is missing. The
    // flags and the option are not used. A header whose checksum is wrong (compressed data, another
    // format, damage) ends the list with a log line; the entries before it stay.
    KResourceResult openArchive(const char* path, long flags, const char* option) override;
    bool enumerateFolder(const char* folder, KResourceEnumerateCallback callback, void* data) override;
    // Files only, not folders.
    std::unique_ptr<KResourceFile> openFile(const char* name) override;
    bool statFile(const char* name, KResourceStat* stat) override;
    bool loadFile(const char* name, std::vector<unsigned char>& bytes) override;

    const std::vector<KTarEntry>& getEntries() const { return entries_; }

private:
    const KTarEntry* find(const char* name, bool filesOnly) const;

    std::shared_ptr<std::FILE> file_; // shared with the open entries
    int64_t fileSize_ = 0;
    std::vector<KTarEntry> entries_;
};
