#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// What the stored bytes of a picture say about themselves, read straight from the file
// rather than through a decoder, which would accept far more than the window relies on.
namespace trimorra::assets {

using Bytes = std::span<const std::uint8_t>;

struct JpegFacts {
    bool jfif = false;
    int densityUnits = -1;  // 1: dots per inch
    int densityX = 0;
    int densityY = 0;
    int frameMarker = 0;  // 0xC0 for baseline
    int width = 0;
    int height = 0;
    std::vector<int> sampling;  // one (h << 4 | v) per component
};

struct GifFacts {
    bool gif89a = false;
    int width = 0;
    int height = 0;
    int globalPaletteSize = 0;
    std::vector<std::uint32_t> palette;  // 0xRRGGBB
    int frames = 0;
    bool interlaced = false;              // of the first frame
    std::optional<int> transparentIndex;  // from the control extension before it
};

struct IcoFacts {
    int type = 0;
    int count = 0;
    int width = 0;  // from the directory entry
    int height = 0;
    int bitCount = 0;
    bool png = false;
    int dibWidth = 0;
    int dibHeight = 0;  // colour and mask together: twice the picture
    int dibBitCount = 0;
    int compression = -1;
    bool sizeFitsMask = false;  // the image holds palette, colour bitmap and AND mask
};

std::optional<JpegFacts> ReadJpeg(Bytes bytes);
std::optional<GifFacts> ReadGif(Bytes bytes);
std::optional<IcoFacts> ReadIco(Bytes bytes);

}  // namespace trimorra::assets
