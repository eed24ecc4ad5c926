#pragma once
#include "game/meta/guide/EGuideType.h"

class AppEvent;

// A pending hint waiting for its trigger on the bus (GUIDE_TRIGGER) from its creation until Close().
class GuideBase {
 public:
  GuideBase();
  virtual ~GuideBase();
  GuideBase(const GuideBase&) = delete;
  GuideBase& operator=(const GuideBase&) = delete;

  virtual void OnGuide(AppEvent& evt) = 0;
  void Close();

 private:
  bool listening_ = false;
};
