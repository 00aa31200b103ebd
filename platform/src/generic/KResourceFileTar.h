#pragma once

#include "KResourceFile.h"

#include <cstdint>
#include <cstdio>
#include <memory>

// One entry of a tar archive, read through the archive's file.
class KResourceFileTar : public KResourceFile {
public:
    // Shares the archive's file, which stays open while this object lives.
    KResourceFileTar(std::shared_ptr<std::FILE> archive, int64_t dataOffset, int64_t size);

    // Sets the position without bounds checks (from the end: size + offset).
    KResourceResult seek(KResourceSeek origin, int offset) override;
    KResourceResult tell(int& position) override;
    // Reads from the entry only: bytes before its start (a negative position) read as zeros,
    // bytes past its end are not read and make the result K_RESOURCE_IO_FAILED. The position
    // advances by length in every case.
    KResourceResult read(void* buffer, unsigned long length) override;

private:
    std::shared_ptr<std::FILE> archive_;
    int64_t dataOffset_;
    int64_t size_;
    int64_t position_ = 0;
};
