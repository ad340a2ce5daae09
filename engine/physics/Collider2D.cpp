/*
 * Keeps a component's Box2D fixtures in step with its object. Enabling registers the collider with
 * the world, and Attach picks the body: the nearest rigidbody's, or a static one owned here.
 * ApplyShapes then turns the geometry from BuildShapes into fixtures, and Sync and the geometry
 * setters come back to it on changes. While detached m_body is null, so setters just store values
 * for the next Attach. m_hierarchy, m_scale, m_frame and m_layer record what the fixtures were
 * made from, for Sync to compare.
 */
#include "engine/physics/Collider2D.h"

#include <type_traits>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Placement.h"
#include "engine/physics/Rigidbody2D.h"

namespace bopli {

namespace {
bool SameKind(const b2Shape& shape, const ShapeData& data) {
    return std::visit([&](const auto& s) { return s.GetType() == shape.GetType(); }, data);
}

// Assigns through the type held in data, so SameKind must hold for the two; a polygon written over
// a circle would run past its end.
void Overwrite(b2Shape& shape, const ShapeData& data) {
    std::visit([&](const auto& s) { static_cast<std::decay_t<decltype(s)>&>(shape) = s; }, data);
}

b2Fixture* Create(b2Body& body, b2FixtureDef& def, const ShapeData& data) {
    // Points into data only for this call: Box2D clones the shape, so the caller's vector may go
    // away afterwards.
    def.shape = std::visit([](const auto& s) -> const b2Shape* { return &s; }, data);
    return body.CreateFixture(&def);
}
}  // namespace

void Collider2D::OnEnable() {
    m_world = &Engine::Current().System<PhysicsWorld>();
    m_world->m_colliders.push_back(this);
    Attach();
}

void Collider2D::OnDisable() {
    Detach();  // ends the contacts; their exits are delivered at the next safe point
    std::erase(m_world->m_colliders, this);
    // Cleared last, since Detach destroys the own body through it.
    m_world = nullptr;
}

void Collider2D::OnDestroy() {
    // Exits that name this collider must go out while it still exists.
    if (auto* world = Engine::Current().FindSystem<PhysicsWorld>())
        world->DeliverContacts();
}

void Collider2D::Fields(FieldVisitor& v) {
    v.Field("m_isTrigger", m_isTrigger);
    v.Field("m_offset", m_offset);
    v.Field("m_friction", m_friction);
    v.Field("m_bounciness", m_bounciness);
}

bool Collider2D::live() const {
    return m_world && isActiveAndEnabled() && !gameObject().isDestroyed();
}

void Collider2D::Attach() {
    Placement placement = Placement::Of(transform());
    m_hierarchy = placement.hierarchy;
    m_attached = Rigidbody2D::NearestTo(gameObject());
    if (m_attached) {
        m_body = m_attached->body();
        m_attached->m_colliders.push_back(this);
    } else {
        m_ownPose = placement.pose;
        b2BodyDef def;
        def.position = ToB2(m_ownPose.position);
        def.angle = m_ownPose.rotation * kDegToRad;
        m_ownBody = m_world->box2d().CreateBody(&def);
        m_body = m_ownBody;
    }
    m_scale = placement.scale;
    ApplyShapes(FrameFor(m_scale), true);
}

// On the rigidbody's own object, or without a rigidbody, the transform is its own reference and
// ownScale applies. Under an ancestor's body the frame is taken relative to that transform with
// its lossy scale, and ownScale goes unused.
ShapeFrame Collider2D::FrameFor(Vector2 ownScale) const {
    if (!m_attached || &m_attached->gameObject() == &gameObject())
        return ShapeFrame::Of(transform(), transform(), ownScale);
    return ShapeFrame::Of(transform(), m_attached->transform(),
                          m_attached->transform().lossyScale());
}

// Undoes Attach; does nothing when already detached. Fixtures go first, because destroying the own
// body would free them and leave m_fixtures dangling. The rigidbody updates its mass once they are
// gone.
void Collider2D::Detach() {
    if (!m_body)
        return;
    DestroyFixtures();
    if (m_ownBody) {
        m_world->box2d().DestroyBody(m_ownBody);
        m_ownBody = nullptr;
    }
    if (m_attached) {
        std::erase(m_attached->m_colliders, this);
        m_attached->UpdateMass();
        m_attached = nullptr;
    }
    m_body = nullptr;
}

void Collider2D::Reattach() {
    Detach();
    Attach();
}

// Builds the shapes for the frame and fits the fixtures to them. Overwriting in place needs the
// same count and kinds in the same order; going from two pieces to three, say, destroys and
// recreates all fixtures. The rigidbody's mass is updated either way.
void Collider2D::ApplyShapes(const ShapeFrame& frame, bool recreate) {
    m_frame = frame;
    std::vector<ShapeData> shapes;
    ShapeBuilder builder(m_frame, m_offset, shapes);
    BuildShapes(builder);

    bool inPlace = !recreate && shapes.size() == m_fixtures.size();
    for (std::size_t i = 0; inPlace && i < shapes.size(); ++i)
        inPlace = SameKind(*m_fixtures[i]->GetShape(), shapes[i]);
    if (inPlace) {
        for (std::size_t i = 0; i < shapes.size(); ++i)
            Overwrite(*m_fixtures[i]->GetShape(), shapes[i]);
        // The pose stays the same; without the call Box2D would go on finding pairs by the old
        // bounding boxes.
        m_body->SetTransform(m_body->GetPosition(), m_body->GetAngle());  // refits the proxies
    } else {
        DestroyFixtures();
        CreateFixtures(shapes);
    }
    if (m_attached)
        m_attached->UpdateMass();
    m_world->WakeAround(*m_body);
}

void Collider2D::CreateFixtures(const std::vector<ShapeData>& shapes) {
    m_layer = gameObject().layer();
    b2FixtureDef def;
    def.friction = m_friction;
    def.restitution = m_bounciness;
    def.density = m_isTrigger ? 0.0f : 1.0f;  // triggers do not weigh on their body
    def.isSensor = m_isTrigger;
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    // Holds the layer's index, not a bit: layer 5 is stored as 5, not 32, so that 32 layers fit in
    // a 16-bit field.
    def.filter.categoryBits = static_cast<uint16>(m_layer & 31);  // read by the layer filter
    for (const ShapeData& data : shapes)
        m_fixtures.push_back(Create(*m_body, def, data));
}

void Collider2D::DestroyFixtures() {
    for (b2Fixture* fixture : m_fixtures)
        m_body->DestroyFixture(fixture);
    m_fixtures.clear();
}

void Collider2D::ApplyLayer() {
    m_layer = gameObject().layer();
    for (b2Fixture* fixture : m_fixtures) {
        b2Filter filter = fixture->GetFilterData();
        filter.categoryBits = static_cast<uint16>(m_layer & 31);
        fixture->SetFilterData(filter);  // re-filters its contacts at the next step
    }
}

// The nearest rigidbody is looked up only when the hierarchy value differs. If it changed,
// Reattach reads pose, scale and layer afresh, so nothing is left to compare.
void Collider2D::Sync() {
    Placement placement = Placement::Of(transform());
    if (placement.hierarchy != m_hierarchy) {
        m_hierarchy = placement.hierarchy;
        if (Rigidbody2D::NearestTo(gameObject()) != m_attached) {
            Reattach();
            return;
        }
    }
    if (m_ownBody && placement.pose != m_ownPose) {
        m_ownPose = placement.pose;
        m_ownBody->SetTransform(ToB2(m_ownPose.position), m_ownPose.rotation * kDegToRad);
        m_world->WakeAround(*m_ownBody);
    }
    // Under a body of another object, the local transforms in between count too.
    bool onOwnObject = !m_attached || &m_attached->gameObject() == &gameObject();
    if (!onOwnObject || placement.scale != m_scale) {
        // An equal frame leaves the fixtures alone, so a still collider costs no rebuild.
        if (ShapeFrame frame = FrameFor(placement.scale); frame != m_frame)
            ApplyShapes(frame, false);
        m_scale = placement.scale;
    }
    if (gameObject().layer() != m_layer)
        ApplyLayer();
}

void Collider2D::SetIsTrigger(bool trigger) {
    if (trigger == m_isTrigger)
        return;
    m_isTrigger = trigger;
    // Recreated although the geometry is the same: density and the sensor flag are set when
    // fixtures are made, and ContactTracker fixes a pair's kind when it enters.
    if (m_body)
        ApplyShapes(m_frame, true);  // contacts change kind: end them and begin anew
}

void Collider2D::SetOffset(Vector2 offset) {
    m_offset = offset;
    RefreshShapes();
}

void Collider2D::RefreshShapes() {
    if (m_body)
        ApplyShapes(m_frame, false);
}

void Collider2D::SetFriction(float friction) {
    m_friction = friction;
    for (b2Fixture* fixture : m_fixtures)
        fixture->SetFriction(friction);
    // Box2D mixes the friction of both fixtures when a contact is created and keeps the result, so
    // existing contacts need a reset.
    if (m_body)
        PhysicsWorld::ResetMaterials(*m_body);
}

void Collider2D::SetBounciness(float bounciness) {
    m_bounciness = bounciness;
    for (b2Fixture* fixture : m_fixtures)
        fixture->SetRestitution(bounciness);
    if (m_body)
        PhysicsWorld::ResetMaterials(*m_body);
}

Bounds2D Collider2D::bounds() const {
    if (m_fixtures.empty())
        return {transform().position().xy(), {}};
    b2Vec2 lower(b2_maxFloat, b2_maxFloat), upper(-b2_maxFloat, -b2_maxFloat);
    const b2Transform& xf = m_body->GetTransform();
    for (const b2Fixture* fixture : m_fixtures) {
        const b2Shape& shape = *fixture->GetShape();
        // Polygons and edges carry a skin; the bounds are those of the drawn shape.
        float skin = shape.GetType() == b2Shape::e_circle ? 0.0f : shape.m_radius;
        for (int32 child = 0; child < shape.GetChildCount(); ++child) {
            b2AABB piece;
            shape.ComputeAABB(&piece, xf, child);
            // With a skin of 0.01, a box one unit wide reports 1.02; taking the skin off each side
            // gives 1 again.
            lower = b2Min(lower, piece.lowerBound + b2Vec2(skin, skin));
            upper = b2Max(upper, piece.upperBound - b2Vec2(skin, skin));
        }
    }
    return Bounds2D::FromMinMax(ToVector2(lower), ToVector2(upper));
}

// True when at least one fixture contains the point. Edges have no inside, so Box2D answers false
// for them; a disabled collider has no fixtures to ask.
bool Collider2D::OverlapPoint(Vector2 point) const {
    for (const b2Fixture* fixture : m_fixtures) {
        if (fixture->TestPoint(ToB2(point)))
            return true;
    }
    return false;
}

}  // namespace bopli
