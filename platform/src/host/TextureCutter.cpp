/*
 * Cuts a picture of a given size into rectangles and packs them into square textures, leaving a
 * list of splices that say which source rectangle goes where. createSplices drives it: it takes
 * the largest waiting source piece, finds or opens a free texture area, cuts both to size and
 * records the splice. All state lies in static tables of fixed size, cleared at the start of each
 * run, so results last until the next run and two runs must not overlap. A full table ends the run
 * with false and a text in gErrorString.
 */
#include "TextureCutter.h"

#include <algorithm>
#include <iterator>

TextureCutter::TreeNode TextureCutter::gSrcTreeNodes[kSrcNodeCount];
int TextureCutter::gFreeSrcNode = 0;
TextureCutter::TreeNode TextureCutter::gDestTreeNodes[kDestNodeCount];
int TextureCutter::gFreeDestNode = 0;
TextureCutter::DestTexture TextureCutter::gDestTextures[kDestTextureCount];
int TextureCutter::gDestTextureCount = 0;
TextureCutter::FinishedSplice TextureCutter::gFinishedSplices[kSpliceCount];
int TextureCutter::gFinishedSpliceCount = 0;
int TextureCutter::gTargetWidth = 0;
int TextureCutter::gTargetHeight = 0;
const char* TextureCutter::gErrorString = "";

namespace {

int widthOf(const TextureCutter::TreeNode& node) {
    return node.right - node.left;
}

int heightOf(const TextureCutter::TreeNode& node) {
    return node.bottom - node.top;
}

} // namespace

void TextureCutter::initTextureCutter() {
    std::fill(std::begin(gSrcTreeNodes), std::end(gSrcTreeNodes), TreeNode());
    std::fill(std::begin(gDestTreeNodes), std::end(gDestTreeNodes), TreeNode());
    std::fill(std::begin(gDestTextures), std::end(gDestTextures), DestTexture());
    std::fill(std::begin(gFinishedSplices), std::end(gFinishedSplices), FinishedSplice());
    gFreeSrcNode = gFreeDestNode = gDestTextureCount = gFinishedSpliceCount = 0;
    gTargetWidth = gTargetHeight = 0;
    gErrorString = "";
}

bool TextureCutter::failure(const char* text) {
    // Only the pointer is kept, so the text must outlive the call, as string literals do.
    gErrorString = text;
    return false;
}

// Nodes are only appended during a run, so an index stays valid until the next initTextureCutter;
// a node that was cut up is marked split and stays in place. index may be null.
bool TextureCutter::addNode(TreeNode* nodes, int& freeNode, int capacity, const TreeNode& node, int* index) {
    if (freeNode >= capacity) {
        return failure("Out of Nodes");
    }
    if (index) {
        *index = freeNode;
    }
    nodes[freeNode++] = node;
    return true;
}

bool TextureCutter::initFreeTexture() {
    if (gDestTextureCount >= kDestTextureCount) {
        return failure("Out of Textures");
    }
    int root = -1;
    // The root takes the current count as its texture number, which is the slot filled below; the
    // count rises only once the root is stored.
    TreeNode whole{0, 0, kTextureSide, kTextureSide, gDestTextureCount, false, false};
    if (!addNode(gDestTreeNodes, gFreeDestNode, kDestNodeCount, whole, &root)) {
        return false;
    }
    gDestTextures[gDestTextureCount++] = DestTexture{true, root};
    return true;
}

int TextureCutter::getLargestDestNode() {
    int best = -1;
    for (int i = 0; i < gFreeDestNode; ++i) {
        const TreeNode& node = gDestTreeNodes[i];
        if (node.used || node.split) {
            continue;
        }
        // A node must be at least as wide and as high as the best so far, not just larger in area:
        // after a 100 x 10 node, a 50 x 50 one is passed over.
        bool larger = best < 0 || (widthOf(node) >= widthOf(gDestTreeNodes[best]) &&
                                   heightOf(node) >= heightOf(gDestTreeNodes[best]) &&
                                   getNodeArea(node) > getNodeArea(gDestTreeNodes[best]));
        if (larger) {
            best = i;
        }
    }
    return best;
}

bool TextureCutter::addSplice(int srcX, int srcY, int width, int height, int texture, int destX, int destY) {
    if (gFinishedSpliceCount >= kSpliceCount) {
        return failure("Out of Splices.");
    }
    gFinishedSplices[gFinishedSpliceCount++] =
        FinishedSplice{srcX, srcY, width, height, texture, destX, destY};
    return true;
}

int TextureCutter::getNodeArea(const TreeNode& node) {
    return widthOf(node) * heightOf(node);
}

bool TextureCutter::compareNodes(const TreeNode& a, const TreeNode& b) {
    // The strict comparison makes nextSrcNode keep the lower index when areas are equal.
    return getNodeArea(a) > getNodeArea(b);
}

// Adds one spare column and row, except at the full side: if kTextureSide is 256, 100 becomes 101
// and 256 stays 256.
void TextureCutter::padSrcDimensions(int& width, int& height) {
    width = std::min(width + 1, kTextureSide);
    height = std::min(height + 1, kTextureSide);
}

// Cuts the top left corner out of a node and stores the rest as a strip to the right, as high as
// the cut, and one below over the full width. A 300 x 100 node cut at 256 x 100 leaves 44 x 100 on
// the right and nothing below.
bool TextureCutter::splitSrcNode(int node, int width, int height, int& piece) {
    if (node < 0 || node >= gFreeSrcNode) {
        return failure("NULL Node Pointer");
    }
    TreeNode whole = gSrcTreeNodes[node];
    TreeNode cut = whole;
    cut.right = whole.left + width;
    cut.bottom = whole.top + height;
    if (!addNode(gSrcTreeNodes, gFreeSrcNode, kSrcNodeCount, cut, &piece)) {
        return false;
    }
    // An empty strip is not stored, since nextSrcNode would hand it out as a piece.
    if (cut.right < whole.right &&
        !addNode(gSrcTreeNodes, gFreeSrcNode, kSrcNodeCount,
                 TreeNode{cut.right, whole.top, whole.right, cut.bottom, -1, false, false}, nullptr)) {
        return false;
    }
    if (cut.bottom < whole.bottom &&
        !addNode(gSrcTreeNodes, gFreeSrcNode, kSrcNodeCount,
                 TreeNode{whole.left, cut.bottom, whole.right, whole.bottom, -1, false, false}, nullptr)) {
        return false;
    }
    gSrcTreeNodes[node].split = true;
    return true;
}

// The same cut for a texture area, with the corner stored as used and the strips left free in the
// same texture. Taking 101 x 51 from 256 x 256 leaves 155 x 51 and 256 x 205.
bool TextureCutter::splitDestNode(int node, int width, int height) {
    if (node < 0 || node >= gFreeDestNode) {
        return failure("NULL Node Pointer");
    }
    TreeNode whole = gDestTreeNodes[node];
    TreeNode used{whole.left, whole.top, whole.left + width, whole.top + height, whole.texture, true, false};
    if (!addNode(gDestTreeNodes, gFreeDestNode, kDestNodeCount, used, nullptr)) {
        return false;
    }
    if (used.right < whole.right &&
        !addNode(gDestTreeNodes, gFreeDestNode, kDestNodeCount,
                 TreeNode{used.right, whole.top, whole.right, used.bottom, whole.texture, false, false},
                 nullptr)) {
        return false;
    }
    if (used.bottom < whole.bottom &&
        !addNode(gDestTreeNodes, gFreeDestNode, kDestNodeCount,
                 TreeNode{whole.left, used.bottom, whole.right, whole.bottom, whole.texture, false, false},
                 nullptr)) {
        return false;
    }
    gDestTreeNodes[node].split = true;
    return true;
}

int TextureCutter::nextSrcNode() {
    int next = -1;
    for (int i = 0; i < gFreeSrcNode; ++i) {
        const TreeNode& node = gSrcTreeNodes[i];
        if (!node.used && !node.split && (next < 0 || compareNodes(node, gSrcTreeNodes[next]))) {
            next = i;
        }
    }
    return next;
}

bool TextureCutter::createSplices(int width, int height) {
    // Clearing comes before the size check, so an empty picture succeeds with no splices left from
    // an earlier run.
    initTextureCutter();
    if (width <= 0 || height <= 0) {
        return true; // nothing to cut
    }
    gTargetWidth = width;
    gTargetHeight = height;
    if (!addNode(gSrcTreeNodes, gFreeSrcNode, kSrcNodeCount, TreeNode{0, 0, width, height, -1, false, false},
                 nullptr)) {
        return false;
    }
    for (int src = nextSrcNode(); src >= 0; src = nextSrcNode()) {
        int roomW = widthOf(gSrcTreeNodes[src]), roomH = heightOf(gSrcTreeNodes[src]);
        padSrcDimensions(roomW, roomH);
        int dest = getLargestDestNode();
        bool fits =
            dest >= 0 && roomW <= widthOf(gDestTreeNodes[dest]) && roomH <= heightOf(gDestTreeNodes[dest]);
        if (!fits) {
            // A piece too large for the room left starts a texture of its own.
            if (!initFreeTexture()) {
                return false;
            }
            dest = gDestTextures[gDestTextureCount - 1].root;
        }
        const TreeNode destNode = gDestTreeNodes[dest];
        // The padded room is capped at the texture side, so a piece longer than that can pass the
        // test above and still has to be cut here.
        int pieceW = std::min(widthOf(gSrcTreeNodes[src]), widthOf(destNode));
        int pieceH = std::min(heightOf(gSrcTreeNodes[src]), heightOf(destNode));
        if (pieceW < widthOf(gSrcTreeNodes[src]) || pieceH < heightOf(gSrcTreeNodes[src])) {
            // The parent's index goes in by value, so src can receive the cut corner's index while
            // the parent is still the one marked split.
            if (!splitSrcNode(src, pieceW, pieceH, src)) {
                return false;
            }
        }
        // The room is worked out again because the piece may have shrunk. The texture gives up the
        // padded size, while the splice records the bare piece.
        roomW = pieceW, roomH = pieceH;
        padSrcDimensions(roomW, roomH);
        roomW = std::min(roomW, widthOf(destNode));
        roomH = std::min(roomH, heightOf(destNode));
        const TreeNode& piece = gSrcTreeNodes[src];
        if (!splitDestNode(dest, roomW, roomH) || !addSplice(piece.left, piece.top, pieceW, pieceH,
                                                             destNode.texture, destNode.left, destNode.top)) {
            return false;
        }
        // Takes the piece out of nextSrcNode's choice; without this the loop would pick it again.
        gSrcTreeNodes[src].used = true;
    }
    return true;
}
