#pragma once

#include "KResourceCodes.h"

// An open resource, read from the start to the end.
class KResourceFile {
public:
    virtual ~KResourceFile() = default;

    // Moves the read position; K_RESOURCE_OK or K_RESOURCE_IO_FAILED.
    virtual KResourceResult seek(KResourceSeek origin, int offset) = 0;
    // The read position; K_RESOURCE_OK or K_RESOURCE_IO_FAILED.
    virtual KResourceResult tell(int& position) = 0;
    // Reads length bytes; K_RESOURCE_IO_FAILED unless all of them were read.
    virtual KResourceResult read(void* buffer, unsigned long length) = 0;
};
