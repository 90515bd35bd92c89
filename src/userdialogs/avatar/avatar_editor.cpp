/*
 * Puts a live figure in the middle of a set of pages and decides what OK does with its changes.
 * Every Init builds the frame first, because the figure is made inside _clip, and then hands the
 * figure to Create. The pages get the figure's own preferences, so their choices reach it without
 * passing through this class; the wheelchair box is handled here. Accept stores the result, and
 * the dialog closes in a second step through the command queue.
 */
#include "userdialogs/avatar/avatar_editor.h"

#include <cmath>

#include "controls/dialogs/button_row.h"
#include "controls/options/check_box.h"
#include "controls/options/tab_control.h"
#include "data/store/xml_data_repository.h"
#include "frame/window/window.h"
#include "resources/font_resource.h"
#include "resources/languages/system_language.h"
#include "ui/elements/placement_utils.h"
#include "ui/look_and_feel.h"
#include "ui/text/font_def.h"
#include "userdialogs/avatar/avatar_tab.h"
#include "userdialogs/save_error.h"
#include "users/avatar/avatar.h"
#include "users/avatar/avatar_colors.h"

namespace Quendry {
namespace {

namespace Teacher = SystemLanguage::Teacher;
namespace Help = SystemLanguage::Teacher::HelpText;
using Grid = AvatarTab::Grid;
using Palette = AvatarTab::Palette;

constexpr Size kTabsSize{871, 515};
constexpr TimeSpan kZoomDuration = TimeSpan::FromSeconds(0.5);

}  // namespace

const Ref<TextResource>& AvatarEditor::DialogTitle() {
  static const auto title = Make<TextResource>(LanguageId::SystemLanguage, "My Avatar");
  return title;
}

void AvatarEditor::Init(Window& window) {
  Init(window, window.User());
}

void AvatarEditor::Init(Window& window, const Ref<UserIcon>& user) {
  InitFrame(window);
  Create(Make<Avatar>(*_clip, user, true));
}

void AvatarEditor::Init(Window& window, const XmlDocument& settings, const std::string& userName) {
  InitFrame(window);
  const XmlDocument copy = Xml::Clone(settings);
  Xml::SetAttribute(copy->child(UserFile::XmlRoot), UserFile::XmlUser, userName);
  Create(Make<Avatar>(*_clip, copy, true));
}

// The edited figure is a separate one built from the avatar's document. The avatar itself is
// written to only in Accept, so Cancel leaves it as it was.
void AvatarEditor::Init(Window& window, const Ref<Avatar>& avatar, const std::string& userName) {
  Init(window, avatar->GetPreferences()->Document(), userName);
  _original = avatar;
}

void AvatarEditor::InitFrame(Window& window) {
  ModalDialog::Init(window, DialogTitle(), DialogWidth, DialogHeight);
  SetCloseButton(true);
  _clip = Make<View>(*this);
  _clip->SetBackColor(Colors::Transparent);
  // The clip lies over the pages, so it must let the mouse through to the buttons beneath.
  _clip->SetIgnoreMouse(true);
}

// The order matters: the pages read _avatar and are added to _tabs, and PlaceFigure measures
// _body, which AddBodyPage makes.
void AvatarEditor::Create(Ref<Avatar> figure) {
  _avatar = std::move(figure);
  _tabs = Make<TabControl>(*this, Make<FontDef>(FontResource::LucidaSans(), 14), kTabsSize.Width,
                           kTabsSize.Height);
  PlacementUtils::PlaceXCentered(*_tabs, ClientBounds(), ClientBounds().Y + 15, 50);
  AddPages();
  AddBodyPage();
  PlaceFigure();
  AddButtons();
}

void AvatarEditor::AddPages() {
  const Avatar& figure = *_avatar;
  _tabs->AddTab(Teacher::Head(),
                Make<AvatarTab>(*this, Grid{figure.HeadId(), Help::AvatarHeadShape(), 1.5},
                                Palette{AvatarColors::Skin::Colors, figure.SkinColor(),
                                        Help::AvatarHeadColor()}));
  _tabs->AddTab(Teacher::Hair(),
                Make<AvatarTab>(*this, Grid{figure.HairId(), Help::AvatarHairStyle(), 1.25},
                                Palette{AvatarColors::Hair::Colors, figure.HairColor(),
                                        Help::AvatarHairColor()}));
  _tabs->AddTab(
      Teacher::Eyes(),
      Make<AvatarTab>(*this, Grid{figure.EyeId(), Help::AvatarEyes(), 3},
                      Palette{AvatarColors::Eye::Colors, figure.EyeColor(), Help::AvatarEyeColor()},
                      Grid{figure.GlassesId(), Help::AvatarGlasses(), 2.75, /*AllowNone=*/true}));
  _tabs->AddTab(Teacher::NoseMouth(),
                Make<AvatarTab>(*this, Grid{figure.NoseId(), Help::AvatarNose(), 4.5},
                                Grid{figure.MouthId(), Help::AvatarMouth(), 4.5}));
  _tabs->AddTab(
      Teacher::Eyebrows(),
      Make<AvatarTab>(*this, Grid{figure.EyebrowId(), Help::AvatarEyebrows(), 2},
                      Grid{figure.BeardId(), Help::AvatarBeards(), 3, /*AllowNone=*/true}));
}

void AvatarEditor::AddBodyPage() {
  _body = Make<AvatarTab>(
      *this, Grid{_avatar->HatId(), Help::AvatarHat(), 1.25, /*AllowNone=*/true},
      Palette{AvatarColors::Shirt::Colors, _avatar->AvatarColor(), Help::AvatarClothesColor()});
  // The box sits on the page, but AvatarTab::HandleCommand does not take its command; the editor's
  // HandleCommand does.
  _wheelchair = Make<CheckBox>(*_body, Teacher::Wheelchair());
  _wheelchair->SetSelected(_avatar->Wheelchair());
  _wheelchair->Place(_body->Width() - _wheelchair->Width() - 75,
                     _body->Height() - _wheelchair->Height() - 20, 100);
  _tabs->AddTab(Teacher::Body(), _body);
}

// The page's bounds are shifted by the position of _tabs to get dialog coordinates. The clip is
// 1.4 figure widths wide, so at ScaleBig, 1.15 widths, 0.125 of a width stays free on each side.
// Scaling about the middle of the top edge keeps the top of the figure in place while the rest
// grows or shrinks below it.
void AvatarEditor::PlaceFigure() {
  const Rect page = _body->Bounds().OffsetRect(_tabs->X(), _tabs->Y());
  _clip->SetBounds(RectUtils::Centered(1.4 * _avatar->Width(), page.Height, page));
  _clip->SetZ(100);
  _avatar->SetScaleCenter({_avatar->Width() / 2, 0});
  _avatar->SetScale(ScaleBig);
  _avatar->Place(RectUtils::Centered(_avatar->Width(), _clip->Width()), 35, 1);
}

void AvatarEditor::AddButtons() {
  _ok = ButtonRow::MakeOk(*this);
  _cancel = ButtonRow::MakeCancel(*this);
  const double space = std::floor(LookAndFeel::Fonts::DialogText()->Height() * 0.75);
  ButtonRow::PlaceRight({_cancel, _ok}, ClientBounds(),
                        {.Side = 38.4, .Gap = space, .Bottom = space});
}

// The button is hidden and not dropped, because HandleCommand still compares against its command.
void AvatarEditor::HideCancelButton() {
  _cancel->SetVisible(false);
}

void AvatarEditor::OnSelectTab(const AvatarTab& tab) {
  _avatar->ScaleTo(_body == &tab ? ScaleSmall : ScaleBig, kZoomDuration);
}

bool AvatarEditor::HandleCommand(const CommandInfo& command) {
  if (command == _ok->Command()) {
    Accept();
  } else if (command == _cmdOkPart2) {
    QueueCommand(_commandOk);
    Close();
  } else if (command == _wheelchair->SelectionCommand()) {
    _avatar->SetWheelchair(_wheelchair->Selected());
  } else if (command == _cancel->Command()) {
    Close();
  } else {
    return ModalDialog::HandleCommand(command);
  }
  return true;
}

// A failed save shows the error and returns before anything is queued, so the dialog stays open
// and OK can be pressed again. When an original was given, the settings are copied into it and
// Save is not called.
void AvatarEditor::Accept() {
  _tabs->OnOk();
  if (_original) {
    _original->CopySettings(*_avatar);
  } else if (const auto failure = XmlDataRepository::Save(_avatar->GetPreferences())) {
    ShowSaveError(*GetWindow(), "Avatar", *failure);
    return;
  }
  // A new command for each accepted OK, so that one still queued from an earlier press no longer
  // matches in HandleCommand.
  _cmdOkPart2 = CommandInfo::New();
  QueueCommand(_cmdOkPart2, TimeSpan::FromMilliseconds(1));
}

}  // namespace Quendry
