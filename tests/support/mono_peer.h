#pragma once

#include "engine/storage/type_of.h"
#include "support/temporary_folder.h"

namespace Kavento {

/// A C# program on Mono, whose BinaryFormatter is an MS-NRBF implementation that owes nothing to ours.
/// What fails to compile or to run throws, with Mono's own words.
class MonoPeer {
 public:
  /// The program is run with the paths of its input and its output.
  explicit MonoPeer(std::string_view source);

  /// A peer that reads a stream into C# twins of these types, and of those that they hold, and writes it anew:
  ///   FromNrbf<UserDataModel>(MonoPeer::Rewriting<UserDataModel, SettingsModel>().Run(Files::Read(save)))
  template <class... Types>
  static MonoPeer Rewriting() {
    return MonoPeer(RewriterSource({&TypeOf<Types>()...}));
  }

  Bytes Run(ByteView input) const;

 private:
  static std::string RewriterSource(const std::vector<const StoredType*>& types);

  TemporaryFolder _folder;
  Path _program;
};

}  // namespace Kavento
