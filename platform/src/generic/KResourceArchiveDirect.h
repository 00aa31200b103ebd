#pragma once

#include "KResourceArchive.h"

// The file system as a resource source; names are paths.
class KResourceArchiveDirect : public KResourceArchive {
public:
    // There is nothing to open: K_RESOURCE_NOT_OPEN.
    KResourceResult openArchive(const char* path, long flags, const char* option) override;
    // The file system is not enumerated: true at once.
    bool enumerateFolder(const char* folder, KResourceEnumerateCallback callback, void* data) override;
    // Regular files only.
    std::unique_ptr<KResourceFile> openFile(const char* name) override;
    bool statFile(const char* name, KResourceStat* stat) override;
    bool loadFile(const char* name, std::vector<unsigned char>& bytes) override;
};
