/*
 * Renders strings with SDL_ttf into coverage masks and keeps them in a list ordered by last use,
 * with a hash index pointing into it. Get and GetForFrame look there first; a miss renders the
 * string, puts it at the front and lets Trim drop entries from the back until the byte budget is
 * met. The list, the index and the byte count must change together. Moving an entry to the front
 * keeps its iterator valid, so the index needs no update then.
 */
#include "engine/render/internal/RenderText.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <cmath>
#include <stdexcept>

#include "engine/core/FileReader.h"

namespace Engine {

namespace {

// Mixes the text, the four bytes of the size and the style into one key. Different strings may
// share a key, so users of the index still have to compare the entries themselves.
uint64_t KeyHash(const std::string& text, int size, bool bold) {
    uint64_t h = 1469598103934665603ull;
    auto mix = [&h](uint8_t byte) {
        h ^= byte;
        h *= 1099511628211ull;
    };
    for (char ch : text) mix(static_cast<uint8_t>(ch));
    for (int i = 0; i < 4; ++i) mix(static_cast<uint8_t>(static_cast<uint32_t>(size) >> (8 * i)));
    mix(bold ? 1 : 0);
    return h;
}

}  // namespace

TextCache::TextCache(std::string regularPath, std::string boldPath, size_t byteBudget)
    : _regularPath(std::move(regularPath)), _boldPath(std::move(boldPath)), _budget(byteBudget) {
    if (!TTF_WasInit() && TTF_Init() != 0) throw std::runtime_error(std::string("TTF_Init failed: ") + TTF_GetError());
    Font(24, false);  // fail now, not in the middle of a frame
    Font(24, true);
}

// Must run before the window renderer is destroyed, because SDL frees a renderer's textures along
// with it.
TextCache::~TextCache() {
    for (auto& e : _entries) Release(e);
    for (auto& f : _fonts)
        if (f.font) TTF_CloseFont(f.font);
}

void TextCache::Release(Entry& entry) {
    if (entry.texture) SDL_DestroyTexture(entry.texture);
    entry.texture = nullptr;
}

// The returned face is shared by all sizes of a style, so its size holds until the next call for
// that style.
TTF_Font* TextCache::Font(int size, bool bold) {
    FontSlot& slot = _fonts[bold ? 1 : 0];
    const std::string& path = bold ? _boldPath : _regularPath;
    if (!slot.font) {
        // Read through the file reader (a FIFO or a folder there is refused
        // with the file named); the face reads its bytes from memory for as
        // long as it is open.
        slot.bytes = ReadFile(path, kMaxFontBytes, "font");
        SDL_RWops* source = SDL_RWFromConstMem(slot.bytes.data(), static_cast<int>(slot.bytes.size()));
        // The 1 hands the source to SDL_ttf, which closes it. On failure the slot stays without a
        // font, and a later call tries again.
        slot.font = source ? TTF_OpenFontRW(source, 1, size) : nullptr;
        if (!slot.font) throw std::runtime_error("cannot open font \"" + path + "\": " + TTF_GetError());
        slot.size = size;
    } else if (slot.size != size) {
        // One face a style, set to each size in turn: the strings are kept
        // rendered, so sizes change only when a new string is drawn.
        if (TTF_SetFontSize(slot.font, size) != 0)
            throw std::runtime_error("cannot size font \"" + path + "\": " + TTF_GetError());
        // Stored after the change succeeded, so a failed resize is tried again next time.
        slot.size = size;
    }
    return slot.font;
}

bool TextCache::Measure(const std::string& text, int size, bool bold, int& w, int& h) {
    return TTF_SizeUTF8(Font(size, bold), text.c_str(), &w, &h) == 0;
}

TextCache::Entry* TextCache::GetForFrame(const std::string& text, int size, bool bold, int64_t frame) {
    if (Entry* e = Find(text, size, bold)) return e;
    // The kept rendering nearest in size, if one is near enough to scale.
    auto nearest = _entries.end();
    float best = 0;
    for (auto it = _entries.begin(); it != _entries.end(); ++it) {
        if (it->bold != bold || it->text != text) continue;
        const float k = static_cast<float>(size) / static_cast<float>(it->size);
        if (k < kMinScale || k > kMaxScale) continue;
        // The logarithm compares ratios evenly in both directions. For size 40, a kept 32 gives
        // 1.25 and 0.22, a kept 44 gives 0.91 and 0.10, so 44 is chosen.
        const float off = std::fabs(std::log(k));
        if (nearest == _entries.end() || off < best) nearest = it, best = off;
    }
    if (nearest == _entries.end()) return Get(text, size, bold);
    // A gap of 0 allows several draws in one frame. Size 30 asked for in frames 10, 11, 12 and 13
    // keeps askedSince at 10, and 13 - 10 + 1 reaches the limit of 4; a skipped frame starts the
    // count again.
    const bool held = nearest->askedSize == size && frame - nearest->askedFrame <= 1;
    if (!held) nearest->askedSince = frame;
    nearest->askedSize = size;
    nearest->askedFrame = frame;
    // The same size for a few frames: the text has come to rest.
    if (frame - nearest->askedSince + 1 >= kRestFrames) return Get(text, size, bold);
    // Counts as a use, so Trim does not drop an entry that is still drawn scaled.
    _entries.splice(_entries.begin(), _entries, nearest);
    return &_entries.front();
}

TextCache::Entry* TextCache::Find(const std::string& text, int size, bool bold) {
    const uint64_t key = KeyHash(text, size, bold);
    auto [lo, hi] = _index.equal_range(key);
    for (auto it = lo; it != hi; ++it) {
        Entry& e = *it->second;
        if (e.size != size || e.bold != bold || e.text != text) continue;
        _entries.splice(_entries.begin(), _entries, it->second);
        return &e;
    }
    return nullptr;
}

TextCache::Entry* TextCache::Get(const std::string& text, int size, bool bold) {
    if (Entry* e = Find(text, size, bold)) return e;
    const uint64_t key = KeyHash(text, size, bold);

    SDL_Surface* rendered = TTF_RenderUTF8_Blended(Font(size, bold), text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!rendered) return nullptr;
    SDL_Surface* s = rendered->format->format == SDL_PIXELFORMAT_ARGB8888
                         ? rendered
                         : SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!s) {
        SDL_FreeSurface(rendered);
        return nullptr;
    }
    Entry entry;
    entry.text = text;
    entry.size = size;
    entry.bold = bold;
    entry.w = s->w;
    entry.h = s->h;
    entry.mask.resize(static_cast<size_t>(s->w) * static_cast<size_t>(s->h));
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        // Rows are stepped by pitch, in bytes, since SDL may pad them beyond w * 4.
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
        uint8_t* out = entry.mask.data() + static_cast<size_t>(y) * s->w;
        // Only alpha is kept, from the top byte: 0x80FFFFFF gives 128. The white it was rendered
        // in is dropped.
        for (int x = 0; x < s->w; ++x) out[x] = static_cast<uint8_t>(row[x] >> 24);
    }
    SDL_UnlockSurface(s);
    if (s != rendered) SDL_FreeSurface(s);
    SDL_FreeSurface(rendered);

    // In front and indexed before Trim runs, so the new entry is the one that survives.
    _entries.push_front(std::move(entry));
    _index.emplace(key, _entries.begin());
    _bytes += _entries.front().Bytes();
    Trim();
    return &_entries.front();
}

// Call once per texture, after entry.texture is set: Trim later subtracts Bytes(), which counts
// the texture only through that pointer. A 200 x 40 string grows from 8000 to 40000 bytes.
void TextCache::TextureAdded(Entry& entry) {
    _bytes += entry.mask.size() * 4;
    Trim();
}

void TextCache::Trim() {
    // The newest entry always stays, however large: it is about to be drawn.
    while (_bytes > _budget && _entries.size() > 1) {
        Entry& old = _entries.back();
        const uint64_t key = KeyHash(old.text, old.size, old.bold);
        auto [lo, hi] = _index.equal_range(key);
        for (auto it = lo; it != hi; ++it) {
            // Matched by address, as another entry may share the key. The index entry has to go
            // before pop_back leaves its iterator dangling.
            if (&*it->second != &old) continue;
            _index.erase(it);
            break;
        }
        // Subtracted before Release, which clears the texture pointer and so would make Bytes()
        // leave the texture out.
        _bytes -= old.Bytes();
        Release(old);
        _entries.pop_back();
    }
}

}  // namespace Engine
