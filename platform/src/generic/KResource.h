#pragma once

#include "KResourceArchive.h"
#include "KResourceCodes.h"
#include "KResourceFile.h"
#include "KResourceStat.h"

#include <memory>
#include <string>
#include <vector>

// Game files by name: looked up first in the tar archives added, in the order added, then in the
// file system. For the archives a leading game folder (KMiscTools::getGameFolder, any case) and one
// separator after it are cut off and "\\" becomes "/"; for the file system the whole name has its
// "\\" turned into "/". Engine thread only.
class KResource {
public:
    // Makes the file-system source; until then only archives are searched.
    static void initialize();
    // Forgets every archive and the file-system source (files still open stay readable).
    static void cleanup();
    // Adds a tar archive; K_RESOURCE_ARCHIVE_FAILED when it cannot be opened, with a line on the
    // layer's silent log unless flags bit 0 is set. The option is not used by the tar reader.
    static KResourceResult addArchive(const char* path, long flags, const char* option);

    // With logging on, every open and whole-file load writes where the file was found (or that
    // it was not) to the layer's silent log. Off at first.
    static void logOpens(bool on) { logOpens_ = on; }

    // The whole file; false (bytes empty) when it is nowhere.
    static bool loadResource(const char* name, std::vector<unsigned char>& bytes);
    // Fills stat from the first source that knows the name; false when none does.
    static bool stat(const char* name, KResourceStat* stat);
    // Enumerates folder in each archive in turn, until one enumeration is stopped by the callback
    // (false then). The file system is not enumerated.
    static bool enumerateFolderInArchives(const char* folder, KResourceEnumerateCallback callback,
                                          void* data);

    // The name as the archives know it, and as the file system knows it (empty when too long).
    static std::string archiveName(const char* name);
    static std::string fileSystemName(const char* name);

    // Opens a file for reading, closing the one open before: K_RESOURCE_BAD_MODE for a mode other
    // than K_RESOURCE_READ, K_RESOURCE_NOT_FOUND when the file is nowhere.
    KResourceResult open(const char* name, KResourceMode mode);
    // Forward to the open file; K_RESOURCE_NOT_OPEN when none is open.
    KResourceResult seek(KResourceSeek origin, int offset);
    KResourceResult tell(int& position);
    KResourceResult read(void* buffer, unsigned long length);
    void close();

private:
    static std::vector<std::unique_ptr<KResourceArchive>>& archives();
    static std::unique_ptr<KResourceArchive>& direct();
    // Where a file was found: 1 an archive, 0 the file system, -1 nowhere.
    static void logOpen(const std::string& name, int where);

    static bool logOpens_;

    std::unique_ptr<KResourceFile> file_;
};
