#pragma once

#include <string>
#include <vector>

#include "base/namespaces.h"
#include "base/object.h"
#include "controls/text/text_box_type.h"
#include "ui/values/color.h"
#include "ui/values/geometry.h"

namespace Quendry {

class Keyboard;
class KeyboardKey;
class ScanGroup;
class TextBox;

/// Makes and places the keys of a new keyboard, row by row, each row in a scan group of its own.
class KeyboardLayout {
 public:
  /// Whether the screen is too narrow for the wide layout.
  static bool IsCondensed();
  /// The colours of special keys and of letters.
  static Color Blue();
  static Color Yellow();

  KeyboardLayout(Keyboard& keyboard, const TextBox& textBox);

  void AddKeys();

 private:
  using Row = std::vector<std::string>;

  struct KeyLook {
    Color color;
    Size size;
  };

  bool IsNumPad() const { return _type == TextBoxType::Numeric; }
  bool HasSymbols() const { return _type == TextBoxType::Full || _type == TextBoxType::Password; }
  /// Always four; the first is empty where there are no digits.
  std::vector<Row> Rows() const;
  std::vector<Row> CondensedRows() const;
  KeyLook GetResource(const std::string& key) const;
  /// A key of the usual height.
  Size KeySize(double width) const;
  /// Of the keys of the bottom row that have no size of their own.
  Size SmallKeySize() const;
  double RowStep() const;
  double RowStart(int row) const;

  void Measure(const std::vector<Row>& rows);
  void BeginRow(double x);
  Ref<KeyboardKey> AddKey(const std::string& key, const KeyLook& look, bool special);
  Ref<KeyboardKey> AddSpecialKey(const std::string& key);
  void AddRow(const Row& row, int index);
  void AddBottomRow();
  bool AddPageKeys();
  void AddWordBank();
  void AddBankKey(const std::string& word, const KeyLook& look);
  void AssignEmoji();
  void AssignSymbols();

  Keyboard& _keyboard;
  const TextBox& _textBox;
  TextBoxType _type;
  bool _condensed;
  std::string _acceptWord;

  double _keyWidth = 0;
  double _gapX = 0;
  double _gapY = 0;
  /// Where the row of Q begins.
  double _indent = 0;
  double _firstRowY = 0;

  /// Where the next key goes.
  Point _next;
  Ref<ScanGroup> _rowGroup;
};

}  // namespace Quendry
