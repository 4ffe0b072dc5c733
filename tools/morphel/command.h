#pragma once
// The tool's commands. Each names its options and operands; one parser reads every command line
// against them, so `--opt=value`, `--`, repeated options and misplaced options are answered
// alike everywhere. A command in a file of its own that is linked into the program registers
// itself with one line at namespace scope:
//   const bool registered = morphel::tool::RegisterCommand(ShowCommand());

#include <functional>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace morphel::tool {

// Exit codes.
inline constexpr int kDone = 0;
inline constexpr int kBadInput = 1;
inline constexpr int kUsage = 2;

struct Option {
  std::string name;        // "--scale"
  std::string value_name;  // "PCT" in the help; empty: a flag that takes no value
  std::string help;        // one line, or several joined with '\n'
  std::string alias = {};  // another spelling, such as "-o"
};

// What one command was given: its operands in order, and each option at most once.
class Arguments {
 public:
  const std::vector<std::string>& operands() const { return operands_; }
  bool Has(std::string_view option) const { return values_.contains(option); }
  // The option's value; a flag's is empty.
  std::optional<std::string> Value(std::string_view option) const;

  void AddOperand(std::string operand) { operands_.push_back(std::move(operand)); }
  // False when the option was given already.
  bool Set(const std::string& option, std::string value);

 private:
  std::vector<std::string> operands_;
  std::map<std::string, std::string, std::less<>> values_;
};

struct Command {
  std::string name;     // "preview"
  std::string usage;    // what follows the name in the usage line
  std::string summary;  // the paragraph of --help
  std::vector<Option> options;
  std::string operand;  // what an operand is, for messages: "form file"
  std::size_t min_operands = 1;
  std::size_t max_operands = 1;
  // Runs it; returns the exit code. Report failures with UsageError or BadInput.
  std::function<int(const Arguments&, std::ostream& out, std::ostream& err)> run;
};

// Adds a command to the program; returns true so it can initialise a namespace-scope constant.
bool RegisterCommand(Command command);

// Runs the command line (the arguments after the program's name).
int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The text of --help: every command, or one.
std::string HelpText(const Command* only = nullptr);

// The one place that reports a failure: "morphel: " and the message on one line, with control
// characters shown escaped. Each returns the exit code that goes with it.
int UsageError(std::ostream& err, std::string_view message);
int BadInput(std::ostream& err, std::string_view message);
// Says what the command did with bad input it went on with ("Form1.frm:12: a NUL byte was
// dropped"), in one line as BadInput does, without ending the command.
void Warn(std::ostream& err, std::string_view message);

}  // namespace morphel::tool
