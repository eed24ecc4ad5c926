#pragma once

namespace eng {
class Image;
class RectTransform;
class Text;
}  // namespace eng
class GameWinBanner;
class ZerrowTransformEffect;

// The looks of the HUD's small appearances, authored as transform effect sequences: this is the one
// place their timings and curves are set. Each builder fills an empty effect and puts its targets
// where the sequence starts from; playing it forwards shows the look.
class UiEffectSequences {
 public:
  // A star lighting: it grows from nothing past its size and settles, glowing pale and warming to gold.
  static constexpr float kStarSeconds = 0.3f;
  static void StarLight(ZerrowTransformEffect& effect, eng::Text& star);

  // The speed-up badge: it drops a little into place while it grows from 60 %.
  static constexpr float kSpeedUpSeconds = 0.25f;
  static constexpr float kSpeedUpDrop = 36;  // canvas units above its place it starts from
  static constexpr float kSpeedUpFrom = 0.6f;
  static void SpeedUpIn(ZerrowTransformEffect& effect, eng::RectTransform& badge);

  // The victory banner: a glow opens, the ribbon pops in with a ring of light, swells and settles, a
  // wide light spreads behind, and it holds (kWinEnterSeconds in all); then it leaves, shrinking away
  // while it fades (kWinLeaveSeconds).
  static constexpr float kWinEnterSeconds = 1.9f;
  static constexpr float kWinLeaveSeconds = 0.6f;
  static void WinBannerEnter(ZerrowTransformEffect& effect, GameWinBanner& banner);
  static void WinBannerLeave(ZerrowTransformEffect& effect, GameWinBanner& banner);
};
