#pragma once

#include <memory>
#include <unordered_map>
#include <utility>

#include "engine/assets/Image.h"

namespace bopli {

// A backend's textures, one per image, made on first use. Images are immutable once drawn;
// a texture goes when its image is freed (Sweep), so a new image at a reused address never
// meets a stale texture.
template <typename Texture>
class TextureCache {
public:
    template <typename Make>
    Texture& Get(const std::shared_ptr<const Image>& image, Make make) {
        Entry& entry = m_entries[image.get()];
        if (entry.source.expired()) {
            entry.source = image;
            entry.texture = make(*image);
        }
        return entry.texture;
    }

    void Sweep() {
        std::erase_if(m_entries, [](const auto& item) { return item.second.source.expired(); });
    }
    void Clear() { m_entries.clear(); }
    std::size_t size() const { return m_entries.size(); }

private:
    struct Entry {
        std::weak_ptr<const Image> source;
        Texture texture{};
    };
    std::unordered_map<const Image*, Entry> m_entries;
};

}  // namespace bopli
