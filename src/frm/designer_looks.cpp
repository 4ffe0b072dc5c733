#include "morphel/frm/designer_looks.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace morphel::frm {

namespace {

// Form files name the families of the Windows they were designed on; few of them exist here.
// Each row: the names a file may give (English and as the localized designer writes them),
// the faces that draw them (the first installed one wins), and the average advance of the 52
// letters A-Z a-z in ems, which Windows uses for its dialog units, for the families whose
// stand-in is not metric-compatible. Zero: the stand-in has the original's widths.
// The letter widths of the originals, at 96 dpi:
//   MS Sans Serif, 8 pt: 13 px cell on an 11 px em, 'x' 5 px (its average width), widest 11 px;
//     A-Z 188 px, a-z 135 px (dialog base unit 6 x 13): 323 / 52 / 11 = 0.5647 em.
//   MS Serif: the same cell and average width; no finer figure is used.
//   System, 10 pt: 16 px cell on a 13 px em, A-Z 240 px, a-z 189 px: 0.6346 em.
//   Small Fonts, 7 pt: 11 px cell on a 9 px em, A-Z 166 px, a-z 117 px: 0.6047 em.
//   Tahoma: 0.5472 em (A-Z 173.7 px, a-z 139.5 px at 11 px), should its metric clone be missing.
//   Verdana: 0.6169 em (as Bitstream Vera, whose widths it shares).
//   Lucida Console: every advance 1234 / 2048 em.
// Microsoft Sans Serif, the outline heir of MS Sans Serif, keeps its widths at 8 pt.
constexpr DesignerFamily kFamilies[] = {
    {"MS Sans Serif|MS Shell Dlg|Microsoft Sans Serif|Helv", "Liberation Sans|Arimo|Nimbus Sans",
     0.5647},
    {"MS Serif|Tms Rmn", "Liberation Serif|Tinos|Nimbus Roman", 0.5647},
    {"System", "Liberation Sans|Arimo|Nimbus Sans", 0.6346},
    {"Small Fonts", "Liberation Sans|Arimo|Nimbus Sans", 0.6047},
    {"Tahoma|MS Shell Dlg 2", "Tahoma|Liberation Sans|Nimbus Sans", 0.5472},
    {"Arial|Helvetica", "Liberation Sans|Arimo|Nimbus Sans", 0},
    {"Arial Narrow", "Liberation Sans Narrow|Nimbus Sans Narrow", 0},
    {"Times New Roman|Times", "Liberation Serif|Tinos|Nimbus Roman", 0},
    {"Courier New|Courier|Fixedsys|Terminal", "Liberation Mono|Cousine|Nimbus Mono PS", 0},
    {"Lucida Console|Lucida Sans Typewriter", "Liberation Mono|Cousine|Nimbus Mono PS",
     1234.0 / 2048.0},
    {"Verdana", "DejaVu Sans|Bitstream Vera Sans", 0.6169},
    {"Segoe UI|Trebuchet MS|Lucida Sans Unicode|Franklin Gothic Medium",
     "Liberation Sans|Arimo|Nimbus Sans", 0},
    {"Calibri", "Carlito|Liberation Sans", 0},
    {"Cambria", "Caladea|Liberation Serif", 0},
    {"Georgia|Book Antiqua|Garamond|Palatino Linotype", "Liberation Serif|Nimbus Roman", 0},
    {"Comic Sans MS", "Comic Neue|Liberation Sans", 0},
    {"Symbol", "Symbol|Standard Symbols PS", 0},
    {"Wingdings", "Wingdings", 0},
    {"Webdings", "Webdings", 0},
    {"Marlett", "Marlett", 0},
    {"新細明體|PMingLiU|細明體|MingLiU|新细明体|细明体", "AR PL UMing TW|AR PL UMing HK", 0},
    {"標楷體|DFKai-SB|标楷体", "AR PL UKai TW|AR PL UMing TW", 0},
    {"微軟正黑體|Microsoft JhengHei", "AR PL UMing TW", 0},
    {"宋体|SimSun|新宋体|NSimSun|宋體|黑体|SimHei|微软雅黑|Microsoft YaHei|楷体_GB2312|KaiTi",
     "AR PL UMing CN", 0},
    {"MS Gothic|ＭＳ ゴシック", "IPAGothic|IPAexGothic", 0},
    {"MS PGothic|ＭＳ Ｐゴシック|MS UI Gothic|Meiryo|メイリオ", "IPAPGothic|IPAexGothic", 0},
    {"MS Mincho|ＭＳ 明朝", "IPAMincho|IPAexMincho", 0},
    {"MS PMincho|ＭＳ Ｐ明朝", "IPAPMincho|IPAexMincho", 0},
    {"Gulim|굴림|GulimChe|굴림체|Dotum|돋움|DotumChe|돋움체|Malgun Gothic|맑은 고딕",
     "UnDotum|NanumGothic", 0},
    {"Batang|바탕|BatangChe|바탕체", "UnBatang|NanumMyeongjo", 0},
    {"Gungsuh|궁서|GungsuhChe|궁서체", "UnGungseo|UnBatang", 0},
};

constexpr std::string_view kWineFonts[] = {"tahoma.ttf",   "tahomabd.ttf", "symbol.ttf",
                                           "wingding.ttf", "webdings.ttf", "marlett.ttf"};

// A stand-in's letters differ from the original's one by one even where their average is the
// same: a caption sized snugly for the original would come out a pixel too wide half of the time.
// Aiming this much below the original's average keeps such captions inside their controls.
constexpr double kSnugMargin = 0.97;

bool SameAscii(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    return lower(x) == lower(y);
  });
}

std::string_view Trimmed(std::string_view text) {
  const auto space = [](char c) { return c == ' ' || c == '\t'; };
  while (!text.empty() && space(text.front())) text.remove_prefix(1);
  while (!text.empty() && space(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace

std::span<const DesignerFamily> DesignerFamilies() {
  return kFamilies;
}

std::vector<std::string_view> SplitNames(std::string_view names) {
  std::vector<std::string_view> out;
  while (true) {
    const std::size_t bar = names.find('|');
    out.push_back(names.substr(0, bar));
    if (bar == std::string_view::npos) break;
    names.remove_prefix(bar + 1);
  }
  return out;
}

const DesignerFamily* FindDesignerFamily(std::string_view name) {
  name = Trimmed(name);
  for (const DesignerFamily& family : kFamilies) {
    for (const std::string_view candidate : SplitNames(family.names)) {
      if (SameAscii(candidate, name)) return &family;
    }
  }
  return nullptr;
}

std::span<const std::string_view> WineFontFiles() {
  return kWineFonts;
}

int StretchFor(double measured_ems, double letter_ems) {
  if (!(measured_ems > 0) || !(letter_ems > 0)) return 100;
  const int stretch = std::clamp(
      static_cast<int>(std::floor(100.0 * kSnugMargin * letter_ems / measured_ems)), 50, 200);
  return std::abs(stretch - 100) <= 1 ? 100 : stretch;
}

std::optional<DesignerColor> DesignerColorOf(double number) {
  if (!std::isfinite(number) || number < -2147483648.0 || number > 4294967295.0) {
    return std::nullopt;
  }
  const auto bits = static_cast<std::uint32_t>(static_cast<std::int64_t>(number));
  if ((bits & 0xFF000000u) == 0x80000000u) {
    const std::uint32_t index = bits & 0xFFFFFFu;
    if (index >= static_cast<std::uint32_t>(kSystemColors)) return std::nullopt;
    return DesignerColor{static_cast<int>(index)};
  }
  if (bits > 0xFFFFFFu) return std::nullopt;
  return DesignerColor{std::nullopt, static_cast<std::uint8_t>(bits & 0xFF),
                       static_cast<std::uint8_t>((bits >> 8) & 0xFF),
                       static_cast<std::uint8_t>((bits >> 16) & 0xFF)};
}

}  // namespace morphel::frm
