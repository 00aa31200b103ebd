#pragma once

#include <string>

// One page of a comic a level names: the chunked picture of the page and its caption file.
struct ComicFrame {
    std::string chunkedFileName;
    std::string textOverlayFileName;
};
