#pragma once

#include "engine/render/ShapeRenderer.h"

namespace bopli {

enum class KeyKind { Door, Treasure };

// A floating key, bobbing and tilted: a golden door key, or the treasure key (violet, with a
// gem in its clover bow and twinkles).
class KeyPainter : public ShapeRenderer {
public:
    explicit KeyPainter(KeyKind kind = KeyKind::Door);

    KeyKind m_kind;

    void Fields(FieldVisitor& v) override;

protected:
    void Paint(DrawList& list, const RenderContext& context) override;
};

}  // namespace bopli
