// The renderer's text: DejaVu fonts by pixel size and a bounded cache of
// rendered strings. Each string is kept as an 8-bit coverage mask (what the
// software rasterizer blends) and, on a window, as a texture made from it.
// The cache holds at most a byte budget of masks and textures and evicts the
// least recently drawn strings; each font style is one face, sized as needed.
// A string whose size changes from frame to frame (a popup that grows, a
// pulsing label) is drawn scaled from the rendering of it nearest in size
// instead of being rendered again every frame; a size asked for in
// kRestFrames frames running is rendered for itself, so text at rest is drawn
// as rendered.
#pragma once
#include <cstdint>
#include <list>
#include <string>
#include <unordered_map>
#include <vector>

struct SDL_Texture;
struct _TTF_Font;

namespace Engine {

class TextCache {
public:
    struct Entry {
        std::string text;
        int size = 0;
        bool bold = false;
        int w = 0, h = 0;
        std::vector<uint8_t> mask;      // w * h coverage values, row after row
        SDL_Texture* texture = nullptr;  // made on first use by a window renderer
        // The last size this string was wanted at while drawn from this entry:
        // since which frame without a change, and the last frame it was.
        int askedSize = 0;
        int64_t askedSince = -2, askedFrame = -2;
        size_t Bytes() const { return mask.size() + (texture ? mask.size() * 4 : 0); }
    };

    // Drawing from another size: up to a quarter of it, and up to a quarter larger.
    static constexpr float kMinScale = 0.25f, kMaxScale = 1.25f;
    // Frames a size must hold (the slow end of an eased animation holds one
    // size for a frame or two) before it is rendered for itself.
    static constexpr int64_t kRestFrames = 4;

    static constexpr size_t kDefaultByteBudget = 3u << 20;

    // Throws std::runtime_error when the regular font cannot be opened.
    TextCache(std::string regularPath, std::string boldPath, size_t byteBudget = kDefaultByteBudget);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // The rendered string (null when the font cannot draw it); valid until the next Get.
    Entry* Get(const std::string& text, int size, bool bold);
    // The rendering to draw the string with at `size` in frame `frame`: one of
    // that size, or (while the size keeps changing) the nearest kept size, to
    // be drawn scaled by size / entry->size.
    Entry* GetForFrame(const std::string& text, int size, bool bold, int64_t frame);
    // Width and height of the string without rendering it.
    bool Measure(const std::string& text, int size, bool bold, int& w, int& h);
    // Counts a texture made for an entry against the budget.
    void TextureAdded(Entry& entry);

    size_t Bytes() const { return _bytes; }
    size_t Count() const { return _entries.size(); }

private:
    static constexpr size_t kMaxFontBytes = 64 * 1024 * 1024;
    struct FontSlot {
        int size = 0;
        _TTF_Font* font = nullptr;
        std::string bytes;  // the font file, which the open face reads from
    };
    _TTF_Font* Font(int size, bool bold);
    Entry* Find(const std::string& text, int size, bool bold);
    void Trim();
    static void Release(Entry& entry);

    std::string _regularPath, _boldPath;
    size_t _budget;
    size_t _bytes = 0;
    FontSlot _fonts[2];          // regular, bold
    std::list<Entry> _entries;   // most recent first
    std::unordered_multimap<uint64_t, std::list<Entry>::iterator> _index;
};

}  // namespace Engine
