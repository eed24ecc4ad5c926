/*
 * Builds the bounded message: a name of 80 characters leaves 240 - 80 - 2 = 158 for the fault.
 */
#include "game/board/level/LevelError.h"

#include "game/framework/SafeText.h"

std::string LevelError::Line(const std::string& source, const std::string& fault) {
  const std::string name = SafeText::Printable(source, kMaxSourceLength, /*keepEnd=*/true);
  return name + ": " + SafeText::Printable(fault, kMaxLineLength - name.size() - 2);
}
