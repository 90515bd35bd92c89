#include "frame/events/key_info.h"

namespace Quendry {

constexpr KeyInfo KeyInfo::Empty;

constexpr KeyInfo KeyInfo::Backspace{KeyCode::Backspace};
constexpr KeyInfo KeyInfo::Tab{KeyCode::Tab};
constexpr KeyInfo KeyInfo::Enter{KeyCode::Return};
constexpr KeyInfo KeyInfo::Escape{KeyCode::Escape};
constexpr KeyInfo KeyInfo::Space{KeyCode::Space};
constexpr KeyInfo KeyInfo::PageUp{KeyCode::PageUp};
constexpr KeyInfo KeyInfo::PageDown{KeyCode::PageDown};
constexpr KeyInfo KeyInfo::End{KeyCode::End};
constexpr KeyInfo KeyInfo::Home{KeyCode::Home};
constexpr KeyInfo KeyInfo::Left{KeyCode::LeftArrow};
constexpr KeyInfo KeyInfo::Up{KeyCode::UpArrow};
constexpr KeyInfo KeyInfo::Right{KeyCode::RightArrow};
constexpr KeyInfo KeyInfo::Down{KeyCode::DownArrow};
constexpr KeyInfo KeyInfo::Delete{KeyCode::Delete};

constexpr KeyInfo KeyInfo::F1{KeyCode::F1};
constexpr KeyInfo KeyInfo::F2{KeyCode::F2};
constexpr KeyInfo KeyInfo::F3{KeyCode::F3};
constexpr KeyInfo KeyInfo::F4{KeyCode::F4};
constexpr KeyInfo KeyInfo::F5{KeyCode::F5};
constexpr KeyInfo KeyInfo::F6{KeyCode::F6};
constexpr KeyInfo KeyInfo::F7{KeyCode::F7};
constexpr KeyInfo KeyInfo::F8{KeyCode::F8};
constexpr KeyInfo KeyInfo::F9{KeyCode::F9};
constexpr KeyInfo KeyInfo::F10{KeyCode::F10};
constexpr KeyInfo KeyInfo::F11{KeyCode::F11};
constexpr KeyInfo KeyInfo::F12{KeyCode::F12};

constexpr KeyInfo KeyInfo::D0{KeyCode::Digit0};
constexpr KeyInfo KeyInfo::D1{KeyCode::Digit1};
constexpr KeyInfo KeyInfo::D2{KeyCode::Digit2};
constexpr KeyInfo KeyInfo::D3{KeyCode::Digit3};
constexpr KeyInfo KeyInfo::D4{KeyCode::Digit4};
constexpr KeyInfo KeyInfo::D5{KeyCode::Digit5};
constexpr KeyInfo KeyInfo::D6{KeyCode::Digit6};
constexpr KeyInfo KeyInfo::D7{KeyCode::Digit7};
constexpr KeyInfo KeyInfo::D8{KeyCode::Digit8};
constexpr KeyInfo KeyInfo::D9{KeyCode::Digit9};

constexpr KeyInfo KeyInfo::NumPad0{KeyCode::Keypad0};
constexpr KeyInfo KeyInfo::NumPad1{KeyCode::Keypad1};
constexpr KeyInfo KeyInfo::NumPad2{KeyCode::Keypad2};
constexpr KeyInfo KeyInfo::NumPad3{KeyCode::Keypad3};
constexpr KeyInfo KeyInfo::NumPad4{KeyCode::Keypad4};
constexpr KeyInfo KeyInfo::NumPad5{KeyCode::Keypad5};
constexpr KeyInfo KeyInfo::NumPad6{KeyCode::Keypad6};
constexpr KeyInfo KeyInfo::NumPad7{KeyCode::Keypad7};
constexpr KeyInfo KeyInfo::NumPad8{KeyCode::Keypad8};
constexpr KeyInfo KeyInfo::NumPad9{KeyCode::Keypad9};
constexpr KeyInfo KeyInfo::Decimal{KeyCode::KeypadPeriod};
constexpr KeyInfo KeyInfo::Add{KeyCode::KeypadPlus};
constexpr KeyInfo KeyInfo::Subtract{KeyCode::KeypadMinus};
constexpr KeyInfo KeyInfo::Multiply{KeyCode::KeypadMultiply};
constexpr KeyInfo KeyInfo::Divide{KeyCode::KeypadDivide};
constexpr KeyInfo KeyInfo::KeypadEnter{KeyCode::KeypadEnter};

constexpr KeyInfo KeyInfo::A{KeyCode::A};
constexpr KeyInfo KeyInfo::B{KeyCode::B};
constexpr KeyInfo KeyInfo::C{KeyCode::C};
constexpr KeyInfo KeyInfo::D{KeyCode::D};
constexpr KeyInfo KeyInfo::E{KeyCode::E};
constexpr KeyInfo KeyInfo::F{KeyCode::F};
constexpr KeyInfo KeyInfo::G{KeyCode::G};
constexpr KeyInfo KeyInfo::H{KeyCode::H};
constexpr KeyInfo KeyInfo::I{KeyCode::I};
constexpr KeyInfo KeyInfo::J{KeyCode::J};
constexpr KeyInfo KeyInfo::K{KeyCode::K};
constexpr KeyInfo KeyInfo::L{KeyCode::L};
constexpr KeyInfo KeyInfo::M{KeyCode::M};
constexpr KeyInfo KeyInfo::N{KeyCode::N};
constexpr KeyInfo KeyInfo::O{KeyCode::O};
constexpr KeyInfo KeyInfo::P{KeyCode::P};
constexpr KeyInfo KeyInfo::Q{KeyCode::Q};
constexpr KeyInfo KeyInfo::R{KeyCode::R};
constexpr KeyInfo KeyInfo::S{KeyCode::S};
constexpr KeyInfo KeyInfo::T{KeyCode::T};
constexpr KeyInfo KeyInfo::U{KeyCode::U};
constexpr KeyInfo KeyInfo::V{KeyCode::V};
constexpr KeyInfo KeyInfo::W{KeyCode::W};
constexpr KeyInfo KeyInfo::X{KeyCode::X};
constexpr KeyInfo KeyInfo::Y{KeyCode::Y};
constexpr KeyInfo KeyInfo::Z{KeyCode::Z};

constexpr KeyInfo KeyInfo::Accent{KeyCode::BackQuote};
constexpr KeyInfo KeyInfo::Hyphen{KeyCode::Minus};
constexpr KeyInfo KeyInfo::EqualSign{KeyCode::Equals};
constexpr KeyInfo KeyInfo::LeftBracket{KeyCode::LeftBracket};
constexpr KeyInfo KeyInfo::RightBracket{KeyCode::RightBracket};
constexpr KeyInfo KeyInfo::Backslash{KeyCode::Backslash};
constexpr KeyInfo KeyInfo::SemiColon{KeyCode::Semicolon};
constexpr KeyInfo KeyInfo::Quote{KeyCode::Quote};
constexpr KeyInfo KeyInfo::Comma{KeyCode::Comma};
constexpr KeyInfo KeyInfo::Period{KeyCode::Period};
constexpr KeyInfo KeyInfo::Slash{KeyCode::Slash};

constexpr KeyInfo KeyInfo::Tilde{Accent, KeyModifiers::Shift};
constexpr KeyInfo KeyInfo::Exclaim{D1, KeyModifiers::Shift};
constexpr KeyInfo KeyInfo::At{D2, KeyModifiers::Shift};
constexpr KeyInfo KeyInfo::Number{D3, KeyModifiers::Shift};
constexpr KeyInfo KeyInfo::Dollar{D4, KeyModifiers::Shift};
constexpr KeyInfo KeyInfo::Percent{D5, KeyModifiers::Shift};
constexpr KeyInfo KeyInfo::Caret{D6, KeyModifiers::Shift};
constexpr KeyInfo KeyInfo::Ampersand{D7, KeyModifiers::Shift};
constexpr KeyInfo KeyInfo::Asterisk{D8, KeyModifiers::Shift};
constexpr KeyInfo KeyInfo::LeftParen{D9, KeyModifiers::Shift};
constexpr KeyInfo KeyInfo::RightParen{D0, KeyModifiers::Shift};
constexpr KeyInfo KeyInfo::Underscore{Hyphen, KeyModifiers::Shift};
constexpr KeyInfo KeyInfo::Plus{EqualSign, KeyModifiers::Shift};
constexpr KeyInfo KeyInfo::LeftBrace{LeftBracket, KeyModifiers::Shift};
constexpr KeyInfo KeyInfo::RightBrace{RightBracket, KeyModifiers::Shift};
constexpr KeyInfo KeyInfo::VerticalBar{Backslash, KeyModifiers::Shift};
constexpr KeyInfo KeyInfo::Colon{SemiColon, KeyModifiers::Shift};
constexpr KeyInfo KeyInfo::DoubleQuote{Quote, KeyModifiers::Shift};
constexpr KeyInfo KeyInfo::Less{Comma, KeyModifiers::Shift};
constexpr KeyInfo KeyInfo::Greater{Period, KeyModifiers::Shift};
constexpr KeyInfo KeyInfo::Question{Slash, KeyModifiers::Shift};

constexpr KeyInfo KeyInfo::Numbers[10]{D0, D1, D2, D3, D4, D5, D6, D7, D8, D9};
constexpr KeyInfo KeyInfo::NumPad[10]{NumPad0, NumPad1, NumPad2, NumPad3, NumPad4,
                                      NumPad5, NumPad6, NumPad7, NumPad8, NumPad9};

}  // namespace Quendry
