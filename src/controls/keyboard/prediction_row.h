#pragma once

#include <string>
#include <vector>

#include "base/event.h"
#include "base/namespaces.h"
#include "ui/values/color.h"

namespace Quendry {

class FontDef;
class KeyboardDictionary;
class Text;
class View;

/// The suggested words along the top of the on-screen keyboard.
class PredictionRow : public Object {
 public:
  /// The words are shown in the face of `font`. Rows that exist together share one dictionary.
  void Init(View& keyboard, const Ref<FontDef>& font, Color background);

  double Height() const;
  /// Suggests endings for the last word of `text`, once the dictionary has loaded.
  void ShowGuesses(const std::string& text);
  /// `text` with its last word replaced by `word`, which inherits a capital, and then a blank.
  static std::string Complete(const std::string& text, const std::string& word);

  /// Raised with a word that has been pressed.
  Event<const std::string&> Chosen;

 private:
  Ref<KeyboardDictionary> _dictionary;
  std::vector<Ref<Text>> _prediction;
  double _width = 0;
};

}  // namespace Quendry
