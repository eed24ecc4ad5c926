/*
 * Offers the player a way to go on after losing, for coins or for a video, and reports the answer
 * through one of two callbacks. ShowDialog packs the callbacks into the context. Both ways of
 * paying end in Revive, and the two declining buttons end in OnClose. The closed flag is shared by
 * these paths: whichever sets it first wins, and the others return without calling back.
 */
#include "game/ui/dialogs/ReviveDialog.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/framework/Palette.h"
#include "game/meta/CurrencyManager.h"
#include "game/ui/dialog/DialogBuilder.h"
#include "game/ui/dialog/DialogUtil.h"
#include "game/ui/dialog/TipsDialog.h"
#include "game/ui/dialogs/DialogReport.h"
#include "game/ui/dialogs/DialogShowing.h"
#include "game/ui/dialogs/GameDialogSounds.h"
#include "game/ui/dialogs/VideoOfferButton.h"

using namespace eng;

ReviveDialog* ReviveDialog::ShowDialog(int reviveTimes, std::function<void()> callback, std::function<void()> close) {
  if (FindShowingDialog<ReviveDialog>()) return nullptr;
  ReviveDialogContext c;
  c.reviveTimes = reviveTimes;
  c.Callback = std::move(callback);
  c.CloseCallback = std::move(close);
  return static_cast<ReviveDialog*>(DialogUtil::ShowDialogWithContext(kName, std::move(c), true));
}

void ReviveDialog::Show() {
  GameDialogSounds::ConfirmRevive();
  // The line stays empty on the first offer; with two revives behind it, it reads "Revives used:
  // 2".
  if (reviveTimesText)
    reviveTimesText->text = dialogContext.reviveTimes > 0 ? "Revives used: " + std::to_string(dialogContext.reviveTimes) : "";
  Dialog::Show();
  if (coinFullBtn) {
    GameObject* go = coinFullBtn->gameObject();
    Transform* parent = go->transform()->parent();
    // The template puts the button in a parent with a CanvasGroup, and fading that parent takes
    // the lip along. Without such a parent the button itself gets the group.
    GameObject* holder = parent && parent->gameObject()->GetComponent<CanvasGroup>() ? parent->gameObject() : go;
    CanvasGroup* g = holder->GetComponent<CanvasGroup>();
    if (!g) g = holder->AddComponent<CanvasGroup>();
    g->alpha = 0;
    Button* button = coinFullBtn;
    // Hidden and disabled together; the press is given back only when the fade starts.
    button->SetInteractable(false);
    // The fade starts after 2 seconds and ends at 2.3, so the button can already be pressed while
    // it is still fading in.
    DOFade([g] { return g->alpha; }, [g](float a) { g->alpha = a; }, 1.0f, kCoinButtonFade)
        .SetDelay(kCoinButtonDelay)
        .SetUpdate(true)
        .SetTarget(this)
        .OnStart([button] { button->SetInteractable(true); });
  }
}

void ReviveDialog::OnReviveCoinClick(int money) {
  // The coins are taken only while the offer is open: a second press must not pay again.
  if (closed || isClosing()) return;
  GameDialogSounds::Button();
  CurrencyManager& currency = CurrencyManager::Instance();
  // Too few coins only bring up the tip: closed stays false, so the player can still watch a
  // video, decline or press again. A balance of exactly the price is enough.
  if (currency.Coins() < money) {
    TipsDialog::ShowDialog(kNoCoinsTip);
  } else {
    currency.Reduce(CurrencyType::Coin, money, "revive");
    Revive();
  }
  // Reached on both branches, so these events count presses on the open offer, not payments.
  DialogReport::SendCustomEvent("coins_revive");
  DialogReport::Report("coins_revive", "", "");
}

// A reward that arrives after the offer was answered ends at the closed check in Revive.
void ReviveDialog::OnVideoRewarded() { Revive(); }

void ReviveDialog::Revive() {
  if (closed) return;
  // Set before Close and the callback, so a call that comes back in from either is turned away.
  closed = true;
  GameDialogSounds::Button();
  // Copied out first, so the call after Close does not depend on the dialog still holding its
  // context.
  auto callback = dialogContext.Callback;
  Close();
  if (callback) callback();
}

void ReviveDialog::OnClose() {
  if (closed) return;
  closed = true;
  // Same order as in Revive: flag, copy, close, then the call.
  auto callback = dialogContext.CloseCallback;
  Close();
  if (callback) callback();
  DialogReport::Report("revive", "close", "");
}

GameObject* ReviveDialog::BuildTemplate(GameObject*) {
  auto* d = DialogBuilder::Create<ReviveDialog>(kName, {460, 600});
  RectTransform* frame = d->frameImage;
  DialogBuilder::Title(frame, "Continue?");
  DialogBuilder::Label(frame, "The bricks reached the cannon.", {0, 186}, 26, Palette::TextDim);
  DialogBuilder::Label(frame, "Revive to push them back up.", {0, 150}, 26, Palette::TextDim);
  d->reviveTimesText = DialogBuilder::Label(frame, "", {0, 104}, 22, Palette::TextDim);

  // The revive sign: a green disc with a plus.
  RectTransform* ring = DialogBuilder::Node("ReviveSign", frame, {0.5f, 0.5f}, {96, 96}, {0, 30});
  auto* ringImage = ring->gameObject()->AddComponent<Image>(Palette::Green, 48);
  ringImage->topLighten = 0.12f;
  ringImage->raycastTarget = false;
  RectTransform* plus = DialogBuilder::Node("Plus", ring, {0.5f, 0.5f}, {96, 96});
  plus->gameObject()->AddComponent<Text>("+", 72, Palette::Text, true)->outline = true;

  // The pay button and its lip fade in together, so they share a group.
  RectTransform* payGroup = DialogBuilder::Node("CoinRevive", frame, {0.5f, 0.5f}, {340, 100}, {0, -80});
  payGroup->gameObject()->AddComponent<CanvasGroup>();
  Button* pay = DialogBuilder::AddButton(payGroup, "Revive", DialogBuilder::Primary, {0, 0}, {340, 88});
  // The word on the left, the price chip on the right.
  auto* payRect = pay->gameObject()->GetComponent<RectTransform>();
  if (Text* word = pay->gameObject()->GetComponentInChildren<Text>()) word->rectTransform()->Stretch(0, 0, 130, 0);
  // Centred at 96 and 116 wide, the chip covers 38 to 154 from the button's middle, inside its
  // half width of 170. The 130 taken from the word's rectangle is about the strip from 38 to the
  // edge.
  RectTransform* chip = DialogBuilder::Node("Price", payRect, {0.5f, 0.5f}, {116, 56}, {96, 0});
  chip->gameObject()->AddComponent<Image>(Palette::Green.Scaled(0.7f), 28)->raycastTarget = false;
  RectTransform* coin = DialogBuilder::Node("Coin", chip, {0.5f, 0.5f}, {32, 32}, {-30, 0});
  auto* coinImage = coin->gameObject()->AddComponent<Image>(Palette::Gold, 16);
  coinImage->raycastTarget = false;
  coinImage->borderWidth = 2;
  coinImage->borderColor = Palette::Yellow.Scaled(0.7f);
  // Within the chip's half width of 58, the coin covers -46 to -14 and the price -12 to 48, so
  // they do not touch.
  RectTransform* price = DialogBuilder::Node("PriceText", chip, {0.5f, 0.5f}, {60, 56}, {18, 0});
  price->gameObject()->AddComponent<Text>(std::to_string(kRevivePrice), 30, Palette::Gold, true)->outline = true;
  d->coinFullBtn = pay;
  pay->settleSeconds = Button::kPaidSettleSeconds;
  Weak<ReviveDialog> self(d);
  pay->onClick = [self] {
    if (ReviveDialog* r = self.get()) r->OnReviveCoinClick(kRevivePrice);
  };

  // The video button comes and goes with its lip, so both sit in one holder.
  RectTransform* videoOffer = DialogBuilder::Node("VideoOffer", frame, {0.5f, 0.5f}, {340, 92}, {0, -180});
  Button* video = DialogBuilder::AddButton(videoOffer, "Watch a Video", DialogBuilder::Secondary, {0, 0}, {340, 80});
  // Attach binds the press itself, so no onClick is set here, and it shows the holder only while a
  // video is ready.
  VideoOfferButton::Attach(video, AdViewIDType::Revive, [self] {
    if (ReviveDialog* r = self.get()) r->OnVideoRewarded();
  }, videoOffer->gameObject());

  Button* no = DialogBuilder::AddButton(frame, "No Thanks", DialogBuilder::Secondary, {0, -258}, {200, 56});
  no->gameObject()->GetComponent<Image>()->color = Palette::Panel;
  Button* cross = DialogBuilder::CloseCross(frame);
  // Both mean no, so they share OnClose and its callback.
  for (Button* b : {no, cross})
    b->onClick = [self] {
      if (ReviveDialog* r = self.get()) r->OnClose();
    };
  return d->gameObject();
}
