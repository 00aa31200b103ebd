#pragma once

namespace eng {
class Texture;
}

// One piece of a picture cut across several textures: the piece's source
// rectangle in the picture and where it sits in its destination texture.
// The texture is not owned by the record.
struct KGraphicSpliceStruct {
    float srcX = 0;
    float srcY = 0;
    float srcWidth = 0;
    float srcHeight = 0;
    eng::Texture* texture = nullptr;
    float destX = 0;
    float destY = 0;
};
