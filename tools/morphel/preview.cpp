#include "preview.h"

#include <cmath>
#include <map>

#include "morphel/control/morphel.h"
#include "morphel/frm/form_builder.h"
#include "morphel/frm/reader.h"
#include "morphel/sim/runtime.h"

namespace morphel::tool {

namespace {

constexpr PixelSize kDefaultDesignScreen{1024, 768};

std::optional<int> StoredLong(const host::MemoryPropertyBag& bag, std::string_view key) {
  const host::Variant* value = bag.Find(key);
  if (value == nullptr) return std::nullopt;
  auto number = value->ToLong();
  if (!number || *number <= 0) return std::nullopt;
  return *number;
}

// Names the component the tool adds to a file that has none, clear of the file's own names.
std::string FreeName(sim::SimForm& form) {
  for (int i = 1;; ++i) {
    std::string name = "Morphel" + std::to_string(i);
    if (!form.FindControl(name)) return name;
  }
}

std::string Describe(const host::HostError& error) {
  std::string text =
      "error " + std::to_string(error.number()) + " (" + std::string(error.description()) + ")";
  if (!error.source().empty()) text += " in " + error.source();
  return text;
}

// What only the file knows and a picture shows: tab and column captions, the menu bar.
void AddFileDetails(const frm::Block& form, FormLayout& layout) {
  std::map<std::string, std::pair<const frm::Block*, bool>> blocks;  // display name -> block
  std::vector<std::pair<const frm::Block*, bool>> pending;
  for (const frm::Block& child : form.children) pending.emplace_back(&child, true);
  while (!pending.empty()) {
    auto [block, on_form] = pending.back();
    pending.pop_back();
    std::string name = block->name;
    if (const frm::Property* index = block->Find("Index")) {
      name.append("(").append(index->value.raw).append(")");
    }
    blocks.emplace(std::move(name), std::pair{block, on_form});
    for (const frm::Block& child : block->children) pending.emplace_back(&child, false);
  }
  const auto text = [](const frm::Property* p) {
    return p != nullptr && p->value.form == frm::ValueForm::String ? p->value.text : std::string();
  };
  for (ControlLayout& c : layout.controls) {
    std::string name = c.name;
    if (c.index) name.append("(").append(std::to_string(*c.index)).append(")");
    const auto it = blocks.find(name);
    if (it == blocks.end()) continue;
    const frm::Block& block = *it->second.first;
    c.menu_bar_item = it->second.second && c.kind == "VB.Menu";
    if (c.menu_bar_item && !c.caption) c.caption = text(block.Find("Caption"));
    for (int tab = 0; tab < c.tabs && tab < 64; ++tab) {
      std::string key = "TabCaption(";
      key.append(std::to_string(tab)).append(")");
      c.tab_captions.push_back(text(block.Find(key)));
    }
    // A flex grid's FormatString: "<Item|>Stock|Price", alignment marks first.
    if (const std::string format = text(block.Find("FormatString")); !format.empty()) {
      std::string_view rest = format;
      while (true) {
        const auto bar = rest.find('|');
        std::string_view cell = rest.substr(0, bar);
        if (!cell.empty() && (cell.front() == '<' || cell.front() == '^' || cell.front() == '>')) {
          cell.remove_prefix(1);
        }
        while (!cell.empty() && cell.back() == ' ') cell.remove_suffix(1);
        c.column_captions.emplace_back(cell);
        if (bar == std::string_view::npos) break;
        rest.remove_prefix(bar + 1);
      }
    }
    for (const frm::PropertyGroup& group : block.groups) {
      if (group.name.starts_with("ColumnHeader(")) {
        c.column_captions.push_back(text(group.Find("Text")));
      } else if (group.name.starts_with("Column") && group.Find("Caption") != nullptr) {
        c.column_captions.push_back(text(group.Find("Caption")));
      }
    }
  }
}

}  // namespace

std::expected<PreviewResult, std::string> RunPreview(const CommandLine& command) {
  auto document = frm::ReadDocument(command.form_file);
  if (!document) return std::unexpected(document.error().Message());

  // The design screen: as asked, else as the file's component recorded it, else the default.
  sim::Runtime runtime(
      sim::ScreenSpec{kDefaultDesignScreen.width, kDefaultDesignScreen.height, 15});
  runtime.journal().SetEnabled(false);
  frm::BuildOptions options;
  options.twips_per_pixel = frm::TwipsPerPixelOf(*document).value_or(15.0f);
  auto built = frm::BuildForm(*document, runtime, command.form_file, options);
  if (!built) return std::unexpected(built.error().Message());
  sim::SimForm& form = *built->form;

  PixelSize design = kDefaultDesignScreen;
  if (built->morphel_bag) {
    const auto width = StoredLong(*built->morphel_bag, "ScreenWidthDT");
    const auto height = StoredLong(*built->morphel_bag, "ScreenHeightDT");
    if (width && height) design = PixelSize{*width, *height};
  }
  if (command.design_screen) design = *command.design_screen;
  const PixelSize screen = command.screen.value_or(design);
  runtime.screen().SetPixels(design.width, design.height);

  PreviewResult result;
  result.design = TakeLayout(form, built->class_names);

  engine::Module module;
  sim::SimControlPtr extender = built->morphel;
  sim::SimControlPtr added;
  host::MemoryPropertyBag bag;
  try {
    if (!extender) {
      added = form.AddControl(sim::kMorphelClass, FreeName(form));
      extender = added;
    }
    control::Environment env;
    env.site = extender->site();
    env.screen = &runtime.screen();
    env.dialogs = &runtime.dialogs();
    env.module = &module;
    env.product_name = "morphel preview";
    if (built->morphel_bag) {
      bag = *built->morphel_bag;
      if (command.design_screen) {
        bag.Put("ScreenWidthDT", host::Variant(static_cast<std::int32_t>(design.width)));
        bag.Put("ScreenHeightDT", host::Variant(static_cast<std::int32_t>(design.height)));
      }
    } else {
      // What the designer would have stored: defaults, the design screen and the form's sizes.
      runtime.SetUserMode(false);
      auto designer = std::make_shared<control::Morphel>(env);
      extender->SetInner(designer);
      designer->InitProperties();
      designer->WriteProperties(bag);
      designer->UserControl_Terminate();
    }
    runtime.SetUserMode(true);
    runtime.screen().SetPixels(screen.width, screen.height);
    auto component = std::make_shared<control::Morphel>(env);
    extender->SetInner(component);
    // The host tells a user control when its extender was sized; it keeps its own size.
    std::weak_ptr<control::Morphel> weak = component;
    extender->SetResizeHook([weak] {
      if (auto alive = weak.lock()) alive->UserControl_Resize();
    });
    component->ReadProperties(bag);
    form.Show();

    if (command.size) {
      (void)form.UserResize(static_cast<float>(command.size->width),
                            static_cast<float>(command.size->height));
    } else if (command.width_percent && command.height_percent) {
      const double inner_width = result.design.inner_width_twips * *command.width_percent / 100;
      const double inner_height = result.design.inner_height_twips * *command.height_percent / 100;
      const sim::FrameInsets frame = form.frame();
      (void)form.UserResize(static_cast<float>(inner_width + frame.left + frame.right),
                            static_cast<float>(inner_height + frame.top + frame.bottom));
    }
    result.resized = TakeLayout(form, built->class_names, added);
    if (auto percent = engine::ScaleWidthPercent(module, form)) {
      result.resized.width_percent = *percent;
    }
    if (auto percent = engine::ScaleHeightPercent(module, form)) {
      result.resized.height_percent = *percent;
    }
    result.reference = module.registry.ControlRecords();
    extender->SetResizeHook({});
    component->UserControl_Terminate();
  } catch (const host::HostError& error) {
    return std::unexpected(command.form_file + ": the component stopped with " + Describe(error));
  }
  AddFileDetails(document->form, result.design);
  AddFileDetails(document->form, result.resized);
  result.document = std::move(*document);
  return result;
}

}  // namespace morphel::tool
