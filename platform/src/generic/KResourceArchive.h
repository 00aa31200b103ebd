#pragma once

#include "KResourceCodes.h"
#include "KResourceFile.h"
#include "KResourceStat.h"

#include <memory>
#include <vector>

// A source of resources by name: an archive file, or the file system itself.
class KResourceArchive {
public:
    virtual ~KResourceArchive() = default;

    // Opens the archive at path; the option text is the archive kind's own.
    virtual KResourceResult openArchive(const char* path, long flags, const char* option) = 0;
    // Calls back with each name directly inside folder; false when the callback stopped it.
    virtual bool enumerateFolder(const char* folder, KResourceEnumerateCallback callback, void* data) = 0;
    // The file of that name, none when there is no such file.
    virtual std::unique_ptr<KResourceFile> openFile(const char* name) = 0;
    // Fills stat and returns true when the name is known.
    virtual bool statFile(const char* name, KResourceStat* stat) = 0;
    // The whole file; false (bytes empty) when it is not there or cannot be read.
    virtual bool loadFile(const char* name, std::vector<unsigned char>& bytes) = 0;
};
