#pragma once
#include <string>

#include "engine/core/Component.h"

namespace eng {
class Text;
class Image;
class RectTransform;
}  // namespace eng

// The top bar of a game: level, score with its three-star bar, the goals left; and the end banner.
// It only shows what the game keeps: the rules live in the score controller and the goal tracker.
class GameHud : public eng::Component {
 public:
  static GameHud* Build(eng::GameObject* parent);

 protected:
  void LateUpdate() override;

 private:
  eng::Text* level_ = nullptr;
  eng::Text* score_ = nullptr;
  eng::Text* goals_ = nullptr;
  eng::RectTransform* starFill_ = nullptr;
  eng::Image* stars_[3] = {};
  eng::GameObject* banner_ = nullptr;
  eng::Text* bannerTitle_ = nullptr;
  eng::Text* bannerHint_ = nullptr;
};
