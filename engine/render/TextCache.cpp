/*
 * Renders strings with SDL_ttf into white images with coverage as alpha and keeps them in a
 * least-recently-used list with a byte budget. Get looks a string up by a key built from its
 * raster settings and text, and on a miss opens the font, renders fill and outline and puts the
 * entry at the front. EndFrame evicts from the back, sparing entries used in the current frame.
 * Returned pointers refer to cache entries, so they must not be kept past an eviction or a flush.
 */
#include "engine/render/TextCache.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/FontLibrary.h"

namespace bopli {

namespace {

constexpr int kMaxPixelSize = 512;

// White pixels with the surface's coverage as alpha.
std::shared_ptr<const Image> ToImage(SDL_Surface* surface) {
    auto image = std::make_shared<Image>();
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb)
        return nullptr;
    image->width = argb->w;
    image->height = argb->h;
    image->rgba.resize(static_cast<std::size_t>(argb->w) * argb->h * 4);
    SDL_LockSurface(argb);
    for (int y = 0; y < argb->h; ++y) {
        // Surface rows may be padded, so each starts at a multiple of the pitch, while the output
        // is packed tightly.
        const auto* row = reinterpret_cast<const uint32_t*>(
            static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
        uint8_t* out = image->rgba.data() + static_cast<std::size_t>(y) * argb->w * 4;
        for (int x = 0; x < argb->w; ++x, out += 4) {
            out[0] = out[1] = out[2] = 255;
            // ARGB8888 is a packed 32-bit format, so alpha is the top byte of the value on either
            // byte order.
            out[3] = static_cast<uint8_t>(row[x] >> 24);
        }
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    return image;
}

int WrapAlign(TextAlign align) {
    switch (align) {
        case TextAlign::Left:
            return TTF_WRAPPED_ALIGN_LEFT;
        case TextAlign::Center:
            return TTF_WRAPPED_ALIGN_CENTER;
        case TextAlign::Right:
            return TTF_WRAPPED_ALIGN_RIGHT;
    }
    return TTF_WRAPPED_ALIGN_LEFT;
}

}  // namespace

TextCache::TextCache(const FontLibrary& fonts, std::size_t budgetBytes)
    : m_fonts(fonts), m_budget(budgetBytes), m_generation(fonts.generation()) {
    if (TTF_Init() != 0)
        Log::Error("TextCache: TTF_Init failed: {}", TTF_GetError());
}

TextCache::~TextCache() {
    // Fonts have to be closed while SDL_ttf is still initialized.
    Flush();
    TTF_Quit();
}

void TextCache::Flush() {
    for (auto& [id, font] : m_open) {
        if (font)
            TTF_CloseFont(font);
    }
    m_open.clear();
    m_failed.clear();
    m_entries.clear();
    m_index.clear();
    m_bytes = 0;
}

TTF_Font* TextCache::Font(FontId id, int pixelSize) {
    // A new generation may map ids to other files, so open fonts, remembered failures and images
    // all go.
    if (m_fonts.generation() != m_generation) {
        Flush();
        m_generation = m_fonts.generation();
    }
    // A failed font is reported once and not tried again until the next flush.
    if (m_failed[id])
        return nullptr;
    TTF_Font*& font = m_open[id];
    if (!font) {
        const std::string& path = m_fonts.path(id);
        font = path.empty() ? nullptr : TTF_OpenFont(path.c_str(), pixelSize);
        if (!font) {
            Log::Warning("TextCache: cannot open font {} '{}': {}", id, path, TTF_GetError());
            m_failed[id] = true;
            return nullptr;
        }
    }
    // One open font per id serves every size, so the size is set on each request.
    TTF_SetFontSize(font, pixelSize);
    return font;
}

std::shared_ptr<const Image> TextCache::Render(TTF_Font* font, std::string_view text,
                                               const TextRaster& raster, int outline) {
    // SDL_ttf needs a terminated string, which a string_view does not promise.
    const std::string copy(text);
    const SDL_Color white{255, 255, 255, 255};
    TTF_SetFontOutline(font, outline);
    SDL_Surface* surface = nullptr;
    // The plain call does not break lines. A wrap width of 0 makes the wrapped one break at
    // newlines only.
    if (raster.wrapPixels > 0 || text.find('\n') != std::string_view::npos) {
        TTF_SetFontWrappedAlign(font, WrapAlign(raster.align));
        surface = TTF_RenderUTF8_Blended_Wrapped(font, copy.c_str(), white,
                                                 static_cast<Uint32>(raster.wrapPixels));
    } else {
        surface = TTF_RenderUTF8_Blended(font, copy.c_str(), white);
    }
    // The outline is state of the shared font, so it is put back after use.
    TTF_SetFontOutline(font, 0);
    if (!surface) {
        Log::Warning("TextCache: cannot render '{}': {}", text, TTF_GetError());
        return nullptr;
    }
    auto image = ToImage(surface);
    SDL_FreeSurface(surface);
    return image;
}

const TextImage* TextCache::Get(std::string_view text, const TextRaster& raster) {
    if (text.empty() || raster.pixelSize <= 0)
        return nullptr;
    const int size = std::min(raster.pixelSize, kMaxPixelSize);
    const int outline = std::clamp(raster.outlinePixels, 0, size);
    // The clamped size goes into the key, so requests for 600 and 900 pixels share the 512 entry.
    // The text comes last, so a '|' inside it cannot be taken for a separator.
    m_key = fmt::format("{}|{}|{}|{}|{}|", raster.font, size, outline, raster.wrapPixels,
                        static_cast<int>(raster.align));
    m_key.append(text);
    if (auto it = m_index.find(m_key); it != m_index.end()) {
        // Splicing moves the node without invalidating iterators, so m_index stays correct.
        m_entries.splice(m_entries.begin(), m_entries, it->second);
        it->second->frame = m_frame;
        return &it->second->image;
    }
    TTF_Font* font = Font(raster.font, size);
    if (!font)
        return nullptr;
    // Built only after Font, which may have flushed the cache. Failed renders are not stored and
    // are tried again on the next request.
    Entry entry{m_key, {}, 0, m_frame};
    entry.image.fill = Render(font, text, raster, 0);
    if (!entry.image.fill)
        return nullptr;
    if (outline > 0) {
        entry.image.outline = Render(font, text, raster, outline);
        // If the outline fails, the fill is still cached, with an outline width of 0.
        entry.image.outlinePixels = entry.image.outline ? outline : 0;
    }
    for (const auto& image : {entry.image.fill, entry.image.outline}) {
        if (image)
            entry.bytes += image->rgba.size();
    }
    m_bytes += entry.bytes;
    m_entries.push_front(std::move(entry));
    m_index[m_key] = m_entries.begin();
    return &m_entries.front().image;
}

Vector2 TextCache::Measure(std::string_view text, const TextRaster& raster) {
    if (text.empty())
        return {};
    // Measuring renders and caches the text, so drawing it afterwards with the same settings can
    // reuse the image.
    if (const TextImage* image = Get(text, raster))
        return image->size();
    std::size_t lines = 1, longest = 0, current = 0;
    for (char c : text) {
        if (c == '\n') {
            ++lines;
            current = 0;
        } else {
            longest = std::max(longest, ++current);
        }
    }
    // Without an image the size is estimated from bytes, not characters, and ignores wrapping.
    // "ab\nabcd" at 20 pixels without outline gives 0.55 * 20 * 4 = 44 by 1.2 * 20 * 2 = 48.
    const float size = static_cast<float>(raster.pixelSize + 2 * raster.outlinePixels);
    return {0.55f * size * static_cast<float>(longest), 1.2f * size * static_cast<float>(lines)};
}

void TextCache::EndFrame() {
    // Get moves used entries to the front, so once the back one belongs to this frame, the rest do
    // too. The total may therefore stay over budget.
    while (m_bytes > m_budget && !m_entries.empty() && m_entries.back().frame != m_frame) {
        m_bytes -= m_entries.back().bytes;
        // The key lives in the entry, so the index is cleared before the entry is popped.
        m_index.erase(m_entries.back().key);
        m_entries.pop_back();
    }
    ++m_frame;
}

}  // namespace bopli
