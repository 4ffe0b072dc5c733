/*
 * Turns a command line into a call of one command's run function, and writes the help text and
 * failure lines. Parse looks up the first word among the built-in and registered commands, then
 * checks the other words against that command's options and operand bounds; RunCommandLine turns
 * the result into a usage error, help or the run itself. Lookups and help work with pointers into
 * the shared command vectors, so commands have to be registered before a command line is read, not
 * while one is being handled.
 */
#include "command.h"

#include <algorithm>
#include <expected>
#include <ostream>

#include "builtin_commands.h"
#include "terminal_text.h"

namespace morphel::tool {

namespace {

// Registered commands, after the built-in ones; sorted by name, since the order in which files
// register theirs is not fixed.
std::vector<Command>& Registered() {
  // A static inside a function is built on first use. Other files register from initialisers of
  // their own constants, which may run before a namespace-scope vector here would have been
  // constructed.
  static std::vector<Command> commands;
  return commands;
}

const std::vector<Command>& BuiltIn() {
  static const std::vector<Command> commands = BuiltInCommands();
  return commands;
}

// The pointers lead into the two static vectors and are good only until the next RegisterCommand,
// whose insert moves elements.
std::vector<const Command*> AllCommands() {
  std::vector<const Command*> all;
  for (const Command& c : BuiltIn()) all.push_back(&c);
  for (const Command& c : Registered()) all.push_back(&c);
  return all;
}

// The built-in commands are searched first, so a registered command of the same name is not
// reached from here.
const Command* FindCommand(std::string_view name) {
  for (const Command* c : AllCommands()) {
    if (c->name == name) return c;
  }
  return nullptr;
}

const Option* FindOption(const Command& command, std::string_view name) {
  for (const Option& o : command.options) {
    if (o.name == name || (!o.alias.empty() && o.alias == name)) return &o;
  }
  return nullptr;
}

// "'preview'", "'preview' and 'check'", "'check', 'preview' and 'show'".
std::string Owners(std::string_view option) {
  std::vector<std::string> names;
  for (const Command* c : AllCommands()) {
    if (FindOption(*c, option) != nullptr) names.push_back("'" + c->name + "'");
  }
  std::string out;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) out += i + 1 == names.size() ? " and " : ", ";
    out += names[i];
  }
  return out;
}

bool IsHelp(std::string_view arg) {
  return arg == "--help" || arg == "-h";
}

struct Parsed {
  const Command* command = nullptr;  // null: help for every command
  // While this is false after a successful Parse, command is not null; RunCommandLine relies on
  // that.
  bool help = false;
  Arguments arguments;
};

std::expected<Parsed, std::string> Parse(const std::vector<std::string>& args) {
  Parsed parsed;
  if (args.empty()) return std::unexpected("no command given; try 'morphel --help'");
  // Only the word 'help' takes a command name, and just one: '--help preview' and 'help a b' both
  // end in the "takes no arguments" message.
  if (IsHelp(args[0]) || args[0] == "help") {
    if (args.size() > 1) {
      if (args[0] == "help" && args.size() == 2) {
        parsed.command = FindCommand(args[1]);
        if (parsed.command == nullptr) {
          return std::unexpected("unknown command '" + args[1] + "'; try 'morphel --help'");
        }
        parsed.help = true;
        return parsed;
      }
      return std::unexpected(args[0] + " takes no arguments");
    }
    parsed.help = true;
    return parsed;
  }
  parsed.command = FindCommand(args[0]);
  if (parsed.command == nullptr) {
    return std::unexpected("unknown command '" + args[0] + "'; try 'morphel --help'");
  }
  const Command& command = *parsed.command;
  bool operands_only = false;
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // A lone "-" counts as an operand, and so does every word after '--', even one that begins
    // with a dash.
    if (operands_only || arg.size() < 2 || arg[0] != '-') {
      // Opened, it would be refused as ": cannot open the file", with no name to say which.
      if (arg.empty()) return std::unexpected("an empty name is no " + command.operand);
      if (parsed.arguments.operands().size() == command.max_operands) {
        return std::unexpected("one " + command.operand + " only; '" + arg + "' is one too many");
      }
      parsed.arguments.AddOperand(arg);
      continue;
    }
    if (arg == "--") {
      operands_only = true;
      continue;
    }
    // Help wins over words not yet read and over missing operands, but a mistake in an earlier
    // word has been reported already.
    if (IsHelp(arg)) {
      parsed.help = true;
      return parsed;
    }
    const auto equals = arg.find('=');
    // Without '=' the position is npos and the whole word is the name. Only the first '=' splits:
    // "--output=a=b" gives "--output" and "a=b".
    const std::string name = arg.substr(0, equals);
    const Option* option = FindOption(command, name);
    if (option == nullptr) {
      const std::string owners = Owners(name);
      if (!owners.empty()) return std::unexpected("option " + name + " belongs to " + owners);
      return std::unexpected("unknown option '" + name + "'");
    }
    std::string value;
    if (option->value_name.empty()) {
      if (equals != std::string::npos) {
        return std::unexpected("option " + option->name + " takes no value");
      }
    } else if (equals != std::string::npos) {
      // "--output=" gives an empty value, which is accepted here; a command that needs more has to
      // check it.
      value = arg.substr(equals + 1);
    } else if (i + 1 < args.size()) {
      // The next word is taken whatever it looks like, even "--help"; advancing i keeps the loop
      // from reading it again as an option or operand.
      value = args[++i];
    } else {
      return std::unexpected("option " + option->name + " needs a value");
    }
    // Stored under the main name, not the alias as typed, so "-o a --output b" is caught as given
    // twice and commands look up one spelling.
    if (!parsed.arguments.Set(option->name, std::move(value))) {
      return std::unexpected("option " + option->name + " given twice");
    }
  }
  // Checked after the loop, since operands may stand before, between or after the options.
  if (parsed.arguments.operands().size() < command.min_operands) {
    return std::unexpected("'" + command.name + "' needs a " + command.operand);
  }
  return parsed;
}

int Report(std::ostream& err, std::string_view message, int code) {
  err << "morphel: " << Printable(message) << "\n";
  return code;
}

std::string CommandHelp(const Command& command) {
  std::string out = command.summary;
  if (!out.empty() && out.back() != '\n') out += '\n';
  for (const Option& o : command.options) {
    std::string head = "  " + o.name;
    if (!o.alias.empty()) head += ", " + o.alias;
    if (!o.value_name.empty()) head += " " + o.value_name;
    std::string_view help = o.help;
    bool first = true;
    while (true) {
      const auto newline = help.find('\n');
      std::string line = first ? head : std::string();
      // Help text starts at column 23, or two spaces after a longer head. "  --output, -o OUT" has
      // 18 characters and is padded to 23; a head of 25 would give 27. Continuation lines have an
      // empty head and line up at 23.
      line.resize(std::max<std::size_t>(line.size() + 2, 23), ' ');
      out += line.append(help.substr(0, newline)) + "\n";
      if (newline == std::string_view::npos) break;
      help.remove_prefix(newline + 1);
      first = false;
    }
  }
  return out;
}

}  // namespace

std::optional<std::string> Arguments::Value(std::string_view option) const {
  const auto it = values_.find(option);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

bool Arguments::Set(const std::string& option, std::string value) {
  // emplace leaves an existing entry as it is, so after a refused repeat the first value still
  // stands.
  return values_.emplace(option, std::move(value)).second;
}

bool RegisterCommand(Command command) {
  auto& commands = Registered();
  // Inserting before the first greater name keeps the vector sorted; commands of equal name stay
  // in the order they were registered.
  const auto at = std::find_if(commands.begin(), commands.end(),
                               [&](const Command& c) { return c.name > command.name; });
  commands.insert(at, std::move(command));
  return true;
}

std::string HelpText(const Command* only) {
  std::string out = "Usage:\n";
  const std::vector<const Command*> commands =
      only != nullptr ? std::vector<const Command*>{only} : AllCommands();
  for (const Command* c : commands) {
    std::string_view usage = c->usage;
    std::string line = "  morphel " + c->name + " ";
    // Further usage lines are indented to where the first one's text began: 18 spaces under "
    // morphel convert ".
    const std::string indent(line.size(), ' ');
    while (true) {
      const auto newline = usage.find('\n');
      out += line.append(usage.substr(0, newline)) + "\n";
      if (newline == std::string_view::npos) break;
      usage.remove_prefix(newline + 1);
      line = indent;
    }
  }
  if (only == nullptr) out += "  morphel --help | morphel help COMMAND | morphel --version\n";
  for (const Command* c : commands) out += "\n" + CommandHelp(*c);
  out +=
      "\nOptions take their value as '--opt value' or '--opt=value'; after '--' every word is "
      "an operand.\n"
      "Exit codes: 0 done, 1 bad input, 2 usage.\n";
  return out;
}

// Help goes to out and counts as success; a parse failure goes to err with kUsage. Otherwise the
// exit code is whatever the command returns.
int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  auto parsed = Parse(args);
  if (!parsed) return UsageError(err, parsed.error());
  if (parsed->help) {
    out << HelpText(parsed->command);
    return kDone;
  }
  return parsed->command->run(parsed->arguments, out, err);
}

int UsageError(std::ostream& err, std::string_view message) {
  return Report(err, message, kUsage);
}

int BadInput(std::ostream& err, std::string_view message) {
  return Report(err, message, kBadInput);
}

void Warn(std::ostream& err, std::string_view message) {
  Report(err, message, kDone);
}

}  // namespace morphel::tool
