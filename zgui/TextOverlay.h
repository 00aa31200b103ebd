#pragma once

#include <string>
#include <vector>

namespace ZGUI {

// The caption blocks of a comic page, read from an XML file in the graphics folder (layout in
// content/README.md). The pictures carry their captions, so drawing them does nothing.
class TextOverlay {
public:
    struct Block {
        int x = 0, y = 0, width = 0;
        std::string text;
    };

    // Reads the blocks of the file; a missing file or an unsafe name (logged) gives none.
    explicit TextOverlay(const std::string& fileName);

    int getNumBlocks() const { return int(blocks.size()); }
    const Block& getBlock(int i) const { return blocks.at(size_t(i)); }
    // Draws the blocks at that origin: nothing.
    void draw(int x, int y, double alpha);

private:
    std::vector<Block> blocks;
};

} // namespace ZGUI
