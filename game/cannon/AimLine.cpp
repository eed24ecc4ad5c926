/*
 * Rebuilds the aiming line's points each frame from the character's segments, after Awake has made
 * sure a line renderer exists and set its fixed look.
 */
#include "game/cannon/AimLine.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/render/LineRenderer.h"
#include "game/cannon/BallPalette.h"
#include "game/cannon/CannonLayers.h"
#include "game/cannon/Character.h"
#include "game/cannon/GameBallSession.h"

void AimLine::Awake() {
  if (!line) line = gameObject()->AddComponent<eng::LineRenderer>();
  line->dotted = true;
  line->dotSpacing = 0.15f;
  line->alphaStart = 1.0f;
  line->alphaEnd = 0.4f;
  line->dotRadius = 0.032f;
  line->useWorldSpace = true;
  line->sortingLayer = CannonLayers::Aim;
}

void AimLine::LateUpdate() {
  Character* c = character ? character : Character::Instance();
  // Cleared before the null check, so no old line stays up when there is no character.
  line->points.clear();
  if (!c) return;
  for (const auto& seg : c->lines) {
    if (!seg.visible) break;
    // Only the first segment adds its start: two visible segments give three points.
    if (line->points.empty()) line->points.push_back(seg.start);
    line->points.push_back(seg.end);
  }
  const BrickColor colour = GameBallSession::CurrentColor();
  line->color = BallPalette::Of(colour, eng::Time::time());
  // Another frame is requested only while a line is shown in a colour that changes with time.
  if (!line->points.empty() && BallPalette::MovesWithTime(colour)) eng::Engine::RequestNextFrame();
}
