#pragma once
#include <vector>

#include "game/board/BrickBase.h"
#include "game/board/bricks/mechanisms/QuestionMarkResult.h"

// A question mark: a brick that, when it dies, gives a prize drawn by weight: the next turn's balls
// rainbow, ten temporary balls flying out of it, or sleep, lightning or (by far the likeliest)
// double-damage balls for a coming turn. Removed without its effect, it gives nothing.
class QuestionMarkBrick : public BrickBase {
 public:
  static constexpr int kAddBallCount = 10;
  static const std::vector<QuestionMarkResult> deriveElements;

  void OnDie() override;
  void BuildLook() override;
  // The prize of one draw.
  static QuestionMarkType Draw();
  // Draws a prize and hands it out.
  virtual void DeriveBall() { Give(Draw()); }
  void Give(QuestionMarkType prize);

 protected:
  eng::TextRenderer* mark_ = nullptr;
};
