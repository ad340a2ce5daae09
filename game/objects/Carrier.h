#pragma once

#include "engine/core/Component.h"

namespace bopli {

// A moving platform that carries riders (IRider): every physics step a rider standing in its
// trigger area over the top is taken if it rides nothing, and a rider leaving the area is
// sent home. Riders are told apart by their tag: "Player" (the ball), "object-box" and
// "monster-move-ground"; colliders with any other tag are not riders. Carriers with their own
// way of letting a rider go override its exit.
class Carrier : public Component {
public:
    void OnTriggerStay2D(Collider2D& other) override;
    void OnTriggerExit2D(Collider2D& other) override;

    virtual void DoPlayerEnter(Collider2D& other);
    virtual void DoBoxEnter(Collider2D& other);
    virtual void DoMonsterEnter(Collider2D& other);
    virtual void DoPlayerExit(Collider2D& other);
    virtual void DoBoxExit(Collider2D& other);
    virtual void DoMonsterExit(Collider2D& other);
};

}  // namespace bopli
