/*
 * Replaces the references that a form's properties hold into its data files with the data itself.
 * A walk over the blocks opens each data file at its first use, sorts each reference by property
 * name and, failing that, by content, and decodes it. Text goes back into the property, while
 * pictures, lists and item data are appended to the block's file_data. Failures and metafiles
 * gather per file and become the document's notes once the walk is over.
 */
#include "morphel/frm/file_data.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "frx_blocks.h"
#include "frx_file.h"
#include "morphel/frm/code_page.h"
#include "morphel/host/names.h"

namespace morphel::frm {

namespace {

// Names a note lists before it counts the rest.
constexpr std::size_t kNamesInNote = 8;

enum class DataKind : std::uint8_t { Picture, List, ItemData, Text, Unknown };

bool EndsWithName(std::string_view name, std::string_view suffix) {
  return name.size() >= suffix.size() &&
         host::SameName(name.substr(name.size() - suffix.size()), suffix);
}

// The property's own name: Tab(0).Caption -> Caption, TabCaption(1) -> TabCaption.
std::string_view BaseName(std::string_view name) {
  if (const auto dot = name.rfind('.'); dot != std::string_view::npos) {
    name.remove_prefix(dot + 1);
  }
  // Only after the dot is dealt with: cutting at the parenthesis first would turn Tab(0).Caption
  // into Tab.
  if (const auto paren = name.find('('); paren != std::string_view::npos) {
    name = name.substr(0, paren);
  }
  return name;
}

// The order decides: names come before content, and a name ending in Picture or Icon wins even
// over a raw value that starts with '$'. List and ItemData must match whole, the others may be
// endings, so MouseIcon counts as a picture.
DataKind KindOf(std::string_view name, const Value& value, std::string_view frx) {
  const std::string_view base = BaseName(name);
  if (host::SameName(base, "List")) return DataKind::List;
  if (host::SameName(base, "ItemData")) return DataKind::ItemData;
  if (EndsWithName(base, "Picture") || EndsWithName(base, "Icon")) return DataKind::Picture;
  if (value.raw.starts_with('$') || EndsWithName(base, "Caption") || EndsWithName(base, "Text") ||
      host::SameName(base, "Tag") || host::SameName(base, "FormatString") ||
      host::SameName(base, "TextRTF") || host::SameName(base, "Mask")) {
    return DataKind::Text;
  }
  // Third-party controls name their pictures as they like; the block says what it is.
  if (LooksLikePicture(frx, value.offset)) return DataKind::Picture;
  return DataKind::Unknown;
}

std::string_view Reason(FrxFault fault) {
  switch (fault) {
    case FrxFault::PastEnd:
      return "offset past its end";
    case FrxFault::Short:
      return "a block runs past its end";
    case FrxFault::Malformed:
      return "a block is not one the designer writes";
  }
  return {};
}

// One data file and what came of it. `bytes` holds the content or the reason it could not be
// opened, and that reason later stands in the note like a decoding fault.
struct FrxFile {
  std::string name;  // as first written
  std::expected<std::string, std::string> bytes;
  std::vector<std::string> reasons;  // distinct, in the order met
  std::vector<std::string> failed;   // Control.Property that kept its default
  std::vector<std::string> metafiles;
};

// Ten names give the first eight, then ", and 2 more".
std::string NameList(const std::vector<std::string>& names) {
  std::string text;
  for (std::size_t i = 0; i < names.size() && i < kNamesInNote; ++i) {
    if (i > 0) text += ", ";
    text += names[i];
  }
  if (names.size() > kNamesInNote) {
    text += ", and " + std::to_string(names.size() - kNamesInNote) + " more";
  }
  return text;
}

class Resolver {
 public:
  explicit Resolver(const FrxOpener& open) : open_(open) {}

  void Run(Document& document) {
    // The stacked pointers stay valid because resolving changes properties and file_data but never
    // adds to or removes from `children`.
    std::vector<Block*> pending{&document.form};
    while (!pending.empty()) {
      Block* block = pending.back();
      pending.pop_back();
      for (Property& property : block->properties) Resolve(*block, property, true);
      std::vector<PropertyGroup*> groups;
      for (PropertyGroup& group : block->groups) groups.push_back(&group);
      // Groups are taken from the back, so the last group's properties are resolved first; labels
      // in a note follow that order.
      while (!groups.empty()) {
        PropertyGroup* group = groups.back();
        groups.pop_back();
        for (Property& property : group->properties) Resolve(*block, property, false);
        for (PropertyGroup& inner : group->groups) groups.push_back(&inner);
      }
      // Pushed in reverse so that the first child is popped first, which keeps blocks in file
      // order.
      for (auto it = block->children.rbegin(); it != block->children.rend(); ++it) {
        pending.push_back(&*it);
      }
    }
    for (const FrxFile& file : files_) Note(document, file);
  }

 private:
  // A file that failed to open is kept too, so it is tried once and not again for each reference.
  // The returned reference holds only until the next new file is added, as that may move the
  // vector's elements.
  FrxFile& FileNamed(std::string_view name) {
    for (FrxFile& file : files_) {
      if (host::SameName(file.name, name)) return file;
    }
    FrxFile& file = files_.emplace_back();
    file.name = std::string(name);
    file.bytes = open_(name);
    return file;
  }

  // The reason is kept once per file but the label each time, so the count in the note is that of
  // failed references.
  static void Fail(FrxFile& file, std::string label, std::string_view reason) {
    if (std::find(file.reasons.begin(), file.reasons.end(), reason) == file.reasons.end()) {
      file.reasons.emplace_back(reason);
    }
    file.failed.push_back(std::move(label));
  }

  // `own`: a property of the block itself, not of one of its groups; only those carry pictures
  // and lists to the rest of the system.
  void Resolve(Block& block, Property& property, bool own) {
    Value& value = property.value;
    if (value.form != ValueForm::FileRef) return;
    // For a file reference, `text` is the data file's name and `offset` the place of the block
    // within it.
    FrxFile& file = FileNamed(value.text);
    std::string label = block.name + "." + property.name;
    // Without bytes the kind can't be settled, so every reference to this file counts as failed,
    // even one in a group that would be passed over below.
    if (!file.bytes) {
      Fail(file, std::move(label), file.bytes.error());
      return;
    }
    const std::string_view frx = *file.bytes;
    const DataKind kind = KindOf(property.name, value, frx);
    // Text in a group still passes, as it is written into the property itself and needs no entry
    // in file_data.
    if (!own && kind != DataKind::Text) return;
    switch (kind) {
      case DataKind::Picture: {
        auto picture = DecodePicture(frx, value.offset);
        if (!picture) return Fail(file, std::move(label), Reason(picture.error()));
        // The label is copied here, and the picture is still stored below: a metafile is noted,
        // not counted as failed.
        if (picture->format == PictureFormat::Metafile) file.metafiles.push_back(label);
        block.file_data.push_back(FileData{property.name, std::move(*picture), {}, {}});
        return;
      }
      case DataKind::List: {
        auto items = DecodeList(frx, value.offset);
        if (!items) return Fail(file, std::move(label), Reason(items.error()));
        // Items are converted with the code page of the block that owns them, so blocks of one
        // form may differ.
        for (std::string& item : *items) item = converter_.ToUtf8(item, block.code_page);
        block.file_data.push_back(FileData{property.name, {}, std::move(*items), {}});
        return;
      }
      case DataKind::ItemData: {
        auto values = DecodeItemData(frx, value.offset);
        if (!values) return Fail(file, std::move(label), Reason(values.error()));
        block.file_data.push_back(FileData{property.name, {}, {}, std::move(*values)});
        return;
      }
      case DataKind::Text: {
        auto text = DecodeText(frx, value.offset, value.raw.starts_with('$'));
        if (!text) return Fail(file, std::move(label), Reason(text.error()));
        // This overwrites the file's name. With the form set to String as well, the property reads
        // like one whose text was written in the form file.
        value.text = converter_.ToUtf8(*text, block.code_page);
        value.form = ValueForm::String;
        return;
      }
      // Left as a file reference, with no label recorded, so no note mentions it.
      case DataKind::Unknown:
        return;
    }
  }

  // Two captions with the same fault in a file A.frx give "A.frx: offset past its end; 2
  // properties keep their defaults: " and then both labels. Failures and metafiles make separate
  // notes, and a file with neither makes none.
  static void Note(Document& document, const FrxFile& file) {
    if (!file.failed.empty()) {
      std::string reasons;
      for (const std::string& reason : file.reasons) {
        if (!reasons.empty()) reasons += ", ";
        reasons += reason;
      }
      const bool one = file.failed.size() == 1;
      document.data_notes.push_back(
          file.name + ": " + reasons + "; " + std::to_string(file.failed.size()) +
          (one ? " property keeps its default: " : " properties keep their defaults: ") +
          NameList(file.failed));
    }
    if (!file.metafiles.empty()) {
      document.data_notes.push_back(
          file.name + ": metafiles are shown as placeholders: " + NameList(file.metafiles));
    }
  }

  // Held by reference, so the opener must outlive the resolver; both callers below keep it alive
  // for the whole run.
  const FrxOpener& open_;
  std::vector<FrxFile> files_;
  // Shared by the whole run, so a code page's conversion handle is opened once and not per string.
  CodePageConverter converter_;
};

}  // namespace

void ResolveFileData(Document& document, const FrxOpener& open) {
  Resolver(open).Run(document);
}

void ResolveFileData(Document& document, const std::filesystem::path& form_path,
                     std::uint64_t max_bytes) {
  ResolveFileData(document,
                  [&](std::string_view name) { return ReadFrxBeside(form_path, name, max_bytes); });
}

std::string_view MimeTypeOf(PictureFormat format) {
  switch (format) {
    case PictureFormat::Bitmap:
      return "image/bmp";
    case PictureFormat::Icon:
    case PictureFormat::Cursor:
      return "image/x-icon";
    case PictureFormat::Gif:
      return "image/gif";
    case PictureFormat::Jpeg:
      return "image/jpeg";
    case PictureFormat::None:
    case PictureFormat::Metafile:
      // An empty type marks a format that has no picture data to hand on under a MIME type.
      return {};
  }
  return {};
}

}  // namespace morphel::frm
