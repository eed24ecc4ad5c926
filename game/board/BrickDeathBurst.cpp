/*
 * Plays the feedback of a kill. Awake finds or adds the particle system, which Play then uses
 * unchecked; Play fits it to the cell, emits the squares and, for a positive score, creates a
 * number that rises, fades and destroys itself.
 */
#include "game/board/BrickDeathBurst.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "game/board/BrickRender.h"

void BrickDeathBurst::Awake() {
  particles = GetComponent<eng::ParticleSystem>();
  if (!particles) particles = gameObject()->AddComponent<eng::ParticleSystem>();
  particles->sortingLayer = BrickRender::kEffectSortingLayer;
}

void BrickDeathBurst::Play(eng::Vec3 position, float cellSize, eng::Color color, int count, int score) {
  // Sizes, speeds and gravity all scale with the cell, so the burst keeps its proportions on any
  // grid.
  particles->sizeMin = cellSize * 0.12f;
  particles->sizeMax = cellSize * 0.22f;
  particles->speedMin = cellSize * 3.0f;
  particles->speedMax = cellSize * 7.0f;
  particles->gravity = cellSize * 12.0f;
  particles->Emit(std::clamp(count, 8, 12), position.xy(), color);
  ++shown;
  if (score <= 0) return;
  eng::GameObject* go = eng::GameObject::Create("Score", transform());
  go->transform()->SetPosition(position);
  auto* text = go->AddComponent<eng::TextRenderer>();
  text->text.assign(1, '+').append(std::to_string(score));
  text->height = cellSize * 0.45f;
  text->bold = true;
  text->outline = true;
  text->color = Palette::Gold;
  text->sortingLayer = BrickRender::kEffectSortingLayer;
  text->sortingOrder = 1;
  // The rise is 0.6 * 2 = 1.2 cells. The fade below lasts equally long.
  eng::DOMove(go->transform(), position + eng::Vec3{0, kScoreRise * cellSize * 2, 0}, kScoreTime)
      .SetEase(eng::Ease::OutQuad)
      .OnComplete([go] { eng::Destroy(go); });
  eng::DOValue(1, 0, kScoreTime, [text](float a) { text->color.a = a; }).SetTarget(text);
}
