#pragma once

#include <functional>
#include <vector>

#include "engine/assets/Image.h"
#include "engine/core/Math.h"
#include "engine/core/Color.h"

namespace bopli {

// A software painter: fills shapes given as signed distance functions (engine/render/Shapes.h)
// with anti-aliased edges, each over what is already painted. Pixel (x, y) is sampled at its
// centre (x + 0.5, y + 0.5), with y going down.
class Canvas {
public:
    using Shape = std::function<float(Vector2)>;
    using Brush = std::function<Color(Vector2)>;

    Canvas(int width, int height);  // transparent

    int width() const { return m_width; }
    int height() const { return m_height; }

    void Fill(const Shape& shape, Color color);
    void Fill(const Shape& shape, const Brush& brush);

    Image ToImage() const;

private:
    struct Premultiplied {
        float r = 0, g = 0, b = 0, a = 0;
    };

    void Blend(int x, int y, const Shape& shape, const Brush& brush);

    int m_width;
    int m_height;
    std::vector<Premultiplied> m_pixels;
};

}  // namespace bopli
