#pragma once

#include <span>
#include <string_view>

#include "refdata/reference_store.h"

namespace kelvara {

// The three pairing readings of a man and a woman. One window serves all
// three with the captions, lists and table of its kind; the main window's
// pairing panel shows one row of two lists per kind.
enum class PairingKind { kConstellation, kAnimal, kBloodType };

struct PairingKindInfo {
  PairingKind kind;
  std::string_view window_class;  // TFrm_xzhuo, TFrm_SxPeid, TFrm_Xuex
  std::string_view caption;       // the window's title
  int client_width;
  int client_height;
  std::string_view man_label;                 // "星座（男）："
  std::string_view woman_label;               // "星座（女）："
  std::span<const std::string_view> entries;  // both lists, in order
  ReferenceFile file;
  std::string_view table;
  // The pairing panel's row: the two lists' and the picture button's
  // objectNames and the glyph painted on the button.
  std::string_view panel_man;
  std::string_view panel_woman;
  std::string_view panel_button;
  std::string_view panel_glyph;
};

// The constellations as the pairing lists show them (from 水瓶座).
inline constexpr std::string_view kPairingConstellations[] = {
    "水瓶座", "白羊座", "金牛座", "双子座", "巨蟹座", "狮子座",
    "处女座", "天秤座", "天蝎座", "射手座", "摩羯座", "双鱼座"};

// constellation, animal, blood type: the panel's rows from top to bottom.
std::span<const PairingKindInfo> PairingKinds();

// The kind whose window class is `window_class`; nullptr for another name.
const PairingKindInfo* PairingKindOfWindow(std::string_view window_class);

}  // namespace kelvara
