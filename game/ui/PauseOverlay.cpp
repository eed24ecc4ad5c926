/*
 * Covers the screen during a pause and resumes the game on a tap. Show and Hide only toggle the
 * child view; pausing is up to the caller, and the controller must be in its Pause state by the
 * next LateUpdate or the overlay closes again. The component lives on the root, outside the view
 * it switches off.
 */
#include "game/ui/PauseOverlay.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/flow/GameController.h"
#include "game/framework/Palette.h"
#include "game/ui/UiBuild.h"

using eng::RectTransform;

PauseOverlay* PauseOverlay::Create(eng::Transform* parent) {
  RectTransform* root = UiBuild::Node("PauseOverlay", parent, RectTransform());
  root->Stretch();
  auto* overlay = root->gameObject()->AddComponent<PauseOverlay>();

  RectTransform* view = UiBuild::Node("View", root->transform(), RectTransform());
  view->Stretch();
  view->gameObject()->AddComponent<eng::Image>(Palette::Backdrop);
  // Shares the node with the backdrop image, so the button's area is the full stretched view.
  overlay->resumeButton = view->gameObject()->AddComponent<eng::Button>();
  overlay->resumeButton->pressedScale = 1;  // the whole screen is the button: it must not squash
  overlay->resumeButton->onClick = [overlay] { overlay->OnResumeClick(); };

  RectTransform* panel = UiBuild::Node("Panel", view->transform(), RectTransform({0.5f, 0.55f}, {360, 200}));
  auto* img = panel->gameObject()->AddComponent<eng::Image>(Palette::Panel, 28);
  img->borderWidth = 2;
  img->borderColor = Palette::PanelBorder;
  // Lets presses on the panel through to the backdrop, so tapping the box itself resumes as well.
  img->raycastTarget = false;
  UiBuild::Node("Title", panel->transform(), RectTransform({0.5f, 0.5f}, {320, 56}, {0, 36}))
      ->gameObject()
      ->AddComponent<eng::Text>("Paused", 44, Palette::Text, true);
  UiBuild::Node("Hint", panel->transform(), RectTransform({0.5f, 0.5f}, {320, 32}, {0, -38}))
      ->gameObject()
      ->AddComponent<eng::Text>("Tap to resume", 26, Palette::TextDim);
  overlay->view = view->gameObject();
  overlay->view->SetActive(false);
  return overlay;
}

bool PauseOverlay::shown() const { return view && view->activeSelf(); }

void PauseOverlay::Show() {
  if (view) view->SetActive(true);
}

void PauseOverlay::Hide() {
  if (view) view->SetActive(false);
}

void PauseOverlay::OnResumeClick() {
  Hide();
  // A controller assigned to the field comes before the global instance; with neither, the view
  // closes and nothing is resumed.
  GameController* gc = gameController ? gameController : GameController::Instance();
  if (gc) gc->PauseGame(false);
}

void PauseOverlay::LateUpdate() {
  // A restart or the way home while paused leaves nothing to resume.
  GameController* gc = gameController ? gameController : GameController::Instance();
  if (shown() && (!gc || gc->GameState() != GameController::State::Pause)) Hide();
}
