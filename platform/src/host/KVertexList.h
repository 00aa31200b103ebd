#pragma once

class KGraphic;

// A triangle strip with a position, colour and texture coordinates per
// vertex, drawn through a picture by KGraphic::blitTriStripMat. Made by
// KCore::createKVertexList; whoever made it deletes it.
class KVertexList {
public:
    virtual ~KVertexList() = default;

    // The number of vertices of the strip (triangles: vertices - 2).
    virtual void setNumVertices(int count) = 0;
    // Vertex `index` at (x, y) in the strip's own space (y down); bad indices are ignored.
    virtual void setVertexPos(int index, float x, float y) = 0;
    // Vertex colour, components 0..1 (stored premultiplied).
    virtual void setColour(int index, float r, float g, float b, float a) = 0;
    // Vertex texture coordinates at picture pixel (u, v) of `picture` (read now, not kept).
    virtual void setSource(int index, KGraphic* picture, float u, float v) = 0;
    virtual int getNumVertices() = 0;
};
