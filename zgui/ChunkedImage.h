#pragma once

#include <memory>
#include <string>
#include <vector>

namespace ZGUI {

class ImageMap;

// A large picture put together from pieces of several picture files: one image map per file, and
// per piece (chunk) a cell of its file and the point of the whole picture where the cell goes. The
// description file's layout is in content/README.md. Owns its maps.
class ChunkedImage {
public:
    // Empty: size 0, no maps, no chunks.
    ChunkedImage();
    ~ChunkedImage();
    ChunkedImage(const ChunkedImage&) = delete;
    ChunkedImage& operator=(const ChunkedImage&) = delete;

    // Reads the description folder + name and loads each of its files (from the same folder) at
    // once, always needed, without mipmaps. False, with a log line, when the description is missing
    // or has no size; a chunk missing one of its six numbers, or a file with an unsafe name, is
    // left out with a log line.
    bool loadXML(const std::string& folder, const std::string& name);
    // Loads the one picture folder + name as a single chunk at (0, 0), its size the picture's;
    // false when it could not be loaded.
    bool loadNonChunked(const std::string& folder, const std::string& name);

    int getWidth() const { return width; }
    int getHeight() const { return height; }
    int getNumChunks() const { return int(chunks.size()); }

    // Draws every chunk at (x + its point), with the alpha, leaving out chunks wholly off the
    // screen (the options' logical size).
    void blitAlphaRectFx(int x, int y, float alpha);
    // Draws the picture stretched over w x h at (x, y): every chunk scaled and placed in proportion.
    void blitAlphaRectSize(int x, int y, int w, int h, float alpha);

private:
    struct Chunk {
        ImageMap* map;
        int cell;
        int x, y; // where the cell's top left goes in the whole picture
    };

    void clear();
    // A new map of folder + name, loaded at once; none (logged) when the name is unsafe.
    ImageMap* addMap(const std::string& folder, const std::string& name);

    int width = 0, height = 0;
    std::vector<std::unique_ptr<ImageMap>> maps;
    std::vector<Chunk> chunks;
};

} // namespace ZGUI
