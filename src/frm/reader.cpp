#include "morphel/frm/reader.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "file_scan.h"
#include "line_reader.h"
#include "morphel/frm/code_page.h"
#include "morphel/frm/code_page_choice.h"
#include "morphel/frm/file_data.h"
#include "morphel/host/names.h"
#include "value_parser.h"

namespace morphel::frm {

namespace {

// Deeper than any designer writes, shallow enough that nothing downstream recurses too far.
constexpr int kMaxDepth = 100;
// Counted in bytes of UTF-8, before the "..." that Fail adds.
constexpr std::size_t kMaxQuoted = 60;

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

// Splits off the first word (up to a blank or '='); `rest` is what follows it, trimmed.
std::string_view FirstWord(std::string_view line, std::string_view& rest) {
  // `Begin Form Main` gives "Begin" and "Form Main"; `Caption = 1` gives "Caption" and "= 1". The
  // '=' stays in `rest`, which is how callers tell a keyword from a property of the same name.
  std::size_t end = 0;
  while (end < line.size() && !IsBlank(line[end]) && line[end] != '=') ++end;
  rest = TrimBlanks(line.substr(end));
  return line.substr(0, end);
}

// Splits at runs of blanks and knows nothing of quotes. The words are views into `text`, so they
// live only as long as its bytes.
std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && IsBlank(text[i])) ++i;
    const std::size_t start = i;
    while (i < text.size() && !IsBlank(text[i])) ++i;
    if (i > start) words.push_back(text.substr(start, i - start));
  }
  return words;
}

class Parser {
 public:
  Parser(std::string_view bytes, std::string_view file_name, const ReadLimits& limits)
      : bytes_(bytes), file_(file_name), lines_(bytes), limits_(limits) {}
  // Lines from `in`, which a scan found within the limits, free of NUL bytes and, with
  // `marked`, past a byte order mark.
  Parser(std::istream& in, bool marked, std::string_view file_name, const ReadLimits& limits)
      : file_(file_name), lines_(in), limits_(limits), marked_(marked) {}

  std::expected<Document, ReadError> Run() {
    if (bytes_.size() > limits_.max_bytes) {
      return Fail(ReadErrorCode::TooLarge, 0, std::to_string(limits_.max_bytes));
    }
    bool marked = marked_;
    if (bytes_.starts_with("\xEF\xBB\xBF")) {
      bytes_.remove_prefix(3);
      lines_ = LineReader(bytes_);
      marked = true;  // saved again by an editor as UTF-8
    }
    if (const auto nul = bytes_.find('\0'); nul != std::string_view::npos) {
      // Saved as "Unicode" by an editor: text all the same, which the designer never writes.
      if (bytes_.starts_with("\xFF\xFE") || bytes_.starts_with("\xFE\xFF") ||
          bytes_.starts_with(std::string_view("V\0", 2)) ||
          bytes_.starts_with(std::string_view("\0V", 2))) {
        return Fail(ReadErrorCode::Utf16, 0, {});
      }
      if (auto dropped = DropNuls(nul); !dropped) return std::unexpected(dropped.error());
    }
    if (auto header = ReadHeader(); !header) return std::unexpected(header.error());
    if (auto body = ReadBlocks(); !body) return std::unexpected(body.error());
    if (limits_.code_page != 0) {
      document_.code_page = {limits_.code_page, CodePageReason::Given, 0};
    } else if (marked) {
      document_.code_page = {65001, CodePageReason::ByteOrderMark, 0};
    } else {
      CodePageEvidence evidence;
      Gather(document_.form, evidence);
      for (const ObjectLine& object : document_.objects) {
        evidence.texts.push_back(object.library);
        evidence.texts.push_back(object.file);
      }
      document_.code_page = ChooseCodePage(evidence, converter_);
    }
    const int code_page = document_.code_page.code_page;
    Decode(document_.form, code_page);
    for (ObjectLine& object : document_.objects) {
      Convert(object.library, code_page);
      Convert(object.file, code_page);
    }
    return std::move(document_);
  }

 private:
  // Returns a bare std::unexpected, which converts to the result type of Run, ReadHeader,
  // ReadBlocks and ReadProperty alike. `detail` may be raw bytes of the file, so it is converted
  // before it is measured and cut.
  std::unexpected<ReadError> Fail(ReadErrorCode code, std::int64_t line, std::string_view detail) {
    std::string quoted = converter_.ToUtf8(TrimBlanks(detail), 1252);
    if (quoted.size() > kMaxQuoted) {
      // Steps back while the first byte to be dropped continues a character, so none is split.
      // With a two-byte character at bytes 59 and 60, the cut moves from 60 to 59 and the
      // character goes entirely.
      std::size_t cut = kMaxQuoted;
      while (cut > 0 && (static_cast<unsigned char>(quoted[cut]) & 0xC0) == 0x80) --cut;
      quoted = quoted.substr(0, cut) + "...";
    }
    return std::unexpected(ReadError{code, std::string(file_), line, std::move(quoted)});
  }

  // A NUL on the first line of text (or before it) means bytes that are no text form file: a
  // picture, a program, UTF-16 text. Elsewhere, as editors and copies leave them in a string or
  // at the end, they are dropped, each line left where it was, and the document says so.
  std::expected<void, ReadError> DropNuls(std::size_t first) {
    const std::size_t text = bytes_.find_first_not_of(" \t\r\n");
    const std::size_t first_line_end = bytes_.find_first_of("\r\n", text);
    const std::int64_t line = LineOf(first);
    if (first <= first_line_end) return Fail(ReadErrorCode::NulByte, line, {});
    without_nuls_.reserve(bytes_.size());
    std::size_t count = 0;
    for (const char c : bytes_) {
      if (c == '\0') {
        ++count;
      } else {
        without_nuls_ += c;
      }
    }
    bytes_ = without_nuls_;
    lines_ = LineReader(bytes_);
    const std::string where = std::string(file_) + ":" + std::to_string(line) + ": ";
    document_.read_notes.push_back(count == 1
                                       ? where + "a NUL byte was dropped"
                                       : where + std::to_string(count) +
                                             " NUL bytes were dropped, the first on this line");
    return {};
  }

  // Counts again from the start with a reader of its own, leaving lines_ where it is. The work is
  // proportional to the offset, but it is done only for an error.
  std::int64_t LineOf(std::size_t offset) const {
    // The byte at `offset` is included so that its own line is counted. For a NUL right after
    // "ab\n" the prefix holds two lines; without the + 1 it would hold one.
    LineReader lines(bytes_.substr(0, offset + 1));
    std::string_view ignored;
    while (lines.Next(ignored)) {
    }
    return lines.number();
  }

  // VERSION, then Object lines, up to the first Begin (which stays in `pending_`).
  std::expected<void, ReadError> ReadHeader() {
    std::string_view line;
    // Until this is set, the first line that is not blank must be VERSION; even a comment is
    // refused before it.
    bool have_version = false;
    while (lines_.Next(line)) {
      line = TrimBlanks(line);
      if (line.empty()) continue;
      std::string_view rest;
      const std::string_view word = FirstWord(line, rest);
      if (!have_version) {
        if (!host::SameName(word, "VERSION"))
          return Fail(ReadErrorCode::NoVersion, lines_.number(), {});
        const auto words = Words(rest);
        // Only the first word is checked and kept; further words on the line are ignored.
        if (words.empty() || !IsVersionNumber(words.front())) {
          return Fail(ReadErrorCode::BadVersion, lines_.number(), rest);
        }
        document_.version = std::string(words.front());
        have_version = true;
      } else if (host::SameName(word, "Object") && rest.starts_with('=')) {
        // substr(1) drops the '='. Whatever made the line unreadable, an unclosed string included,
        // is reported as BadObjectLine with the whole line quoted.
        if (auto object = ReadObjectLine(rest.substr(1)); object) {
          document_.objects.push_back(std::move(*object));
        } else {
          return Fail(ReadErrorCode::BadObjectLine, lines_.number(), line);
        }
      } else if (host::SameName(word, "Begin") && !rest.starts_with('=')) {
        // A view into bytes_, so it stays valid when lines_ moves on. No line is read in between,
        // so lines_.number() is still this line's number when ReadBlocks asks for it.
        pending_ = line;
        return {};
      } else if (host::SameName(word, "End") && rest.empty()) {
        return Fail(ReadErrorCode::EndWithoutBegin, lines_.number(), {});
      } else if (host::SameName(word, "Attribute") || line.starts_with('\'') ||
                 (host::SameName(word, "Reference") && rest.starts_with('='))) {
        // Type library references, as some designers copy them from the project: not layout.
        continue;
      } else {
        return Fail(ReadErrorCode::UnexpectedBeforeForm, lines_.number(), line);
      }
    }
    // The input ended before a Begin. An empty file, or one of blank lines only, counts as having
    // no version.
    if (!have_version) return Fail(ReadErrorCode::NoVersion, 0, {});
    return Fail(ReadErrorCode::NoFormBlock, 0, {});
  }

  // Digits and points in any arrangement with at least one digit: "5.00" and "5." pass, "." and
  // "5a" do not.
  static bool IsVersionNumber(std::string_view word) {
    bool digit = false;
    for (char c : word) {
      if (c >= '0' && c <= '9') {
        digit = true;
      } else if (c != '.') {
        return false;
      }
    }
    return digit;
  }

  // Takes the text after the '=': a library, then optionally ';' and a file, then optionally a
  // comment. The strings stay in the file's bytes until Run converts them.
  std::expected<ObjectLine, ReadErrorCode> ReadObjectLine(std::string_view text) {
    text = TrimBlanks(text);
    ObjectLine object;
    object.line = lines_.number();
    std::string_view rest;
    // Quoted as the designer writes it; a library reference (*\G{...}#1.0#0, *\Aproject.vbp)
    // also bare with its file, as some tools write it. A bare GUID is not taken: quotes were lost.
    const bool bare = text.starts_with("*\\");
    // Reads one item and leaves in `after` what follows it. The start of the whole text decides
    // `bare` for both items, so after a quoted library the file must be quoted too.
    const auto item = [bare](std::string_view from,
                             std::string_view& after) -> std::expected<std::string, ReadErrorCode> {
      if (from.starts_with('"')) return ParseQuoted(from, after);
      // npos is the largest value of its type, so the minimum is the nearer of the two marks, or
      // npos when neither occurs and the item runs to the end.
      const std::size_t end = std::min(from.find(';'), from.find('\''));
      const std::string_view word = TrimBlanks(from.substr(0, end));
      // A quote inside a bare item means the quoting is broken, so the line is refused rather than
      // half read.
      if (!bare || word.empty() || word.find('"') != std::string_view::npos) {
        return std::unexpected(ReadErrorCode::BadObjectLine);
      }
      after = end == std::string_view::npos ? std::string_view{} : from.substr(end);
      return std::string(word);
    };
    auto library = item(text, rest);
    if (!library) return std::unexpected(library.error());
    object.library = std::move(*library);
    rest = TrimBlanks(rest);
    // Without a ';' the line names only a library and `file` stays empty.
    if (rest.starts_with(';')) {
      // `rest` is both source and target here. That works because item takes its input view by
      // value before it writes the new rest.
      auto file = item(TrimBlanks(rest.substr(1)), rest);
      if (!file) return std::unexpected(file.error());
      object.file = std::move(*file);
      rest = TrimBlanks(rest);
    }
    // Only a comment may follow, so a second ';' fails.
    if (!rest.empty() && !rest.starts_with('\'')) {
      return std::unexpected(ReadErrorCode::BadObjectLine);
    }
    return object;
  }

  // The nested blocks; an explicit stack, so no input can exhaust the call stack.
  std::expected<void, ReadError> ReadBlocks() {
    // The open blocks, outermost first. The pointers reach into the parents' `children` vectors
    // and stay valid because new blocks are added only to the innermost one: a parent's vector
    // cannot grow or shrink while a child of it is open.
    std::vector<Block*> blocks;
    // One stack is enough, since a Begin is refused while a group is open. Its pointers stay valid
    // for the same reason as those in `blocks`.
    std::vector<PropertyGroup*> groups;  // open groups of the innermost block
    std::string_view line = pending_;
    // Sends the pending Begin through the loop body once without reading another line.
    bool first = true;
    while (first || lines_.Next(line)) {
      first = false;
      line = TrimBlanks(line);
      if (line.empty() || line.starts_with('\'')) continue;
      const std::int64_t number = lines_.number();
      std::string_view rest;
      const std::string_view word = FirstWord(line, rest);
      // A property may bear a keyword's name: `End = 1` is a property, not the end of a block.
      const bool keyword = !rest.starts_with('=');

      if (keyword && host::SameName(word, "Begin")) {
        if (!groups.empty()) return Fail(ReadErrorCode::BlockInsideGroup, number, "Begin");
        const auto words = Words(rest);
        // Exactly a class and a name must follow.
        if (words.size() != 2) return Fail(ReadErrorCode::BadBegin, number, line);
        // Tested before the block is added, so 100 levels pass and the 101st fails.
        if (static_cast<int>(blocks.size()) >= kMaxDepth) {
          return Fail(ReadErrorCode::TooDeep, number, std::to_string(kMaxDepth));
        }
        // The form itself is not counted, as the left side stops the increment for it. With a
        // limit of 2, the third control fails.
        if (!blocks.empty() && ++controls_ > limits_.max_controls) {
          return Fail(ReadErrorCode::TooManyControls, number, std::to_string(limits_.max_controls));
        }
        // The outermost block fills the document's form in place. There can be just one, because
        // its End returns from the function.
        Block* block = blocks.empty() ? &document_.form : &blocks.back()->children.emplace_back();
        block->class_name = std::string(words[0]);
        block->name = std::string(words[1]);
        block->line = number;
        blocks.push_back(block);
      } else if (keyword && host::SameName(word, "Attribute") && groups.empty()) {
        // Attributes follow the form's End: a block is still open, so its End was lost.
        const Block& open = *blocks.back();
        // Points to the Begin that lacks its End, which helps more than the line where the loss
        // was noticed.
        return Fail(ReadErrorCode::BeginWithoutEnd, open.line, open.class_name + " " + open.name);
      } else if (keyword && host::SameName(word, "End") && rest.empty()) {
        // The open group is reported at its own line, since its EndProperty is what the reader of
        // the message has to look for.
        if (!groups.empty()) {
          return Fail(ReadErrorCode::BeginPropertyWithoutEndProperty, groups.back()->line,
                      groups.back()->name);
        }
        if (blocks.empty()) return Fail(ReadErrorCode::EndWithoutBegin, number, {});
        // A closed block grows no more: give back what its vectors reserved for growth.
        Block& closed = *blocks.back();
        closed.properties.shrink_to_fit();
        closed.groups.shrink_to_fit();
        closed.children.shrink_to_fit();
        blocks.pop_back();
        if (blocks.empty()) return {};  // the code after the form is not ours to read
      } else if (keyword && host::SameName(word, "BeginProperty")) {
        if (blocks.empty()) return Fail(ReadErrorCode::UnexpectedBeforeForm, number, line);
        const auto words = Words(rest);
        // A name, then optionally a GUID in braces. Any other second word is an error.
        if (words.empty() || words.size() > 2 ||
            (words.size() == 2 && !words[1].starts_with('{'))) {
          return Fail(ReadErrorCode::BadBeginProperty, number, line);
        }
        // Blocks and groups share one limit because Decode and DecodeGroup recurse through both: a
        // form with 99 nested groups passes, a hundredth fails.
        if (static_cast<int>(blocks.size() + groups.size()) >= kMaxDepth) {
          return Fail(ReadErrorCode::TooDeep, number, std::to_string(kMaxDepth));
        }
        // The new group goes into the innermost open group, or into the block itself when none is
        // open.
        PropertyGroup* group = groups.empty() ? &blocks.back()->groups.emplace_back()
                                              : &groups.back()->groups.emplace_back();
        group->name = std::string(words[0]);
        if (words.size() == 2) group->guid = std::string(words[1]);
        group->line = number;
        groups.push_back(group);
      } else if (keyword && host::SameName(word, "EndProperty") && rest.empty()) {
        if (groups.empty()) {
          return Fail(ReadErrorCode::EndPropertyWithoutBeginProperty, number, {});
        }
        // Safe for the pointers in `groups`: everything inside this group is already closed and
        // popped.
        groups.back()->properties.shrink_to_fit();
        groups.back()->groups.shrink_to_fit();
        groups.pop_back();
      } else {
        // Whatever matched no keyword form must be a property. A malformed keyword line such as
        // `End x` lands here too and fails in ReadProperty for want of an '='.
        if (blocks.empty()) return Fail(ReadErrorCode::UnexpectedBeforeForm, number, line);
        auto property = ReadProperty(line, number);
        if (!property) return std::unexpected(property.error());
        auto& target = groups.empty() ? blocks.back()->properties : groups.back()->properties;
        target.push_back(std::move(*property));
      }
    }
    // The input ended too early. An open group lies inside the innermost open block, so it is
    // named first.
    if (!groups.empty()) {
      return Fail(ReadErrorCode::BeginPropertyWithoutEndProperty, groups.back()->line,
                  groups.back()->name);
    }
    // `blocks` cannot be empty here: the pending Begin put the form on it, and taking the form off
    // returns from the loop.
    const Block& open = *blocks.back();
    return Fail(ReadErrorCode::BeginWithoutEnd, open.line, open.class_name + " " + open.name);
  }

  // Splits at the first '=', so `Caption = "a=b"` has the name Caption and the value "a=b" in
  // quotes. The name keeps the file's bytes until DecodeProperties runs.
  std::expected<Property, ReadError> ReadProperty(std::string_view line, std::int64_t number) {
    const auto equals = line.find('=');
    if (equals == std::string_view::npos) return Fail(ReadErrorCode::BadPropertyLine, number, line);
    const std::string_view name = TrimBlanks(line.substr(0, equals));
    if (name.empty()) return Fail(ReadErrorCode::BadPropertyLine, number, line);
    // Third-party controls write brackets and indices into names (ExtraData[], C[0]_1): any run
    // of non-blank characters is a name.
    if (std::any_of(name.begin(), name.end(), IsBlank)) {
      return Fail(ReadErrorCode::BadPropertyLine, number, line);
    }
    auto value = ParseValue(line.substr(equals + 1));
    // ParseValue knows neither file nor line, so they are added here. The error quotes the
    // property's name, not its value.
    if (!value) return Fail(value.error(), number, name);
    return Property{std::string(name), std::move(*value), number};
  }

  static bool HighBytes(std::string_view text) {
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
  }

  // A symbol font (Wingdings: Charset 2) shows each byte of a caption as a picture: its texts are
  // bytes, in no code page.
  static bool HasSymbolFont(const Block& block) {
    const PropertyGroup* font = block.FindGroup("Font");
    const Property* charset = font != nullptr ? font->Find("Charset") : nullptr;
    return charset != nullptr && charset->value.form == ValueForm::Number &&
           IntegerOf<int>(charset->value.number) == 2;
  }

  static void GatherProperties(const std::vector<Property>& properties, CodePageEvidence& evidence,
                               bool symbols = false) {
    for (const Property& property : properties) {
      const Value& value = property.value;
      if (HighBytes(property.name)) evidence.texts.push_back(property.name);
      if (HighBytes(value.raw) && !symbols) evidence.texts.push_back(value.raw);
      if (HighBytes(value.comment)) {
        // What the designer writes after a number is its own word for the value.
        (value.form == ValueForm::Number ? evidence.comments : evidence.texts)
            .push_back(value.comment);
      }
    }
  }

  static void GatherGroup(const PropertyGroup& group, CodePageEvidence& evidence) {
    if (const Property* charset = group.Find("Charset");
        charset != nullptr && charset->value.form == ValueForm::Number) {
      // A Charset no integer holds is no known one: the Western charset (0).
      evidence.charsets.push_back(IntegerOf<int>(charset->value.number).value_or(0));
    }
    if (HighBytes(group.name)) evidence.texts.push_back(group.name);
    GatherProperties(group.properties, evidence);
    for (const PropertyGroup& inner : group.groups) GatherGroup(inner, evidence);
  }

  // What the file's fonts, comments and bytes say of its code page, before anything is decoded.
  static void Gather(const Block& block, CodePageEvidence& evidence) {
    if (HighBytes(block.class_name)) evidence.texts.push_back(block.class_name);
    if (HighBytes(block.name)) evidence.texts.push_back(block.name);
    GatherProperties(block.properties, evidence, HasSymbolFont(block));
    for (const PropertyGroup& group : block.groups) GatherGroup(group, evidence);
    for (const Block& child : block.children) Gather(child, evidence);
  }

  // Texts are kept as read unless they hold bytes beyond ASCII, which is nearly always.
  void Convert(std::string& text, int code_page) {
    const bool ascii = std::all_of(text.begin(), text.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (!ascii) text = converter_.ToUtf8(text, code_page);
  }

  // `value_code_page`: of the values, where they differ from the file's (a symbol font's bytes).
  void DecodeProperties(std::vector<Property>& properties, int code_page, int value_code_page = 0) {
    const int values = value_code_page != 0 ? value_code_page : code_page;
    for (Property& property : properties) {
      Convert(property.name, code_page);
      Convert(property.value.raw, values);
      Convert(property.value.text, values);
      Convert(property.value.comment, code_page);
    }
  }

  void DecodeGroup(PropertyGroup& group, int code_page) {
    Convert(group.name, code_page);
    DecodeProperties(group.properties, code_page);
    for (PropertyGroup& inner : group.groups) DecodeGroup(inner, code_page);
  }

  void Decode(Block& block, int code_page) {
    // A symbol font's bytes read one character each, as Western text, to keep every byte.
    block.code_page = HasSymbolFont(block) ? 1252 : code_page;
    Convert(block.class_name, code_page);
    Convert(block.name, code_page);
    DecodeProperties(block.properties, code_page, block.code_page);
    for (PropertyGroup& group : block.groups) DecodeGroup(group, code_page);
    for (Block& child : block.children) Decode(child, code_page);
  }

  std::string_view bytes_;
  std::string without_nuls_;  // what bytes_ views once NULs are dropped
  std::string_view file_;
  LineReader lines_;
  std::string_view pending_;
  const ReadLimits& limits_;
  bool marked_ = false;  // read from a stream past its byte order mark
  // Blocks below the form at any depth, counted over the whole file rather than for each
  // container.
  std::uint64_t controls_ = 0;
  Document document_;
  CodePageConverter converter_;
};

}  // namespace

// Bytes that did not come through ReadFileBytes are held to max_bytes too, as Run checks the size
// itself.
std::expected<Document, ReadError> ParseDocument(std::string_view bytes, std::string_view file_name,
                                                 const ReadLimits& limits) {
  return Parser(bytes, file_name, limits).Run();
}

std::expected<Document, ReadError> ReadDocument(const std::filesystem::path& path,
                                                const ReadLimits& limits) {
  // A plain file is parsed as it is read, never held whole; anything else (a device, a pipe,
  // a file past the limit, with a NUL byte or that cannot be read) whole, as ParseDocument
  // reads text, which says what is wrong with it.
  if (const FileScan scan = ScanFile(path, limits.max_bytes); scan.streamable) {
    std::ifstream in(path, std::ios::binary);
    if (scan.marked) in.ignore(3);
    auto document = Parser(in, scan.marked, path.string(), limits).Run();
    if (in.is_open() && !in.bad()) {
      if (document) ResolveFileData(*document, path, limits.max_bytes);
      return document;
    }
  }
  auto content = ReadFileBytes(path, limits.max_bytes);
  if (!content) return std::unexpected(std::move(content.error()));
  auto document = ParseDocument(*content, path.string(), limits);
  if (document) ResolveFileData(*document, path, limits.max_bytes);
  return document;
}

}  // namespace morphel::frm
