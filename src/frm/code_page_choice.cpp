#include "morphel/frm/code_page_choice.h"

#include <algorithm>
#include <map>
#include <optional>

#include "morphel/frm/code_page.h"
#include "morphel/frm/utf8.h"
#include "text_plausibility.h"

namespace morphel::frm {

namespace {

// Tried in this order where nothing else tells them apart: Western first, as the designer's
// default; the double-byte code pages before the single-byte ones, as text that reads well in
// one of those seldom does so by chance.
constexpr int kCandidates[] = {1252, 65001, 932,  936,  949,  950,  1250, 1251,
                               1253, 1254,  1255, 1256, 1257, 1258, 874};

struct Hint {
  int code_page = 0;
  int charset = 0;
  int fonts = 0;
};

// The code pages the fonts name, the most fonts first (the first named first among equals).
std::vector<Hint> Hints(const std::vector<int>& charsets) {
  std::vector<Hint> hints;
  for (int charset : charsets) {
    const int code_page = HintedCodePage(charset);
    if (code_page == 0) continue;
    auto it = std::find_if(hints.begin(), hints.end(),
                           [&](const Hint& h) { return h.code_page == code_page; });
    if (it == hints.end()) {
      hints.push_back({code_page, charset, 1});
    } else {
      ++it->fonts;
    }
  }
  std::stable_sort(hints.begin(), hints.end(),
                   [](const Hint& a, const Hint& b) { return a.fonts > b.fonts; });
  return hints;
}

bool HasHighBytes(std::string_view text) {
  return std::any_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

bool IsDoubleByte(int code_page) {
  return code_page == 932 || code_page == 936 || code_page == 949 || code_page == 950;
}

bool InRange(unsigned char byte, unsigned char low, unsigned char high) {
  return byte >= low && byte <= high;
}

// The trail bytes a lead byte takes; false for a byte that is no lead byte.
bool IsLead(unsigned char byte, int code_page) {
  switch (code_page) {
    case 932:
      return InRange(byte, 0x81, 0x9F) || InRange(byte, 0xE0, 0xFC);
    default:
      return InRange(byte, 0x81, 0xFE);
  }
}

bool IsTrail(unsigned char lead, unsigned char byte, int code_page) {
  switch (code_page) {
    case 932:
      return InRange(byte, 0x40, 0x7E) || InRange(byte, 0x80, 0xFC);
    case 936:
      return InRange(byte, 0x40, 0x7E) || InRange(byte, 0x80, 0xFE);
    case 949:
      // Unified Hangul: the extension's leads also take letters; KS X 1001's take A1 to FE.
      if (lead >= 0xC7) return InRange(byte, 0xA1, 0xFE);
      return InRange(byte, 0x41, 0x5A) || InRange(byte, 0x61, 0x7A) || InRange(byte, 0x81, 0xFE);
    default:  // 950
      return InRange(byte, 0x40, 0x7E) || InRange(byte, 0xA1, 0xFE);
  }
}

bool IsSingle(unsigned char byte, int code_page) {
  if (byte < 0x80) return true;
  if (code_page == 932) return InRange(byte, 0xA1, 0xDF);  // half-width katakana
  return code_page == 936 && byte == 0x80;                 // the euro sign
}

// Characters of GBK and Unified Hangul outside GB2312 and KS X 1001 (a byte below A1): rare in
// what people write, common where Big5 is read as either. Korean and Chinese share those two
// byte ranges: Korean writes Hangul (leads B0 to C8) and seldom Hanja (leads CA to FD), while
// Chinese text of a few characters seldom keeps to leads B0 to C8.
std::size_t RareDoubleBytes(std::string_view bytes, int code_page) {
  if (code_page != 936 && code_page != 949) return 0;
  std::size_t rare = 0, characters = 0, hangul = 0;
  for (std::size_t i = 0; i + 1 < bytes.size(); ++i) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    if (IsSingle(lead, code_page)) continue;
    const auto trail = static_cast<unsigned char>(bytes[i + 1]);
    ++characters;
    if (lead < 0xA1 || trail < 0xA1) {
      ++rare;
    } else if (lead >= 0xB0 && lead <= 0xC8) {
      ++hangul;
    } else if (lead >= 0xC9 && code_page == 949) {
      ++rare;
    }
    ++i;
  }
  if (code_page == 936 && characters >= 2 && hangul == characters) ++rare;
  return rare;
}

// Everything the candidates need, each reading computed once.
class Readings {
 public:
  Readings(const CodePageEvidence& evidence, CodePageConverter& converter)
      : evidence_(evidence), converter_(converter) {}

  bool Usable(int code_page) { return converter_.Supports(code_page); }

  // Bytes of the file's texts that are not well formed in the code page.
  std::size_t Bad(int code_page) {
    if (auto it = bad_.find(code_page); it != bad_.end()) return it->second;
    std::size_t bad = 0;
    for (const auto* list : {&evidence_.comments, &evidence_.texts}) {
      for (std::string_view text : *list) {
        if (!HasHighBytes(text)) continue;
        std::size_t replaced = 0;
        (void)converter_.ToUtf8(text, code_page, replaced);
        bad += replaced;
        if (replaced == 0 && !WellFormedIn(text, code_page)) ++bad;
      }
    }
    return bad_[code_page] = bad;
  }

  // How odd the texts of `list` read in the code page.
  std::size_t Odd(const std::vector<std::string_view>& list, int code_page) {
    std::size_t odd = 0;
    for (std::string_view text : list) {
      if (!HasHighBytes(text)) continue;
      odd += Implausible(converter_.ToUtf8(text, code_page)) + RareDoubleBytes(text, code_page);
    }
    return odd;
  }

 private:
  const CodePageEvidence& evidence_;
  CodePageConverter& converter_;
  std::map<int, std::size_t> bad_;
};

// Enough text to tell the code pages apart: a file of megabytes of text is judged by its first
// quarter megabyte of texts beyond ASCII, so that the choice costs little next to the reading.
constexpr std::size_t kMostBytesJudged = std::size_t{256} << 10;

CodePageEvidence Sample(const CodePageEvidence& all) {
  CodePageEvidence sample;
  sample.charsets = all.charsets;
  std::size_t budget = kMostBytesJudged;
  const auto take = [&](const std::vector<std::string_view>& from,
                        std::vector<std::string_view>& to) {
    for (std::string_view text : from) {
      if (budget == 0) return;
      if (!HasHighBytes(text)) continue;
      to.push_back(text);
      budget -= std::min(budget, text.size());
    }
  };
  take(all.comments, sample.comments);
  take(all.texts, sample.texts);
  return sample;
}

// The fonts' code pages, then the rest, each once and only those this system converts.
std::vector<int> Candidates(const std::vector<Hint>& hints, Readings& readings) {
  std::vector<int> candidates;
  const auto add = [&](int code_page) {
    if (std::find(candidates.begin(), candidates.end(), code_page) == candidates.end() &&
        readings.Usable(code_page)) {
      candidates.push_back(code_page);
    }
  };
  for (const Hint& hint : hints) add(hint.code_page);
  for (int code_page : kCandidates) add(code_page);
  return candidates;
}

// The candidate in which `list` is well formed and reads least oddly; the first among equals.
int Likeliest(const std::vector<int>& candidates, const std::vector<std::string_view>& list,
              Readings& readings) {
  std::size_t fewest_bad = SIZE_MAX;
  for (int code_page : candidates) fewest_bad = std::min(fewest_bad, readings.Bad(code_page));
  int best = candidates.front();
  std::size_t best_odd = SIZE_MAX;
  for (int code_page : candidates) {
    if (readings.Bad(code_page) != fewest_bad) continue;
    const std::size_t odd = readings.Odd(list, code_page);
    if (odd < best_odd) {
      best = code_page;
      best_odd = odd;
    }
  }
  return best;
}

CodePageChoice FromHintOr(int code_page, const std::vector<Hint>& hints, CodePageReason reason) {
  for (const Hint& hint : hints) {
    if (hint.code_page == code_page) {
      return {code_page, CodePageReason::FontCharset, hint.charset};
    }
  }
  return {code_page, reason, 0};
}

}  // namespace

int HintedCodePage(int charset) {
  const int code_page = CodePageForCharset(charset);
  return code_page == 1252 ? 0 : code_page;
}

bool WellFormedIn(std::string_view bytes, int code_page) {
  if (code_page == 65001) {
    while (!bytes.empty()) {
      const std::size_t length = FirstUtf8Char(bytes).length;
      if (length == 0) return false;
      bytes.remove_prefix(length);
    }
    return true;
  }
  if (!IsDoubleByte(code_page)) return true;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    if (IsSingle(byte, code_page)) continue;
    if (!IsLead(byte, code_page) || i + 1 == bytes.size()) return false;
    if (!IsTrail(byte, static_cast<unsigned char>(bytes[i + 1]), code_page)) return false;
    ++i;
  }
  return true;
}

bool IsKnownCodePage(int code_page) {
  return code_page == 1361 || std::find(std::begin(kCandidates), std::end(kCandidates),
                                        code_page) != std::end(kCandidates);
}

CodePageChoice ChooseCodePage(const CodePageEvidence& evidence) {
  CodePageConverter converter;
  return ChooseCodePage(evidence, converter);
}

CodePageChoice ChooseCodePage(const CodePageEvidence& all, CodePageConverter& converter) {
  const CodePageEvidence evidence = Sample(all);
  Readings readings(evidence, converter);
  const std::vector<Hint> hints = Hints(evidence.charsets);
  std::optional<Hint> hinted;
  for (const Hint& hint : hints) {
    if (readings.Usable(hint.code_page) && readings.Bad(hint.code_page) == 0) {
      hinted = hint;
      break;
    }
  }
  const bool comments = std::any_of(evidence.comments.begin(), evidence.comments.end(),
                                    [](std::string_view c) { return HasHighBytes(c); });
  if (comments) {
    // The designer writes its comments in its own language: they read best in its code page.
    // A font's code page in which they read as well stays the reason.
    const std::vector<int> candidates = Candidates(hints, readings);
    const int best = Likeliest(candidates, evidence.comments, readings);
    if (hinted && readings.Odd(evidence.comments, hinted->code_page) ==
                      readings.Odd(evidence.comments, best)) {
      return {hinted->code_page, CodePageReason::FontCharset, hinted->charset};
    }
    return FromHintOr(best, hints, CodePageReason::DesignerComments);
  }
  if (hinted) return {hinted->code_page, CodePageReason::FontCharset, hinted->charset};
  if (hints.empty() && readings.Bad(1252) == 0) {
    // Text saved again as UTF-8 without a mark reads as UTF-8, whatever else it would fit.
    const bool high = std::any_of(evidence.texts.begin(), evidence.texts.end(), HasHighBytes);
    if (high && readings.Bad(65001) == 0) return {65001, CodePageReason::Bytes, 0};
    return {};
  }
  // The fonts' code pages do not fit the bytes, or 1252 does not: the bytes decide.
  const std::vector<int> candidates = Candidates(hints, readings);
  return FromHintOr(Likeliest(candidates, evidence.texts, readings), hints, CodePageReason::Bytes);
}

std::string ReasonText(const CodePageChoice& choice, std::string_view given) {
  switch (choice.reason) {
    case CodePageReason::Default:
      return "default";
    case CodePageReason::FontCharset:
      return "font charset " + std::to_string(choice.charset);
    case CodePageReason::DesignerComments:
      return "designer comments";
    case CodePageReason::Bytes:
      return "the bytes";
    case CodePageReason::ByteOrderMark:
      return "byte-order mark";
    case CodePageReason::Given:
      break;
  }
  return std::string(given);
}

std::string Describe(const CodePageChoice& choice, std::string_view given) {
  return std::to_string(choice.code_page) + " (" + ReasonText(choice, given) + ")";
}

}  // namespace morphel::frm
