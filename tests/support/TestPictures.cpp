/*
 * Writes test pictures by two routes: RGB and grey go through an SDL surface of the matching pixel
 * format and SDL_image, while RGBA goes to the engine's own PNG writer. The shared helper rejects
 * a wrong size before it makes a surface.
 */
#include "TestPictures.h"

#include "Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace goo_test {

namespace {

bool saveRows(const std::string& path, int width, int height, Uint32 format, int bytesPerPixel,
              const std::vector<uint8_t>& pixels, bool greyPalette) {
    if (width <= 0 || height <= 0 ||
        pixels.size() != size_t(width) * size_t(height) * size_t(bytesPerPixel)) {
        return false;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, bytesPerPixel * 8, format);
    if (!surface) {
        return false;
    }
    // An INDEX8 surface stores palette indices, so entry i is set to grey level i and each pixel
    // byte then stands for its own brightness.
    if (greyPalette) {
        SDL_Color colours[256];
        for (int i = 0; i < 256; ++i) {
            colours[i] = SDL_Color{Uint8(i), Uint8(i), Uint8(i), 255};
        }
        SDL_SetPaletteColors(surface->format->palette, colours, 0, 256);
    }
    SDL_LockSurface(surface);
    size_t rowBytes = size_t(width) * size_t(bytesPerPixel);
    for (int y = 0; y < height; ++y) {
        // Rows are copied one by one because SDL may pad them: a 3-pixel RGB row has 9 bytes, but
        // the pitch can be larger.
        std::memcpy(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch,
                    &pixels[size_t(y) * rowBytes], rowBytes);
    }
    SDL_UnlockSurface(surface);
    bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    return saved;
}

} // namespace

bool writeRgbPng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgb) {
    return saveRows(path, width, height, SDL_PIXELFORMAT_RGB24, 3, rgb, false);
}

bool writeGreyPng(const std::string& path, int width, int height, const std::vector<uint8_t>& grey) {
    return saveRows(path, width, height, SDL_PIXELFORMAT_INDEX8, 1, grey, true);
}

bool writeRgbaPng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba) {
    return eng::writePng(path, width, height, rgba);
}

} // namespace goo_test
