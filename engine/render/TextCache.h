#pragma once

#include <list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/assets/Image.h"
#include "engine/core/Math.h"
#include "engine/render/TextStyle.h"

typedef struct _TTF_Font TTF_Font;

namespace bopli {

class FontLibrary;

// How a text is rasterized, in whole pixels.
struct TextRaster {
    FontId font = kRegularFont;
    int pixelSize = 16;
    int outlinePixels = 0;
    int wrapPixels = 0;  // 0: lines break only at '\n'
    TextAlign align = TextAlign::Center;
};

// A text rasterized in white (coverage in alpha), tinted when drawn.
struct TextImage {
    std::shared_ptr<const Image> fill;
    std::shared_ptr<const Image> outline;  // the fill grown by outlinePixels, or null
    int outlinePixels = 0;

    // The box the text occupies: the fill with its outline around it.
    Vector2 size() const {
        return {static_cast<float>(fill->width + 2 * outlinePixels),
                static_cast<float>(fill->height + 2 * outlinePixels)};
    }
};

// Rasterizes texts with SDL_ttf and keeps the results, keyed by font, size, outline, wrap
// and text. Entries not used for a while are evicted, least recently used first, once the
// images exceed the budget; what the current frame uses is never evicted.
class TextCache {
public:
    explicit TextCache(const FontLibrary& fonts, std::size_t budgetBytes = 32u << 20);
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;
    ~TextCache();

    // Null when the text is empty or its font cannot be loaded.
    const TextImage* Get(std::string_view text, const TextRaster& raster);
    // The box in pixels; an estimate from the size when the font cannot be loaded.
    Vector2 Measure(std::string_view text, const TextRaster& raster);

    // Ends a frame: evicts over the budget, sparing this frame's texts.
    void EndFrame();
    void SetBudget(std::size_t bytes) { m_budget = bytes; }
    std::size_t bytes() const { return m_bytes; }
    std::size_t count() const { return m_entries.size(); }

private:
    struct Entry {
        std::string key;
        TextImage image;
        std::size_t bytes = 0;
        long frame = 0;
    };

    TTF_Font* Font(FontId id, int pixelSize);
    std::shared_ptr<const Image> Render(TTF_Font* font, std::string_view text,
                                        const TextRaster& raster, int outline);
    void Flush();

    const FontLibrary& m_fonts;
    std::size_t m_budget;
    std::size_t m_bytes = 0;
    long m_frame = 0;
    int m_generation = 0;
    std::list<Entry> m_entries;  // most recently used first
    std::unordered_map<std::string, std::list<Entry>::iterator> m_index;
    std::map<FontId, TTF_Font*> m_open;
    std::map<FontId, bool> m_failed;
    std::string m_key;
};

}  // namespace bopli
