#pragma once

#include <functional>
#include <memory>

#include "engine/core/Color.h"
#include "engine/render/ShapeRenderer.h"

namespace bopli::test {

// A renderer that draws whatever the test gives it.
class TestPainter : public ShapeRenderer {
public:
    std::function<void(DrawList&, const RenderContext&)> paint;

protected:
    void Paint(DrawList& list, const RenderContext& context) override {
        if (paint)
            paint(list, context);
    }
};

inline Color32 PixelOf(const Image& image, int x, int y) {
    const uint8_t* p = &image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

// Whether two colours differ by at most tolerance in every channel.
inline bool Near(Color32 a, Color32 b, int tolerance = 12) {
    auto close = [tolerance](int x, int y) { return std::abs(x - y) <= tolerance; };
    return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b) && close(a.a, b.a);
}

inline std::shared_ptr<Image> SolidImage(int width, int height, Color32 color) {
    auto image = std::make_shared<Image>();
    image->width = width;
    image->height = height;
    for (int i = 0; i < width * height; ++i)
        image->rgba.insert(image->rgba.end(), {color.r, color.g, color.b, color.a});
    return image;
}

}  // namespace bopli::test

namespace bopli {
// Readable colours in failure messages.
inline std::ostream& operator<<(std::ostream& out, const Color32& c) {
    return out << "rgba(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a)
               << ")";
}
}  // namespace bopli
