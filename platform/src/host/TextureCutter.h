#pragma once

// Cuts a picture larger than one texture into pieces and packs the pieces
// into textures of kTextureSide x kTextureSide pixels. The packing is a
// guillotine tree per texture: the largest piece left goes into the largest
// free node, which splits into the piece, the rest of its row and the rest
// below. All state is class-wide; one cut at a time.
class TextureCutter {
public:
    static constexpr int kTextureSide = 512;
    static constexpr int kSrcNodeCount = 64;
    static constexpr int kDestNodeCount = 96;
    static constexpr int kDestTextureCount = 32;
    static constexpr int kSpliceCount = 32;

    // A rectangle of the picture (source) or of a texture (destination).
    struct TreeNode {
        int left = 0;
        int top = 0;
        int right = 0;
        int bottom = 0;
        int texture = -1;
        bool used = false;
        bool split = false;
    };
    struct DestTexture {
        bool inUse = false;
        int root = -1;
    };
    // One placed piece: its rectangle in the picture and its corner in its texture.
    struct FinishedSplice {
        int srcX = 0;
        int srcY = 0;
        int width = 0;
        int height = 0;
        int texture = 0;
        int destX = 0;
        int destY = 0;
    };

    // Clears every table and count.
    static void initTextureCutter();
    // Opens the next texture, its root node covering the whole texture;
    // false with "Out of Textures" or "Out of Nodes".
    static bool initFreeTexture();
    // The free, unsplit destination node at least as wide and as high as any
    // found before it (the earliest of equals), or -1.
    static int getLargestDestNode();
    // Records one placed piece; false with "Out of Splices." when the table is full.
    static bool addSplice(int srcX, int srcY, int width, int height, int texture, int destX, int destY);
    // Keeps the error text; always false.
    static bool failure(const char* text);
    // Cuts a width x height picture: afterwards gFinishedSplices cover it
    // exactly, each piece inside one of gDestTextureCount textures. False with
    // gErrorString set when the tables run out.
    static bool createSplices(int width, int height);

    static TreeNode gSrcTreeNodes[kSrcNodeCount];
    static int gFreeSrcNode;
    static TreeNode gDestTreeNodes[kDestNodeCount];
    static int gFreeDestNode;
    static DestTexture gDestTextures[kDestTextureCount];
    static int gDestTextureCount;
    static FinishedSplice gFinishedSplices[kSpliceCount];
    static int gFinishedSpliceCount;
    static int gTargetWidth;
    static int gTargetHeight;
    static const char* gErrorString;

private:
    static int getNodeArea(const TreeNode& node);
    // True when a should be placed before b: the larger area first.
    static bool compareNodes(const TreeNode& a, const TreeNode& b);
    // The room a piece takes in a texture: one pixel more on the right and
    // below, unless it spans the texture, so that linear filtering at its
    // edge never reaches a neighbouring piece.
    static void padSrcDimensions(int& width, int& height);
    // Cuts source node `node` into a width x height piece at its top left
    // (returned through `piece`) and the rest of its row and the rest below.
    static bool splitSrcNode(int node, int width, int height, int& piece);
    // Takes a width x height corner of destination node `node`.
    static bool splitDestNode(int node, int width, int height);
    // The unused, unsplit source node to place next, or -1.
    static int nextSrcNode();
    static bool addNode(TreeNode* nodes, int& freeNode, int capacity, const TreeNode& node, int* index);
};
