#pragma once

#include "Texture.h"

#include <map>
#include <string>

namespace eng {

// Textures loaded from picture files, shared by path.
class PictureStore {
public:
    PictureStore() = default;
    ~PictureStore();
    PictureStore(const PictureStore&) = delete;
    PictureStore& operator=(const PictureStore&) = delete;

    // The texture of the picture at `path`, decoded and premultiplied on first
    // use; later calls with the same path return the same texture. The cache
    // holds its own reference; a caller that keeps the texture retains it.
    // None (and a log line) when the file cannot be decoded.
    Texture* load(const std::string& path);

    // The cached texture of `path`, or none; never loads.
    Texture* find(const std::string& path) const;

    // Drops the cache's reference to the texture of `path`.
    void release(const std::string& path);

    // Drops every texture that only the cache still references.
    void releaseUnused();

    size_t size() const { return textures_.size(); }

private:
    std::map<std::string, Texture*> textures_;
};

} // namespace eng
