#pragma once

namespace bopli {

// What the HUD and its panels share.
namespace HudActions {

// Reloads the level scene in place; no heart is spent.
void ReplayLevel();
// A rewarded video skips the level; without one the no-video notice shows.
void SkipLevelByVideo();

}  // namespace HudActions

}  // namespace bopli
