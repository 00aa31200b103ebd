#pragma once

#include "KPixelShader.h"

class KWindowHost;

// The pixel shader of this platform: loading fails, everything else does nothing.
class KPixelShaderHost : public KPixelShader {
public:
    bool loadPixelShader(const char*) override { return false; }
    void freePixelShader() override {}
    void setPixelShaderParam(long, float*) override {}

    void setPixelShader() {}
    void clearPixelShader() {}
    static void setup(KWindowHost*) {}
    static void cleanup() {}
};
