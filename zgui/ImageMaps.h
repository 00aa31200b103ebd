#pragma once

#include <map>
#include <memory>
#include <string>

namespace ZGUI {

class CellPair;
class ImageMap;
class XmlElement;

// The picture registry: every image map of imagemaps.xml (graphics folder) by name, and the named
// cells. Owns both; the pointers it hands out stay valid until the registry is deleted. Screens
// clear every need (setAllNeeded(0)), state their own needs, then call loadUnloadNeeded.
class ImageMaps {
public:
    // The registry, made on first use: imagemaps.xml is read and the always-needed maps loaded.
    static ImageMaps* instance();
    static bool instanceExists() { return pinstance_ != nullptr; }
    // Deletes every map and every pair.
    static void deleteInstance();

    // The map or named cell of that name, the registry made if needed; null for an unknown name.
    static ImageMap* get(const std::string& name);
    static CellPair* getPair(const std::string& name);
    ImageMap* operator[](const std::string& name) const;

    // Registers a named cell of a map (not owned by the pair), replacing (and freeing) any pair of
    // that name.
    void addPair(const std::string& name, ImageMap* imageMap, int cell);
    // setNeeded(n) on every map.
    void setAllNeeded(int n);
    // Frees the pictures of every map not needed, then loads every needed one (maps in name order).
    void loadUnloadNeeded();
    // Every map shows the art set the options ask for.
    void setCorrectOldOrNewVersions();

private:
    ImageMaps();
    ~ImageMaps();
    ImageMaps(const ImageMaps&) = delete;
    ImageMaps& operator=(const ImageMaps&) = delete;

    void readXML(const std::string& path);
    void readImageMap(XmlElement& element);
    // Stores a map under its name; a map already there is freed with the pairs of its cells.
    void addImageMap(const std::string& name, std::unique_ptr<ImageMap> imageMap);

    static ImageMaps* pinstance_;

    std::map<std::string, std::unique_ptr<ImageMap>> imageMaps_;
    std::map<std::string, std::unique_ptr<CellPair>> cellPairs_;
};

} // namespace ZGUI
