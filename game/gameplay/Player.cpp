/*
 * Plays the ball's reactions to game events, which Start subscribes to. A fatal hurt hides the
 * ball and spawns the death effect, whose end leads through OnDead to a delayed level restart;
 * OnResetSavePoint then makes the ball visible again and resumes play. The finish runs as a chain
 * of tweens from OnFinish through OnExit to CompleteLevel. Hiding only disables the skeleton
 * component, so the object and its routines carry on.
 */
#include "game/gameplay/Player.h"

#include <cmath>
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/ComponentRef.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collision2D.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "game/core/GameConstant.h"
#include "game/core/GameController.h"
#include "game/core/GameExtension.h"
#include "game/core/MainController.h"
#include "game/core/MainModel.h"
#include "game/core/SoundManager.h"
#include "game/gameplay/CharacterController2D.h"
#include "game/gameplay/EffectDead.h"

namespace bopli {

void Player::Start() {
    // Stored first, since Riding::Take compares the ball's parent with this one to tell whether it
    // is free to be carried.
    m_home.Store(transform());
    Listen(GameController::finishEvent, this, &Player::OnFinish);
    Listen(GameController::loadSavePointEvent, this, &Player::OnResetSavePoint);
    Listen(GameController::ballHurtEvent, this, &Player::OnHurt);
    Listen(GameController::activeMagnetEvent, this, &Player::OnActiveMagnet);
    Listen(MainController::changeSkinEvent, this, &Player::OnChangeSkin);
    Init();
}

// The finish tweens work on this transform and one callback captures this, so they must not
// outlive the ball. The tween system may already be gone at shutdown, hence the check.
void Player::OnDestroy() {
    if (auto* tweens = Engine::Current().FindSystem<TweenManager>())
        tweens->Kill(&transform());
}

std::optional<Vector2> Player::PositionIn(const Scene& scene) {
    const GameObject* ball = scene.FindWithTag(GameConstant::TAG_PLAYER);
    return ball ? std::optional(ball->transform().position().xy()) : std::nullopt;
}

void Player::Init() {
    m_magnet->SetActive(false);
    ApplySkin(MainModel::currentSkin);
    PlayIdle();
}

// Riding::Release ends up here when the ball leaves a carrier.
void Player::Reset() {
    m_home.Restore(transform());
    m_controller->UnlockMove();
}

void Player::LockMove() {
    m_controller->LockMove();
}

void Player::OnChangeSkin(int, int skin) {
    ApplySkin(skin);
}

void Player::OnActiveMagnet() {
    m_magnet->SetActive(true);
}

// A hurt that does not kill shows for kHurtTime, then the idle returns. Another hurt starts the
// time afresh: hits at 0 s and 1.5 s keep the look until 3.5 s.
void Player::OnHurt(bool isDead) {
    m_skeletonAnimation->state().SetAnimation(0, GameConstant::PLAYER_ANIMATION_HURT, false);
    // Stopped for a fatal hurt as well, or the old timer would put the idle animation back during
    // the death.
    StopRoutine(m_hurtTimer);
    m_hurtTimer = 0;
    if (!isDead) {
        PlaySound(GameConstant::AUDIO_BALL_HURT);
        m_hurtTimer = StartRoutine(HurtTimer());
        return;
    }
    m_magnet->SetActive(false);
    PlaySound(GameConstant::AUDIO_OBJECT_BALL_DEAD);
    m_controller->Stop();
    GameObject& effect = gameObject().scene().Instantiate(m_effectDead, ParentObject());
    // The effect shares the ball's parent, so the local position can be copied as it is.
    effect.transform().SetLocalPosition(transform().localPosition());
    if (auto* dead = effect.GetComponent<EffectDead>()) {
        // The effect is a separate object and may finish after the ball is destroyed; the
        // ComponentRef then yields null and OnDead is skipped.
        dead->onComplete = [self = ComponentRef<Player>(this)] {
            if (Player* player = self.get())
                player->OnDead();
        };
    }
    ShowGraphic(false);
}

Routine Player::HurtTimer() {
    co_await WaitForSeconds{kHurtTime};
    PlayIdle();
}

void Player::OnDead() {
    GameController::StopPlayer();
    StartRoutine(RestartAfterDeath());
}

Routine Player::RestartAfterDeath() {
    co_await WaitForSeconds{kRestartDelay};
    GameController::RestartLevel();
}

// Without a position the ball comes back where it died. It stands upright and visible for
// kResumeDelay before play resumes.
void Player::OnResetSavePoint(std::optional<Vector2> position) {
    transform().SetLocalRotation(0);
    if (position)
        transform().SetPosition({position->x, position->y, 0});
    ShowGraphic(true);
    PlayIdle();
    StartRoutine(ResumeAfterRevive());
}

Routine Player::ResumeAfterRevive() {
    co_await WaitForSeconds{kResumeDelay};
    GameController::ResumePlayer();
}

// The move and the turn run together for 0.5 s, and the turn's completion alone starts OnExit. The
// shrink takes another 0.5 s, so the level completes about 1 s after the finish is reached.
void Player::OnFinish(Vector2 finishPoint) {
    PlaySound(GameConstant::AUDIO_BALL_COMPLETE);
    m_skeletonAnimation->state().SetAnimation(0, GameConstant::PLAYER_ANIMATION_LAUGH, true);
    Tweens::Move(transform(), {finishPoint.x, finishPoint.y, 0}, kFinishTime);
    Tweens::LocalRotate(transform(), 0, kFinishTime, RotateMode::Shortest).OnComplete([this] {
        OnExit();
    });
}

void Player::OnExit() {
    Tweens::Scale(transform(), 0.0f, kFinishTime).SetEase(Ease::InBack).OnComplete([] {
        GameController::CompleteLevel();
    });
}

void Player::OnCollisionEnter2D(const Collision2D& collision) {
    PuffAtGround(collision);
}

void Player::OnCollisionExit2D(const Collision2D& collision) {
    PuffAtGround(collision);
}

void Player::PuffAtGround(const Collision2D& collision) {
    if (!collision.gameObject().CompareTag(GameConstant::TAG_GROUND) || collision.contacts.empty())
        return;
    const Vector3 ball = transform().position();
    Vector3 chosen = ball;
    bool puff = false;
    for (const ContactPoint2D& contact : collision.contacts) {
        const Vector2 p = contact.point;
        // Only contacts more above or below than beside the ball raise dust. An offset of (0.3,
        // -0.4) counts, (0.5, -0.2) does not, and a tie counts.
        if (std::abs(p.x - ball.x) > std::abs(p.y - ball.y))
            continue;  // beside the ball
        puff = true;
        if (std::abs(p.y) > std::abs(chosen.y))
            chosen = {p.x, p.y, 0};
    }
    if (!puff)
        return;
    GameObject& effect = gameObject().scene().Instantiate(m_effectJum, ParentObject());
    effect.transform().SetPosition({chosen.x, chosen.y - kPuffDrop, chosen.z});
}

void Player::ApplySkin(int skin) {
    // Skins are named by their number in the skeleton: skin 3 is "3".
    GameExtension::SetSkin(*m_skeletonAnimation, std::to_string(skin));
}

void Player::PlayIdle() {
    m_skeletonAnimation->state().SetAnimation(0, GameConstant::PLAYER_ANIMATION_IDLE_IN_GAME, true);
}

void Player::ShowGraphic(bool shown) {
    m_skeletonAnimation->SetEnabled(shown);
}

void Player::PlaySound(const char* clip) const {
    SoundManager::PlaySound3D(clip, kSoundDistance, false, transform().position().xy());
}

// While the ball rides, this is the carrier, so effects spawned then become the carrier's
// children. Null if the ball has no parent.
GameObject* Player::ParentObject() const {
    Transform* current = transform().parent();
    return current ? &current->gameObject() : nullptr;
}

}  // namespace bopli
