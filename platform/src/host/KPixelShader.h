#pragma once

#include "KObjectListable.h"

// A pixel shader program for the window's drawing. Not available on this
// platform: loading fails and the rest does nothing.
class KPixelShader : public KObjectListable {
public:
    ~KPixelShader() override = default;

    virtual bool loadPixelShader(const char* path) = 0;
    virtual void freePixelShader() = 0;
    virtual void setPixelShaderParam(long index, float* values) = 0;
};
