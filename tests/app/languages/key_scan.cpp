/*
 * Finds the localization keys that C++ sources and scene files name, by reading tokens and XML
 * without compiling or running them. Each source is tokenized once and its definitions, signatures
 * and constants are collected; a scanner then walks the calls of known lookups. A lookup fed by a
 * parameter of the function around it turns that function into a lookup too, so the walk repeats
 * until a pass finds no new one. Scenes are repeated over in the same way, because one template
 * may hand its own parameter to another.
 */
#include "key_scan.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>

#include "source_tokens.h"

namespace testing_support {

namespace {

using Tokens = std::vector<SourceToken>;

// The library that answers lookups: its own code passes keys through without naming any.
constexpr std::string_view kLookupLibrary = "toolkit/localization/";
// Words that can stand before a call although they look like a type. Without "return", `return
// Text(x)` would pass for a declaration; without "else", `else if (x) {` would become a definition
// named "if" and hide the real function around a call.
const std::set<std::string> kCallKeywords{"return", "co_return", "case", "else", "throw", "new", "delete", "co_await"};
// Words skipped between a parameter list and the body when looking for the opening brace.
const std::set<std::string> kQualifiers{"const", "noexcept", "override", "final"};

// A half-open span of indices into one file's tokens; it means nothing without that file.
struct Range {
  std::size_t begin;
  std::size_t end;  // one past the last token
  std::size_t Size() const { return end - begin; }
};

// A function with a body. `qualified` means the name was written with a scope, as in
// `Screen::Text`; `body` includes both braces.
struct Definition {
  std::string name;
  bool qualified;
  std::vector<std::string> parameters;
  Range body;
};

// A declared parameter list: the parameters' names and how many of them have a default.
struct Signature {
  std::vector<std::string> parameters;
  std::size_t defaults;
};

// One tokenized source. The body ranges index into `tokens`, so the tokens must stay as they are
// once the definitions are found.
struct SourceFile {
  std::string name;
  Tokens tokens;
  std::vector<Definition> definitions;
  std::multimap<std::string, Signature> signatures;
  std::map<std::string, std::string> constants;  // kName = "text"
};

// A function whose argument at `position` ends up in a lookup. If `global` is false, just the
// calls inside `file` count. The two argument counts tell overloads of one name apart.
struct Forwarder {
  std::size_t position;
  bool braced;         // a member of the parameter is looked up
  std::string prefix;  // put before the parameter to make the key
  std::string file;
  bool global;
  std::size_t minArguments;
  std::size_t maxArguments;
};

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream stream(path, std::ios::binary);
  std::ostringstream text;
  text << stream.rdbuf();
  return text.str();
}

// Accepts "second_ago" but neither "{0} left" nor "2_player". The casts matter because the
// character tests are undefined for negative values, which bytes beyond ASCII can be.
bool IsIdentifierLike(const std::string& text) {
  const auto letter = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0 || c == '_'; };
  const auto letterOrDigit = [&](char c) { return letter(c) || std::isdigit(static_cast<unsigned char>(c)) != 0; };
  return !text.empty() && letter(text[0]) && std::all_of(text.begin(), text.end(), letterOrDigit);
}

// Gives the spelling that KeySource::argument is compared with: `keys[n]` becomes "keys [ n ]".
std::string Joined(const Tokens& tokens, Range range) {
  std::string text;
  for (std::size_t i = range.begin; i < range.end; ++i) text += (text.empty() ? "" : " ") + tokens[i].text;
  return text;
}

// The comma-separated parts of a bracketed list; angle brackets count as nesting for parameter lists.
std::vector<Range> SplitList(const Tokens& tokens, Range inside, bool angles) {
  std::vector<Range> parts;
  int depth = 0;
  std::size_t start = inside.begin;
  for (std::size_t i = inside.begin; i < inside.end; ++i) {
    const SourceToken& t = tokens[i];
    // Angle brackets nest just in parameter lists, where `std::map<K, V> m` is one part. In call
    // arguments `<` may be a comparison, and counting it would swallow the commas after it.
    if (t.Is("(") || t.Is("{") || t.Is("[") || (angles && t.Is("<"))) ++depth;
    if (t.Is(")") || t.Is("}") || t.Is("]") || (angles && t.Is(">"))) --depth;
    if (depth == 0 && t.Is(",")) {
      parts.push_back({start, i});
      start = i + 1;
    }
  }
  // An empty list gives no parts, so `Text()` has zero arguments, not one empty one.
  if (inside.end > start) parts.push_back({start, inside.end});
  return parts;
}

// Whether the name at `at` is declared or defined there rather than called: a type stands before it.
bool IsDeclaredAt(const Tokens& tokens, std::size_t at, bool& qualified) {
  std::size_t before = at;
  qualified = false;
  // Steps back over the scopes to what stands before the whole name. For `std::string
  // Screen::Text(` that is `string`, hence a declaration; for `return Vox::GetValueOf(` it is
  // `return`, hence a call.
  while (before >= 2 && tokens[before - 1].Is("::") && tokens[before - 2].kind == SourceToken::Kind::Identifier) {
    before -= 2;
    qualified = true;
  }
  if (before == 0) return false;
  const SourceToken& previous = tokens[before - 1];
  if (previous.kind == SourceToken::Kind::Identifier) return kCallKeywords.count(previous.text) == 0;
  return previous.Is(">") || previous.Is("&") || previous.Is("*");
}

// The parameter's name, and whether it has a default.
std::string ParameterName(const Tokens& tokens, Range parameter, bool& defaulted) {
  defaulted = false;
  std::string name;
  int depth = 0;
  for (std::size_t i = parameter.begin; i < parameter.end; ++i) {
    if (tokens[i].Is("<") || tokens[i].Is("(")) ++depth;
    if (tokens[i].Is(">") || tokens[i].Is(")")) --depth;
    // Stops at the default, so that an identifier inside it is not taken for the name.
    if (depth == 0 && tokens[i].Is("=")) {
      defaulted = true;
      break;
    }
    // The last identifier outside brackets wins: `const std::map<K, V>& items` gives "items". An
    // unnamed parameter gives the last word of its type.
    if (depth == 0 && tokens[i].kind == SourceToken::Kind::Identifier) name = tokens[i].text;
  }
  return name;
}

// Matches exactly four tokens, `kTitle = "text" ;`, so a constant built from an expression is left
// out. The first value seen for a name is kept.
void FindConstants(SourceFile& file) {
  const Tokens& tokens = file.tokens;
  for (std::size_t i = 0; i + 3 < tokens.size(); ++i) {
    const std::string& name = tokens[i].text;
    if (tokens[i].kind == SourceToken::Kind::Identifier && name.size() > 1 && name[0] == 'k' &&
        std::isupper(static_cast<unsigned char>(name[1])) != 0 && tokens[i + 1].Is("=") &&
        tokens[i + 2].kind == SourceToken::Kind::String && tokens[i + 3].Is(";")) {
      file.constants.emplace(name, tokens[i + 2].text);
    }
  }
}

// Records a signature for each declaration it recognizes, and a definition as well when a body
// follows.
void FindDefinitions(SourceFile& file) {
  const Tokens& tokens = file.tokens;
  for (std::size_t i = 0; i + 1 < tokens.size(); ++i) {
    bool qualified = false;
    if (tokens[i].kind != SourceToken::Kind::Identifier || !tokens[i + 1].Is("(")) continue;
    if (!IsDeclaredAt(tokens, i, qualified)) continue;
    const std::size_t close = MatchingBracket(tokens, i + 1);
    std::vector<std::string> parameters;
    std::size_t defaults = 0;
    for (Range parameter : SplitList(tokens, {i + 2, close}, true)) {
      bool defaulted = false;
      parameters.push_back(ParameterName(tokens, parameter, defaulted));
      defaults += defaulted ? 1 : 0;
    }
    // Stored before the body is looked for, because defaults usually stand on a declaration
    // without one. The parameters are copied here, as the definition below moves them away.
    file.signatures.emplace(tokens[i].text, Signature{parameters, defaults});
    std::size_t after = close + 1;
    while (after < tokens.size() && kQualifiers.count(tokens[after].text) != 0) ++after;
    // A trailing return type is skipped up to the body, or to the semicolon of a plain
    // declaration.
    if (after < tokens.size() && tokens[after].Is("->")) {
      while (after < tokens.size() && !tokens[after].Is("{") && !tokens[after].Is(";")) ++after;
    }
    if (after >= tokens.size() || !tokens[after].Is("{")) continue;
    file.definitions.push_back(
        {tokens[i].text, qualified, std::move(parameters), {after, MatchingBracket(tokens, after) + 1}});
  }
}

// Holds what is known about all sources while the passes run: the signature and constant tables
// are filled once, `_forwarders` grows from pass to pass, and `_result` belongs to the current
// pass. It refers to the caller's key sources, which must outlive it.
class Scanner {
 public:
  Scanner(std::vector<SourceFile> files, const std::vector<KeySource>& sources)
      : _files(std::move(files)), _sources(sources) {
    // The two lookups themselves start the table. Their key is the first argument, and they count
    // in every scanned file.
    _forwarders["GetValueOf"].push_back({0, false, "", "", true, 1, 2});
    _forwarders["GetFormatedValueOf"].push_back({0, false, "", "", true, 1, 64});
    for (const SourceFile& file : _files) {
      _signatures.insert(file.signatures.begin(), file.signatures.end());
      if (file.name.ends_with(".h")) _headerSignatures.insert(file.signatures.begin(), file.signatures.end());
      _constants.insert(file.constants.begin(), file.constants.end());
    }
  }

  // Forwarders found on one pass reveal lookups on the next; the pass that finds none is the result.
  KeyScan Run() {
    // Say `Announce` is called in other.cpp but defined in screen.cpp, which is scanned later. The
    // first pass learns that `Announce` forwards a key, the second reads the call in other.cpp,
    // and since it adds no forwarder its result is returned.
    for (;;) {
      const std::size_t known = ForwarderCount();
      // Started afresh, or an unexplained lookup would be listed once for each pass.
      _result = {};
      for (const SourceFile& file : _files) ScanFile(file);
      if (ForwarderCount() == known) return _result;
    }
  }

 private:
  // The fewest arguments a call of this function takes: defaults are declared apart from the definition.
  std::size_t FewestArguments(const std::string& name, std::size_t parameters) const {
    // For a definition with two parameters and a header declaration that gives one of them a
    // default, this returns 2 - 1 = 1. Signatures are matched by name and parameter count, so the
    // defaults can't exceed the parameters.
    std::size_t defaults = 0;
    for (auto [it, end] = _signatures.equal_range(name); it != end; ++it) {
      if (it->second.parameters.size() == parameters) defaults = std::max(defaults, it->second.defaults);
    }
    return parameters - defaults;
  }

  // Counts entries rather than names, because one function may forward several parameters or
  // prefixes.
  std::size_t ForwarderCount() const {
    std::size_t count = 0;
    for (const auto& [name, list] : _forwarders) count += list.size();
    return count;
  }

  void ScanFile(const SourceFile& file) {
    const Tokens& tokens = file.tokens;
    for (std::size_t i = 0; i + 1 < tokens.size(); ++i) {
      bool qualified = false;
      if (tokens[i].kind != SourceToken::Kind::Identifier || !tokens[i + 1].Is("(")) continue;
      const auto found = _forwarders.find(tokens[i].text);
      // A declaration's brackets hold parameters, not arguments, so it is passed over.
      if (found == _forwarders.end() || IsDeclaredAt(tokens, i, qualified)) continue;
      const std::vector<Range> arguments = SplitList(tokens, {i + 2, MatchingBracket(tokens, i + 1)}, false);
      // Iterates over a copy: reading an argument may add a forwarder under this same name, and
      // growing the list would invalidate the iteration.
      for (const Forwarder& forwarder : std::vector<Forwarder>(found->second)) {
        if (!forwarder.global && forwarder.file != file.name) continue;
        if (arguments.size() < forwarder.minArguments || arguments.size() > forwarder.maxArguments) continue;
        // Set before the argument is read, because AddKey and Forwarded both put it in front of
        // what they find.
        _prefix = forwarder.prefix;
        Argument(file, i, arguments[forwarder.position], forwarder.braced);
      }
    }
  }

  // Explains one argument, trying a literal, a parameter of the function around the call, a named
  // constant and the listed sources in that order. What none of them covers is reported with its
  // place.
  void Argument(const SourceFile& file, std::size_t call, Range argument, bool braced) {
    const Tokens& tokens = file.tokens;
    const std::string where = file.name + ":" + std::to_string(tokens[call].line);
    if (braced && argument.Size() > 0 && tokens[argument.begin].Is("{")) {
      // The field that receives each literal is unknown here, so every string in the braced list
      // counts as a key.
      for (std::size_t i = argument.begin; i < argument.end; ++i) {
        if (tokens[i].kind == SourceToken::Kind::String) AddKey(tokens[i].text, where);
      }
      return;
    }
    argument = Unwrapped(tokens, argument);
    if (Literal(tokens, argument, where)) return;
    if (Forwarded(file, call, argument)) return;
    const std::string text = Joined(tokens, argument);
    const auto constant = _constants.find(tokens[argument.end - 1].text);
    // Accepts `kTitle` and `Keys::kTitle` but not `name + kTitle`, whose last token is a constant
    // without being the whole key. The size is tested first, so the token before the last is read
    // only when there is one.
    if (constant != _constants.end() && (argument.Size() == 1 || tokens[argument.end - 2].Is("::"))) {
      return AddKey(constant->second, where);
    }
    for (const KeySource& source : _sources) {
      if (source.file != file.name || source.argument != text) continue;
      for (const std::string& key : source.keys) AddKey(key, where);
      if (!source.builtIn.empty()) AddBuiltKeys(file, source.builtIn, where);
      // Returns even if the source added nothing, which is how an empty source keeps its argument
      // out of the unexplained list.
      return;
    }
    _result.unexplained.push_back(where + ": " + text);
  }

  // What a conversion to a string holds.
  static Range Unwrapped(const Tokens& tokens, Range argument) {
    if (argument.Size() < 5 || !tokens[argument.end - 1].Is(")")) return argument;
    const std::string head = Joined(tokens, {argument.begin, argument.begin + 4});
    if (head != "std :: string (" && head != "std :: string_view (") return argument;
    // The opening bracket must close at the very end. In `std::string(a) + Name(b)` it closes
    // earlier, and stripping both ends would leave nonsense.
    if (MatchingBracket(tokens, argument.begin + 3) != argument.end - 1) return argument;
    return Unwrapped(tokens, {argument.begin + 4, argument.end - 1});
  }

  // A literal, or a choice between literals.
  bool Literal(const Tokens& tokens, Range argument, const std::string& where) {
    // Repeated here because the branches of a choice arrive through recursion and may be wrapped
    // themselves.
    argument = Unwrapped(tokens, argument);
    if (argument.Size() == 1 && tokens[argument.begin].kind == SourceToken::Kind::String) {
      AddKey(tokens[argument.begin].text, where);
      return true;
    }
    int depth = 0;
    std::size_t question = argument.end;
    for (std::size_t i = argument.begin; i < argument.end; ++i) {
      if (tokens[i].Is("(")) ++depth;
      if (tokens[i].Is(")")) --depth;
      if (depth == 0 && tokens[i].Is("?") && question == argument.end) question = i;
      // Splits at the first colon after the first question mark and ignores the condition. For `n
      // > 1 ? "quick" : n > 0 ? "master" : "classic"` the left side is "quick", and the right side
      // is a choice that the recursion splits again.
      if (depth == 0 && tokens[i].Is(":") && question != argument.end) {
        std::map<std::string, std::string> saved = _result.keys;
        if (Literal(tokens, {question + 1, i}, where) && Literal(tokens, {i + 1, argument.end}, where)) return true;
        // In `n ? "one" : name` the left side has already added "one" when the right side fails,
        // so the keys are put back and the whole argument is left to the other explanations.
        _result.keys = std::move(saved);
        return false;
      }
    }
    return false;
  }

  // A parameter of the function around the call, a member of one, or a literal prefix and a
  // parameter: that function forwards keys.
  bool Forwarded(const SourceFile& file, std::size_t call, Range argument) {
    const Tokens& tokens = file.tokens;
    // Prefixes add up along a chain: if the called function already puts "rule_" in front and this
    // one passes `"x_" + mode`, its own callers' keys start with "rule_x_".
    std::string prefix = _prefix;
    if (argument.Size() > 2 && tokens[argument.begin].kind == SourceToken::Kind::String &&
        tokens[argument.begin + 1].Is("+")) {
      prefix += tokens[argument.begin].text;
      argument = Unwrapped(tokens, {argument.begin + 2, argument.end});
    }
    // Three tokens such as `d.title`; the first must still be a parameter, which is checked below.
    const bool member =
        argument.Size() == 3 && (tokens[argument.begin + 1].Is(".") || tokens[argument.begin + 1].Is("->"));
    if (argument.Size() != 1 && !member) return false;
    const Definition* around = Enclosing(file, call);
    if (around == nullptr) return false;
    const auto parameter = std::find(around->parameters.begin(), around->parameters.end(), tokens[argument.begin].text);
    if (parameter == around->parameters.end()) return false;
    // Helpers of one file stay in it; members and functions of a header reach every caller.
    const std::size_t count = around->parameters.size();
    const Forwarder forwarder{static_cast<std::size_t>(parameter - around->parameters.begin()),
                              member,
                              prefix,
                              file.name,
                              around->qualified || DeclaredInHeader(*around),
                              FewestArguments(around->name, count),
                              count};
    std::vector<Forwarder>& list = _forwarders[around->name];
    // Each pass meets the same calls again. Without this check the count would grow every time and
    // Run would not end.
    const bool known = std::any_of(list.begin(), list.end(), [&](const Forwarder& f) {
      return f.position == forwarder.position && f.braced == forwarder.braced && f.prefix == forwarder.prefix &&
             f.file == forwarder.file;
    });
    if (!known) list.push_back(forwarder);
    // The call counts as explained although no key is added here; the keys come from the calls of
    // the forwarding function.
    return true;
  }

  // A free function that a header declares with the same parameters.
  bool DeclaredInHeader(const Definition& definition) const {
    for (auto [it, end] = _headerSignatures.equal_range(definition.name); it != end; ++it) {
      // Compares the parameters' names, not their types, so a header that names them differently
      // does not match.
      if (it->second.parameters == definition.parameters) return true;
    }
    return false;
  }

  static const Definition* Enclosing(const SourceFile& file, std::size_t at) {
    const Definition* innermost = nullptr;
    for (const Definition& d : file.definitions) {
      // Bodies can nest, as with a member function inside a local class, and the smallest one
      // around the call owns the parameters. Lambdas are not recorded as definitions, so a call
      // inside one belongs to the function around it.
      if (d.body.begin < at && at < d.body.end && (innermost == nullptr || d.body.Size() < innermost->body.Size())) {
        innermost = &d;
      }
    }
    return innermost;
  }

  void AddBuiltKeys(const SourceFile& file, const std::string& function, const std::string& where) {
    for (const Definition& d : file.definitions) {
      if (d.name != function) continue;
      for (std::size_t i = d.body.begin; i < d.body.end; ++i) {
        const SourceToken& t = file.tokens[i];
        // Filters out literals that can't be keys, such as separators and format texts.
        if (t.kind == SourceToken::Kind::String && IsIdentifierLike(t.text)) AddKey(t.text, where);
      }
      return;
    }
    // Makes a renamed or removed function show up as unexplained instead of silently losing its
    // keys.
    _result.unexplained.push_back(where + ": no function " + function + " builds its keys");
  }

  void AddKey(const std::string& key, const std::string& where) {
    // Keeps the first place found for a key; an empty literal names none.
    if (!key.empty()) _result.keys.emplace(_prefix + key, where);
  }

  std::vector<SourceFile> _files;
  const std::vector<KeySource>& _sources;
  std::map<std::string, std::vector<Forwarder>> _forwarders;
  std::multimap<std::string, Signature> _signatures;
  // Shared by all files under the bare name; where two files define the same one, the value from
  // the first in scan order is kept.
  std::map<std::string, std::string> _constants;
  std::multimap<std::string, Signature> _headerSignatures;
  KeyScan _result;
  std::string _prefix;  // of the forwarder whose call is being read
};

}  // namespace

KeyScan ScanSourceKeys(const std::filesystem::path& sourceRoot, const std::vector<KeySource>& sources) {
  std::vector<SourceFile> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(sourceRoot)) {
    const std::string extension = entry.path().extension().string();
    if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h")) continue;
    // Relative and with forward slashes on each platform, as KeySource::file is written.
    std::string name = entry.path().lexically_relative(sourceRoot).generic_string();
    if (name.starts_with(kLookupLibrary)) continue;
    SourceFile file{std::move(name), TokenizeSource(ReadFile(entry.path())), {}, {}, {}};
    FindDefinitions(file);
    FindConstants(file);
    files.push_back(std::move(file));
  }
  // Directory iteration has no fixed order. Sorting makes the place reported for a key the same on
  // every run.
  std::sort(files.begin(), files.end(), [](const SourceFile& a, const SourceFile& b) { return a.name < b.name; });
  return Scanner(std::move(files), sources).Run();
}

std::map<std::string, std::string> ScanSceneKeys(const std::filesystem::path& scenes) {
  std::map<std::string, std::string> keys;
  std::map<std::string, std::vector<std::string>> templateParameters;  // template -> parameters naming keys
  std::vector<std::pair<std::string, pugi::xml_node>> uses;
  // Keeps the parsed documents alive, because the nodes in `uses` point into them.
  std::vector<std::unique_ptr<pugi::xml_document>> documents;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(scenes)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".xml") continue;
    const std::string name = entry.path().lexically_relative(scenes).generic_string();
    auto& document = *documents.emplace_back(std::make_unique<pugi::xml_document>());
    if (!document.load_file(entry.path().c_str())) {
      ADD_FAILURE() << "unreadable scene " << name;
      continue;
    }
    for (const pugi::xpath_node found : document.select_nodes("//LocalizedString[@key]")) {
      const std::string key = found.node().attribute("key").value();
      if (key.size() > 2 && key.front() == '{' && key.back() == '}') {
        // A key written as "{title}" is a parameter of the template, not a key. The template's
        // name is the scene's path without the four characters of ".xml".
        templateParameters[name.substr(0, name.size() - 4)].push_back(key.substr(1, key.size() - 2));
      } else {
        keys.emplace(key, name);
      }
    }
    for (const pugi::xpath_node found : document.select_nodes("//use[@template]"))
      uses.emplace_back(name, found.node());
  }
  // A template's label names the key that each use of it passes; a use inside a template may pass on
  // a parameter of its own, which then names a key in the uses of that template in turn.
  for (bool grown = true; grown;) {
    grown = false;
    // Suppose the template "panel" has a label with key "{title}" and "dialog" uses it with
    // title="{caption}". The first round makes "caption" a key parameter of "dialog", and a use of
    // "dialog" with caption="confirm_exit" then yields that key, at the latest in the next round.
    for (const auto& [scene, use] : uses) {
      const auto parameters = templateParameters.find(use.attribute("template").value());
      if (parameters == templateParameters.end()) continue;
      // Copied because a template that uses itself would append to the very list being walked.
      const std::vector<std::string> named = parameters->second;
      for (const std::string& parameter : named) {
        const std::string value = use.attribute(parameter.c_str()).value();
        if (value.empty()) continue;  // a use that passes no key keeps the template's own text
        if (value.size() <= 2 || value.front() != '{' || value.back() != '}') {
          keys.emplace(value, scene);
          continue;
        }
        auto& own = templateParameters[scene.substr(0, scene.size() - 4)];
        const std::string passed = value.substr(1, value.size() - 2);
        // Only a new parameter asks for another round. The scenes hold a finite number of them, so
        // the loop ends.
        if (std::find(own.begin(), own.end(), passed) == own.end()) {
          own.push_back(passed);
          grown = true;
        }
      }
    }
  }
  return keys;
}

}  // namespace testing_support
