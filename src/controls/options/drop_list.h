#pragma once

#include <vector>

#include "controls/options/captioned_control.h"
#include "controls/options/drop_list_data.h"
#include "engine/widgets/dropdown.h"

namespace Quendry {

/// Shows the selected one of its entries, and on a tap the list of all.
///
///     _year = Make<DropList>(*this, 90, 500);
///     _year->Add("2024");
///     _year->PlaceWithCaption(label);
///     if (command == _year->SelectionCommand()) ShowYear(_year->SelectionText());
class DropList : public CaptionedControl {
 public:
  using Entries = std::vector<DropListData>;

  struct DropListItem : Engine::DropdownOption {
    void Init(DropListData data, Color color);
    const std::string& ToString() const { return Data.ToString(); }

    DropListData Data;
    /// Of the closed control's text while this entry is selected.
    Color TextColor;
  };

  static constexpr int NoSelection = Engine::Dropdown::NoValue;
  static constexpr Padding LabelPadding{0, 8};
  static constexpr Padding ItemPadding{0, 3};
  static constexpr Padding ContentPadding{0, 3};
  static Color DefaultTextColor() { return TextColorFor(true); }
  static Color InactiveColor() { return TextColorFor(false); }
  static double GetHeight(const Ref<FontDef>& font);

  /// `height` is that of the open list, and at least 150. Without a font it takes the view's.
  void Init(View& owner, const Entries& data, double width, double height,
            Ref<FontDef> font = nullptr);
  void Init(View& owner, double width, double height, Ref<FontDef> font = nullptr);
  /// With a new label, unless `caption` is empty. Place both with `PlaceCaption`.
  void Init(View& owner, const Ref<TextResource>& caption, const Entries& data, double width,
            double height, std::optional<double> captionSpacing = {});
  /// As the next line of a group box.
  void Init(GroupBox& owner, const Ref<TextResource>& caption, const Entries& data, double width,
            double height);
  void Init(GroupBox& owner, const Ref<TextResource>& caption, double width, double height);

  /// Empty once it is gone.
  Ref<Engine::Dropdown> GetDropdown() const { return _dropDown.Live(); }

  // Entries. Inserting and removing keep the selected index, not the selected entry.

  /// The first entry becomes the selection.
  void Add(const DropListData& data) { Insert(Count(), data); }
  void Insert(int pos, const DropListData& data);
  void SetData(const Entries& data);
  /// These two look for that very object, not for an equal one.
  bool Contains(const DropListData& data) const {
    return IndexOf(data, &DropListData::IsSame) >= 0;
  }
  bool Remove(const DropListData& data);
  /// Leaves nothing selected, and queues nothing.
  void Clear();
  /// Asks the entries that choose their own colour again.
  void Refresh();
  void RenameItem(int pos, std::string text);

  int Count() const;
  Entries GetData() const;
  /// Empty for an index without an entry.
  Ref<DropListItem> GetItem(int index) const;
  Ref<DropListItem> Item(int index) const { return GetItem(index); }

  // Selection

  /// `NoSelection` for none, as in an empty list. An index beyond the end selects the last entry.
  int Selection() const;
  void SetSelection(int index);
  Ref<DropListItem> SelectedItem() const { return GetItem(Selection()); }
  DropListData SelectionData() const;
  /// Selects the first equal entry, if there is one.
  void SetSelectionData(const DropListData& data);
  std::string SelectionText() const;
  /// Queued on the owner whenever the index changes, by the user or by a call.
  const CommandInfo& SelectionCommand() const { return _selectionCommand; }
  void SetSelectionCommand(CommandInfo command) { _selectionCommand = std::move(command); }

  void SetActive(bool active) override;
  void Update() override;

 private:
  using Match = bool (DropListData::*)(const DropListData&) const;

  int IndexOf(const DropListData& data, Match matches) const;
  void OnSelectionChanged();
  void UpdateTextColor();

  Weak<Engine::Dropdown> _dropDown;
  CommandInfo _selectionCommand = CommandInfo::New();
  bool _enabled = true;
};

}  // namespace Quendry
