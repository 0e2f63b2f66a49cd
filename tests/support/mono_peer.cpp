/*
 * Compiles a C# program with Mono and passes bytes through it by way of files. For a rewriting
 * peer, the source is generated: Twins walks the stored types and declares a C# twin of each own
 * class it meets, and a fixed program that reads and rewrites a stream is put after them. The
 * constructor compiles once, and each Run() starts a new process.
 */
#include "support/mono_peer.h"

#include "engine/core/string_utils.h"
#include "engine/storage/nrbf_format.h"
#include "support/program.h"

namespace Kavento {
namespace {

// Names are spelled in full because C# allows no using directive after the declarations that
// precede this text.
constexpr std::string_view kRewriter = R"(
static class Rewriter {
  static void Main(string[] paths) {
    var formatter = new System.Runtime.Serialization.Formatters.Binary.BinaryFormatter();
    using (var input = System.IO.File.OpenRead(paths[0]))
    using (var output = System.IO.File.Create(paths[1])) formatter.Serialize(output, formatter.Deserialize(input));
  }
})";

/// Writes C# declarations for records and enumerations.
class Twins {
 public:
  /// How C# spells the type, which is declared on the way if need be.
  std::string Spell(const StoredType& type) {
    switch (type.Kind) {
      case StoredKind::Optional:
      case StoredKind::Shared:
        // Only a type stored as a nullable value gets the question mark; a C# reference can be
        // null as it is.
        return Spell(type.As<NullableType>().Inner()) + (Nrbf::ClassName(type).starts_with("System.Null") ? "?" : "");
      case StoredKind::List:
        return fmt::format("List<{}>", Spell(type.As<CollectionType>().Item()));
      case StoredKind::Array:
        return Spell(type.As<CollectionType>().Item()) + "[]";
      case StoredKind::Map:
        return "Dictionary" + SpellArguments(type.As<CollectionType>().Item());
      case StoredKind::Pair:
        return "KeyValuePair" + SpellArguments(type);
      default:
        // The type is marked before its fields are spelled, so one that holds itself does not
        // recurse for ever, and each is declared once.
        if (Nrbf::IsOwnClass(type) && _declared.insert(&type).second) Declare(type);
        return "global::" + ReplaceAll(Nrbf::ClassName(type), "+", ".");
    }
  }

  std::string Source = "using System.Collections.Generic;\n";

 private:
  std::string SpellArguments(const StoredType& pair) {
    return fmt::format("<{}, {}>", Spell(KeyField(pair).Type()), Spell(ValueField(pair).Type()));
  }

  std::string Definition(const StoredType& type, std::string_view name) {
    if (type.Kind == StoredKind::Enum) {
      // The enumeration needs no members, since a C# enum can hold any value of its underlying
      // type.
      return fmt::format("public enum {} : {} {{}}", name, Spell(type.As<EnumType>().Underlying()));
    }
    std::string fields;
    for (const StoredField& field : type.As<RecordType>().Fields) {
      // The @ lets a field bear the name of a C# keyword without becoming part of that name.
      fields += fmt::format("  public {} @{};\n", Spell(field.Type()), field.Name);
    }
    return fmt::format("[System.Serializable] public partial class {} {{\n{}}}", name, fields);
  }

  // "A.B.Outer+Inner" is split into the namespace A.B and the classes Outer and Inner; Inner is
  // defined, then wrapped in Outer. Classes are partial because Outer may also be declared by
  // itself or wrap further classes. The name must have a namespace.
  void Declare(const StoredType& type) {
    const std::string fullName = Nrbf::ClassName(type);
    const size_t namespaceEnd = fullName.rfind('.');
    std::vector<std::string> nesting = Split(fullName.substr(namespaceEnd + 1), '+');
    std::string declaration = Definition(type, nesting.back());
    for (nesting.pop_back(); !nesting.empty(); nesting.pop_back()) {
      declaration = fmt::format("public partial class {} {{ {} }}", nesting.back(), declaration);
    }
    // Types met in the fields have been appended by now, ahead of this one; C# does not mind the
    // order.
    Source += fmt::format("namespace {} {{ {} }}\n", fullName.substr(0, namespaceEnd), declaration);
  }

  std::set<const StoredType*> _declared;
};

}  // namespace

// The file's name becomes the assembly's name, which BinaryFormatter writes into the stream as the
// library of the program's own classes.
MonoPeer::MonoPeer(std::string_view source) : _program(_folder / fmt::format("{}.exe", Nrbf::kOwnLibrary)) {
  Files::Write(_folder / "peer.cs", source);
  RunProgram({"mcs", "-codepage:utf8", "-out:" + _program.string(), _folder / "peer.cs"});
}

Bytes MonoPeer::Run(ByteView input) const {
  Files::Write(_folder / "input", input);
  RunProgram({"mono", _program, _folder / "input", _folder / "output"});
  return Files::Read(_folder / "output");
}

std::string MonoPeer::RewriterSource(const std::vector<const StoredType*>& types) {
  Twins twins;
  // Spell() is called for its declarations alone; the spelling is dropped.
  for (const StoredType* type : types) twins.Spell(*type);
  return twins.Source + std::string(kRewriter);
}

}  // namespace Kavento
