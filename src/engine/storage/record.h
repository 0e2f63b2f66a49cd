#pragma once

#include <boost/describe/class.hpp>
#include <string_view>
#include <vector>

/// Lists, inside a class, the fields that are stored, in their order; private ones may be among them. The fields of the
/// bases come first. This one list drives both the JSON form (json_record.h) and the binary form (nrbf.h).
///
///   struct NewsModel : DBModel {
///     OrderedMap<std::string, std::shared_ptr<NewsItemModel>> Items;
///     RECORD(NewsModel, (DBModel), Items)
///   };
///
/// | a field of type                      | is in JSON             | is in MS-NRBF                  |
/// |--------------------------------------|------------------------|--------------------------------|
/// | bool, integers, float, double        | itself                 | that primitive                 |
/// | std::string                          | text; null reads as "" | String                         |
/// | DateTime                             | ISO 8601 text          | DateTime with its kind         |
/// | an enumeration                       | its number or its name | an enumeration of that width   |
/// | std::optional<T>                     | T or null              | Nullable<T>, or a reference    |
/// | std::shared_ptr<Record>              | the record or null     | a reference that stays shared  |
/// | std::vector<T>                       | an array               | List<T>                        |
/// | Array<T>, std::array<T, N>, Bytes    | an array               | T[]                            |
/// | OrderedMap<K, V>                     | an object              | Dictionary<K, V>               |
/// | std::pair<K, V>                      | {"key":, "value":}     | KeyValuePair<K, V>             |
/// | Json                                 | itself                 | String                         |
///
/// A field that the data lacks keeps its initial value, and so does a record, list or map that is null there: make it
/// optional to tell. A list or map that is read replaces the initial one, and leaves out null records, so none of its
/// pointers is null. Saved files carry the names of the class and its fields: renaming either loses what was saved.
#define RECORD(Class, Bases, ...) BOOST_DESCRIBE_CLASS(Class, Bases, (__VA_ARGS__), (), ())

namespace Kavento {

/// A vector that is stored as an array instead of as a list.
template <class T>
struct Array : std::vector<T> {
  using std::vector<T>::vector;
  Array(std::vector<T> items) : std::vector<T>(std::move(items)) {}
};

/// Gives a field another name in JSON: `static constexpr JsonName kJsonNames[] = {{"Network", "net"}};`, public.
struct JsonName {
  std::string_view Field;
  std::string_view Member;
};

}  // namespace Kavento
