/*
 * Walks the stored bytes of JPEG, GIF and ICO files and copies header fields into plain structs,
 * decoding no pixels. Each reader first checks for a signature or a least size, then follows the
 * lengths and offsets the file states. A GIF or ICO whose structure does not hold together gives
 * nullopt, while a JPEG walk that stops early returns what it has gathered, with defaults for the
 * rest.
 */
#include "file_headers.h"

#include <cstddef>

namespace trimorra::assets {

namespace {

// Low byte first, as GIF and ICO store numbers: 20 01 gives 0x0120 = 288.
int U16le(Bytes b, std::size_t at) {
    return b[at] | b[at + 1] << 8;
}
// High byte first, as JPEG stores them: 02 10 gives 0x0210 = 528.
int U16be(Bytes b, std::size_t at) {
    return b[at] << 8 | b[at + 1];
}
// The high half is widened before the shift, so FF FF FF FF reads as 4294967295 and not as a
// negative int.
std::int64_t U32le(Bytes b, std::size_t at) {
    return static_cast<std::int64_t>(U16le(b, at)) | static_cast<std::int64_t>(U16le(b, at + 2))
                                                         << 16;
}
std::size_t Size(int value) {
    return static_cast<std::size_t>(value);
}

bool IsStartOfFrame(int marker) {
    // C4 (Huffman tables), C8 and CC (arithmetic coding tables) are not frames.
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Here at is the first byte after the segment's length. An APP0 with another identifier leaves
// facts as they were.
void ReadApp0(Bytes b, std::size_t at, JpegFacts& facts) {
    const std::uint8_t jfif[] = {'J', 'F', 'I', 'F', 0};
    for (std::size_t i = 0; i < sizeof jfif; ++i) {
        if (b[at + i] != jfif[i]) {
            return;
        }
    }
    facts.jfif = true;
    facts.densityUnits = b[at + 7];
    facts.densityX = U16be(b, at + 8);
    facts.densityY = U16be(b, at + 10);
}

void ReadFrame(Bytes b, std::size_t at, JpegFacts& facts) {
    facts.height = U16be(b, at + 1);
    facts.width = U16be(b, at + 3);
    const std::size_t components = b[at + 5];
    for (std::size_t c = 0; c < components && at + 8 + 3 * c < b.size(); ++c) {
        // A component takes three bytes (id, sampling, table) from at + 6 on, so the sampling
        // bytes lie at offsets 7, 10, 13.
        facts.sampling.push_back(b[at + 7 + 3 * c]);
    }
}

// Skips a run of GIF data sub-blocks; returns the position after the terminator.
std::optional<std::size_t> SkipSubBlocks(Bytes b, std::size_t at) {
    while (at < b.size() && b[at] != 0) {
        // The length byte does not count itself: on 02 AA BB 00 the step is 3, onto the
        // terminator.
        at += b[at] + std::size_t{1};
    }
    if (at >= b.size()) {
        return std::nullopt;
    }
    return at + 1;
}

}  // namespace

std::optional<JpegFacts> ReadJpeg(Bytes b) {
    if (b.size() < 4 || b[0] != 0xFF || b[1] != 0xD8) {
        return std::nullopt;
    }
    JpegFacts facts;
    std::size_t at = 2;
    while (at + 4 <= b.size() && b[at] == 0xFF) {
        const int marker = b[at + 1];
        const std::size_t length = Size(U16be(b, at + 2));
        if (marker == 0xDA || at + 2 + length > b.size()) {
            break;  // the scan begins: every header is behind us
        }
        if (marker == 0xE0) {
            ReadApp0(b, at + 4, facts);
        } else if (IsStartOfFrame(marker)) {
            facts.frameMarker = marker;
            ReadFrame(b, at + 4, facts);
        }
        // The length counts its own two bytes but not the marker's: a segment at 2 with length 16
        // puts the next marker at 20.
        at += 2 + length;
    }
    return facts;
}

std::optional<GifFacts> ReadGif(Bytes b) {
    if (b.size() < 13 || b[0] != 'G' || b[1] != 'I' || b[2] != 'F') {
        return std::nullopt;
    }
    GifFacts facts;
    facts.gif89a = b[3] == '8' && b[4] == '9' && b[5] == 'a';
    facts.width = U16le(b, 6);
    facts.height = U16le(b, 8);
    std::size_t at = 13;
    if ((b[10] & 0x80) != 0) {
        // The low three bits n stand for 2 << n entries, so 7 gives 256; palette ends up shorter
        // than this if the file stops first.
        facts.globalPaletteSize = 2 << (b[10] & 7);
        for (int i = 0; i < facts.globalPaletteSize && at + 3 <= b.size(); ++i, at += 3) {
            facts.palette.push_back(
                static_cast<std::uint32_t>(b[at] << 16 | b[at + 1] << 8 | b[at + 2]));
        }
    }
    // A control extension precedes its image, so its index waits here until the descriptor is
    // reached.
    std::optional<int> pendingTransparency;
    while (at < b.size() && b[at] != 0x3B) {
        if (b[at] == 0x21 && at + 6 < b.size()) {  // extension
            if (b[at + 1] == 0xF9 && (b[at + 3] & 1) != 0) {
                pendingTransparency = b[at + 6];
            }
            const auto next = SkipSubBlocks(b, at + 2);
            if (!next) {
                return std::nullopt;
            }
            at = *next;
        } else if (b[at] == 0x2C && at + 10 < b.size()) {  // image descriptor
            const int flags = b[at + 9];
            if (++facts.frames == 1) {
                facts.interlaced = (flags & 0x40) != 0;
                facts.transparentIndex = pendingTransparency;
            }
            at += 10;
            if ((flags & 0x80) != 0) {
                at += 3 * (Size(2) << (flags & 7));
            }
            const auto next = SkipSubBlocks(b, at + 1);  // after the LZW code size
            if (!next) {
                return std::nullopt;
            }
            at = *next;
        } else {
            return std::nullopt;
        }
    }
    return facts;
}

std::optional<IcoFacts> ReadIco(Bytes b) {
    if (b.size() < 22 + 40) {
        return std::nullopt;
    }
    IcoFacts facts;
    facts.type = U16le(b, 2);
    facts.count = U16le(b, 4);
    // One byte cannot hold 256, so the format writes it as 0.
    facts.width = b[6] == 0 ? 256 : b[6];
    facts.height = b[7] == 0 ? 256 : b[7];
    facts.bitCount = U16le(b, 12);
    const auto length = static_cast<std::size_t>(U32le(b, 14));
    const auto offset = static_cast<std::size_t>(U32le(b, 18));
    if (offset + length > b.size() || length < 40) {
        return std::nullopt;
    }
    const Bytes image = b.subspan(offset, length);
    facts.png = image[0] == 0x89 && image[1] == 'P' && image[2] == 'N' && image[3] == 'G';
    // The dib fields keep their defaults on this way out: compression stays -1 and sizeFitsMask
    // false.
    if (facts.png || U32le(image, 0) != 40) {
        return facts;
    }
    facts.dibWidth = static_cast<int>(U32le(image, 4));
    facts.dibHeight = static_cast<int>(U32le(image, 8));
    facts.dibBitCount = U16le(image, 14);
    facts.compression = static_cast<int>(U32le(image, 16));
    const std::size_t w = Size(facts.width);
    const std::size_t h = Size(facts.height);
    // Rows are padded to four bytes. For 32x32 at 8 bits a colour row takes 32 bytes and a mask
    // row 4, so the length must be 40 + 1024 + 1024 + 128 = 2216.
    const std::size_t colourRow = (w * Size(facts.dibBitCount) + 31) / 32 * 4;
    const std::size_t maskRow = (w + 31) / 32 * 4;
    const std::size_t palette = facts.dibBitCount <= 8 ? (Size(1) << facts.dibBitCount) * 4 : 0;
    facts.sizeFitsMask = length == 40 + palette + h * colourRow + h * maskRow;
    return facts;
}

}  // namespace trimorra::assets
