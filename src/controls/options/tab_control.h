#pragma once

#include <vector>

#include "controls/options/tab_button.h"

namespace Quendry {

/// A strip of tabs over their pages, of which only that of the pushed tab is visible.
///
///     _tabs = Make<TabControl>(*this, DefaultFont(), 700, 400);
///     _tabs->AddTab(caption, Make<SoundPage>(*_tabs));
///     if (command == _ok->Command() && _tabs->OnOk()) Close();
class TabControl : public View {
 public:
  static constexpr double TabSpacing = 1;

  /// Centred in its owner. Tabs that are not pushed take `inactiveColor`, by default the theme's.
  void Init(View& owner, Ref<FontDef> font, double width, double height,
            std::optional<Color> inactiveColor = {});
  void Init(View& owner, Ref<FontDef> font, double width, double height, Color captionColor,
            Color activeColor, Color inactiveColor, Color rolloverColor);

  /// The caption is black. The first tab is selected. Without an `insertBefore` that is in the
  /// strip, the tab goes behind the previous one, or to `startX`.
  Ref<TabButton> AddTab(const Ref<TextResource>& text, const Ref<TabView>& pane,
                        const Ref<TextResource>& rolloverHelp = nullptr,
                        const Ref<TabButton>& insertBefore = nullptr);
  Ref<TabButton> AddTab(const Ref<TextResource>& text, const Ref<TabView>& pane, double startX,
                        const Ref<TextResource>& rolloverHelp = nullptr,
                        const Ref<TabButton>& insertBefore = nullptr);
  /// The same, with the caption in `CaptionColor`.
  Ref<TabButton> AddTabWithCaptionColor(const Ref<TextResource>& text, const Ref<TabView>& pane,
                                        const Ref<TextResource>& rolloverHelp = nullptr,
                                        const Ref<TabButton>& insertBefore = nullptr);
  Ref<TabButton> AddTabWithCaptionColor(const Ref<TextResource>& text, const Ref<TabView>& pane,
                                        double startX,
                                        const Ref<TextResource>& rolloverHelp = nullptr,
                                        const Ref<TabButton>& insertBefore = nullptr);

  int Count() const { return static_cast<int>(_tabs.size()); }
  /// Empty for an index without a tab.
  Ref<TabButton> Item(int index) const;
  std::vector<Ref<TabButton>> GetTabs() const { return _tabs; }

  /// Empty, or -1, when no tab is pushed.
  Ref<TabButton> Selected() const { return Item(SelectedPos()); }
  int SelectedPos() const;
  /// No page is told.
  void SetSelected(const Ref<TabButton>& tab);
  /// Only the page that is left is told.
  void SetSelectedPos(int index);

  /// Asks the pages from the last to the first, until one refuses.
  bool OnOk();

  /// Free for its owner; never queued.
  const CommandInfo& Command() const { return _command; }
  void SetCommand(CommandInfo command) { _command = std::move(command); }
  /// Of the captions and the pages.
  const Ref<FontDef>& Font() const { return _font; }
  Size ChildSize() const { return _childSize; }

  /// A tab takes these when its state next changes.
  Color InactiveColor() const { return _inactiveColor; }
  void SetInactiveColor(Color color) { _inactiveColor = color; }
  Color ActiveColor() const { return _activeColor; }
  void SetActiveColor(Color color) { _activeColor = color; }
  Color RolloverColor() const { return _rolloverColor; }
  void SetRolloverColor(Color color) { _rolloverColor = color; }
  Color CaptionColor() const { return _captionColor; }
  void SetCaptionColor(Color color) { _captionColor = color; }

  void Purge() override;

 private:
  Ref<TabButton> InsertTab(const Ref<TabButton>& tab, const Ref<TextResource>& rolloverHelp,
                           const Ref<TabButton>& insertBefore);

  std::vector<Ref<TabButton>> _tabs;
  Ref<FontDef> _font;
  CommandInfo _command;
  Size _childSize;
  Color _inactiveColor;
  Color _activeColor;
  Color _rolloverColor;
  Color _captionColor = Colors::Black;
  double _nextTabX = 0;
};

}  // namespace Quendry
