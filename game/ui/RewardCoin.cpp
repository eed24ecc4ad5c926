/*
 * Credits coins won on the board and plays their flight to a sliding counter. Add raises the
 * game's coins at once, brings the counter in and starts a flight, whose end calls Land; Land
 * updates the number and asks Hide to slide the counter out. The count in remain ties these
 * together: while it is above zero the counter stays and LateUpdate leaves the text alone, so the
 * number changes on landing. ResetCounter breaks off the whole sequence.
 */
#include "game/ui/RewardCoin.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/cannon/GameCamera.h"
#include "game/flow/ScoreController.h"
#include "game/framework/Palette.h"
#include "game/ui/UiBuild.h"

using eng::RectTransform;

namespace {
constexpr float kCoinSize = 34;
constexpr float kTopY = -100;  // in the goals row of the top bar, at its right end
}  // namespace

RewardCoin* RewardCoin::Instance() { return instance_; }

RewardCoin* RewardCoin::Create(eng::Transform* parent) {
  RectTransform* root = UiBuild::Node("RewardCoin", parent, RectTransform({1, 1}, {150, 46}, {kOriginX, kTopY}));
  auto* bg = root->gameObject()->AddComponent<eng::Image>(Palette::Wall.WithAlpha(0.85f), 26);
  bg->raycastTarget = false;
  bg->borderWidth = 2;
  bg->borderColor = Palette::Gold.WithAlpha(0.7f);
  auto* counter = root->gameObject()->AddComponent<RewardCoin>();
  counter->group = root->gameObject()->AddComponent<eng::CanvasGroup>(0.f);
  RectTransform* coin = UiBuild::Node("Coin", root->transform(), RectTransform({0, 0.5f}, {kCoinSize, kCoinSize}, {30, 0}));
  counter->coinImg = coin->gameObject()->AddComponent<eng::Image>(Palette::Gold, kCoinSize / 2);
  counter->coinImg->raycastTarget = false;
  counter->coinImg->borderWidth = 3;
  counter->coinImg->borderColor = Palette::CounterCoinRim;
  RectTransform* text = UiBuild::Node("Count", root->transform(), RectTransform({0, 0.5f}, {90, 44}, {96, 0}));
  counter->coinTxt = text->gameObject()->AddComponent<eng::Text>("+0", 28, Palette::Gold, true);
  counter->coinTxt->outline = true;
  counter->RefreshText();
  return counter;
}

void RewardCoin::Awake() {
  instance_ = this;
  rect_ = GetComponent<RectTransform>();
}

void RewardCoin::OnDestroy() {
  // If a newer counter has taken over the instance, destroying the older one must not clear it.
  if (instance_ == this) instance_ = nullptr;
}

void RewardCoin::RefreshText() {
  // Recorded even without a text, so LateUpdate does not find the same difference again on every
  // call.
  shownCoins_ = ScoreController::Instance().Coins;
  if (!coinTxt) return;
  // Formatted in place: GCC 12 warns falsely about the string concatenation here.
  char buf[16];
  // The longest int with its sign, the plus and the terminator takes 13 characters, so 16 are
  // enough.
  std::snprintf(buf, sizeof buf, "+%d", shownCoins_);
  coinTxt->text = buf;
}

// Follows the coins of this game while nothing is landing (a new game, a withdraw).
void RewardCoin::LateUpdate() {
  if (remain == 0 && ScoreController::Instance().Coins != shownCoins_) RefreshText();
}

float RewardCoin::SlideProgress() const {
  if (!rect_) return 0;
  // Sliding in lowers x from 130 to -86, hence the reversed subtraction: x = 22 gives 108 / 216 =
  // 0.5.
  return std::clamp((kOriginX - rect_->anchoredPosition.x) / (kOriginX - kTargetX), 0.f, 1.f);
}

// Covers the tweens targeted at the counter's own parts. Flights are targeted at their own rects
// and carry on.
void RewardCoin::KillCounterTweens() {
  if (eng::TweenManager* tm = eng::TweenManager::Find()) {
    tm->Kill(rect_);
    tm->Kill(group);
    tm->Kill(coinImg);
  }
}

void RewardCoin::Add(int rewardCoins, eng::Vec3 from) {
  if (rewardCoins <= 0) return;
  // Counted at once: the game may end (and settle its coins) while the coin is still flying.
  ScoreController& score = ScoreController::Instance();
  // Summed as long long so the addition cannot overflow an int, then capped at 2^30: 1073741800
  // plus 100 gives 1073741824.
  score.Coins = static_cast<int>(std::min<long long>(static_cast<long long>(score.Coins) + rewardCoins, 1 << 30));
  ++remain;
  Show();
  // The coin flies on the canvas from the world point to the counter's coin.
  auto* canvas = GetComponent<RectTransform>() ? GetComponent<RectTransform>()->canvas() : nullptr;
  // With no canvas or no coin image to fly to, the coin lands at once, which balances the ++remain
  // above and still updates the text.
  if (!canvas || !coinImg) {
    Land(nullptr);
    return;
  }
  const eng::Vec2 start = canvas->ScreenToCanvas(GameCamera::WorldToScreen(eng::Vec2(from)));
  RectTransform* fly =
      UiBuild::Node("FlyingCoin", canvas->transform(), RectTransform({0, 0}, {kCoinSize, kCoinSize}, start));
  auto* img = fly->gameObject()->AddComponent<eng::Image>(Palette::Gold, kCoinSize / 2);
  img->raycastTarget = false;
  img->borderWidth = 3;
  img->borderColor = Palette::CounterCoinRim;
  eng::GameObject* coin = fly->gameObject();
  // Kept so that ResetCounter can find and remove coins still on their way.
  flying_.push_back(coin);
  RectTransform* target = coinImg->rectTransform();
  const eng::Vec2 from2 = start;
  // InBack takes k below 0 at first, so the coin draws back a little before it sets off. The
  // target set below is what lets ResetCounter stop this flight.
  eng::DOValue(0, 1, kFlyTime, [fly, target, from2](float k) {
    // The counter may still be sliding in: aim at where its coin is now.
    const eng::Vec2 to = target->rect().center();
    fly->anchoredPosition = from2 + (to - from2) * k;
  })
      .SetEase(eng::Ease::InBack)
      .SetTarget(fly)
      .OnComplete([this, coin] { Land(coin); });
}

void RewardCoin::Show() {
  // Further coins join a counter that is already in. During the hide delay isShowing is false
  // again, so a new coin gets past this, cancels the waiting slide and moves in from the current
  // x.
  if (isShowing) return;
  isShowing = true;
  KillCounterTweens();
  RectTransform* rt = rect_;
  eng::DOValue(rt->anchoredPosition.x, kTargetX, kSlideTime, [rt](float x) { rt->anchoredPosition.x = x; })
      .SetEase(eng::Ease::OutQuad)
      .SetTarget(rt);
  eng::CanvasGroup* g = group;
  eng::DOValue(g->alpha, 1, kFadeTime, [g](float a) { g->alpha = a; }).SetTarget(g);
}

void RewardCoin::Land(eng::GameObject* coin) {
  if (coin) {
    // Taken off the list before it is destroyed, so ResetCounter cannot reach a coin that is gone.
    flying_.erase(std::remove(flying_.begin(), flying_.end(), coin), flying_.end());
    eng::Destroy(coin);
  }
  if (remain > 0) --remain;
  RefreshText();
  if (coinImg) {
    RectTransform* c = coinImg->rectTransform();
    c->scale = 0.8f;
    eng::DOValue(0.8f, 1, 0.1f, [c](float s) { c->scale = s; }).SetEase(eng::Ease::OutBack).SetTarget(coinImg);
  }
  Hide();
}

void RewardCoin::Hide() {
  // Other coins are still in flight; the last one to land gets past this.
  if (remain > 0) return;
  isShowing = false;
  KillCounterTweens();
  RectTransform* rt = rect_;
  eng::CanvasGroup* g = group;
  eng::DOValue(rt->anchoredPosition.x, kOriginX, kSlideTime, [rt](float x) { rt->anchoredPosition.x = x; })
      .SetDelay(kHideDelay)
      .SetEase(eng::Ease::InQuad)
      .SetTarget(rt);
  // Delayed by 0.25 + 0.3 - 0.1 = 0.45 s, so the fade covers the last 0.1 s of the slide and both
  // end at 0.55 s.
  eng::DOValue(g->alpha, 0, kFadeTime, [g](float a) { g->alpha = a; })
      .SetDelay(kHideDelay + kSlideTime - kFadeTime)
      .SetTarget(g);
}

void RewardCoin::ResetCounter() {
  eng::TweenManager* tm = eng::TweenManager::Find();
  for (eng::GameObject* coin : flying_) {
    // The flight is stopped before its coin is destroyed, as its callbacks hold plain pointers to
    // the coin and would still call Land.
    if (tm) tm->Kill(coin->GetComponent<RectTransform>());
    eng::Destroy(coin);
  }
  flying_.clear();
  remain = 0;
  isShowing = false;
  // Stopped before the resting values are written, or a running slide or fade would overwrite
  // them.
  KillCounterTweens();
  if (rect_) rect_->anchoredPosition.x = kOriginX;
  if (group) group->alpha = 0;
  if (coinImg) coinImg->rectTransform()->scale = 1;
  RefreshText();
}
