// DialogTemplate.h: dialog templates as data: the size in dialog units, the caption, the font,
// the style, and the controls with their ids, kinds, places, styles and texts.
#pragma once

#include <string>
#include <vector>

namespace res {

enum class ControlKind {
    Static,         // text; left aligned unless Center or Right
    GroupBox,       // a frame with a title around other controls
    Edit,           // a text field
    PushButton,     // a button; DefPushButton is the one Enter presses
    DefPushButton,  //
    RadioButton,    // exclusive with the radios of its group
    CheckBox,       // on or off; PushLike draws it as a button that stays down
    ComboDropList,  // a drop-down list to choose from; the height is the dropped list's
    Picture,        // a bitmap
};

// Control style bits; a kind ignores the bits that do not apply to it.
namespace style {
inline constexpr unsigned kCenter = 1u << 0;      // centred text
inline constexpr unsigned kRight = 1u << 1;       // right-aligned text
inline constexpr unsigned kBorder = 1u << 2;      // a frame around the control
inline constexpr unsigned kReadOnly = 1u << 3;    // edit: shown, not typed into
inline constexpr unsigned kMultiLine = 1u << 4;   // edit: more than one line
inline constexpr unsigned kNumber = 1u << 5;      // edit: only digits can be typed or pasted
inline constexpr unsigned kWantReturn = 1u << 6;  // multi-line edit: Enter breaks the line
inline constexpr unsigned kGroup = 1u << 7;       // starts a new radio group
inline constexpr unsigned kHidden = 1u << 8;      // not shown at first
inline constexpr unsigned kDisabled = 1u << 9;    // not enabled at first
inline constexpr unsigned kPushLike = 1u << 10;   // check box drawn as a button
inline constexpr unsigned kNotify = 1u << 11;     // static: reports clicks
inline constexpr unsigned kVScroll = 1u << 12;    // combo box list with a vertical scroll bar
inline constexpr unsigned kSunken = 1u << 13;     // static: a sunken frame
inline constexpr unsigned kCenterVertical = 1u << 14;  // static: one line, centred from top to bottom
}  // namespace style

// Dialog style bits.
namespace dlgstyle {
inline constexpr unsigned kCaption = 1u << 0;     // a title bar
inline constexpr unsigned kSysMenu = 1u << 1;     // a close box in the title bar
inline constexpr unsigned kModalFrame = 1u << 2;  // a dialog frame
}  // namespace dlgstyle

struct ControlTemplate {
    int id = 0;  // -1 for controls no code addresses
    ControlKind kind = ControlKind::Static;
    int x = 0, y = 0, cx = 0, cy = 0;  // dialog units
    unsigned style = 0;
    std::string text;  // UTF-8; "&" marks a mnemonic, "&&" shows one "&"
};

struct DialogTemplate {
    int id = 0;
    int cx = 0, cy = 0;  // client size in dialog units
    std::string caption;
    std::string fontFace;  // the system's face name; the UI layer picks the Linux substitute
    int fontPoints = 9;
    unsigned style = dlgstyle::kCaption | dlgstyle::kSysMenu | dlgstyle::kModalFrame;
    std::vector<ControlTemplate> controls;
};

// The template of the program's resources with id; nullptr when there is none.
const DialogTemplate* FindDialogTemplate(int id);

}  // namespace res
