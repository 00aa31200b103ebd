#pragma once

#include "KResourceFile.h"

#include <cstdio>
#include <memory>

// A resource read straight from the file system.
class KResourceFileDirect : public KResourceFile {
public:
    // Takes the open file; closed by the destructor.
    explicit KResourceFileDirect(std::FILE* file) : file_(file) {}

    KResourceResult seek(KResourceSeek origin, int offset) override;
    KResourceResult tell(int& position) override;
    KResourceResult read(void* buffer, unsigned long length) override;

private:
    struct Closer {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    std::unique_ptr<std::FILE, Closer> file_;
};
