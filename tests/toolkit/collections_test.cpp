/*
 * Checks the toolkit's collections: a dictionary stored as arrays, enumerations written as bytes,
 * an object pool, a sliding window of views, observers and a table of resources with a fallback.
 * They run on a runtime because the pool's items are scene objects, whose destruction shows after
 * a frame.
 */
#include "state/game_enums.h"
#include "support/runtime_test.h"
#include "toolkit/collections/byte_enum_converter.h"
#include "toolkit/collections/change_resources_view_elements.h"
#include "toolkit/collections/dynamic_list.h"
#include "toolkit/collections/object_pool.h"
#include "toolkit/collections/observable.h"
#include "toolkit/collections/serializable_dictionary.h"

namespace Kavento::Faceton {
namespace {

using namespace testing;
using GameEnums::SymbolItems;
using CollectionsTest = RuntimeTest;

TEST_F(CollectionsTest, ADictionaryTravelsAsArraysAndIgnoresUnevenOnes) {
  SerializableDictionary<std::string, int> map{{"b", 1}, {"a", 2}};
  map.OnBeforeSerialize();
  EXPECT_THAT(*map.m_keys, ElementsAre("b", "a"));

  // Three keys now face two values, so the map stays as it was and the arrays are kept.
  map.m_keys->push_back("b");
  map.OnAfterDeserialize();
  EXPECT_THAT(map, ElementsAre(Pair("b", 1), Pair("a", 2)));

  // With three of each, the arrays are read. The second "b" overwrites the value of the first but
  // keeps its place, and both arrays are then dropped.
  map.m_values->push_back(3);
  map.OnAfterDeserialize();
  EXPECT_THAT(map, ElementsAre(Pair("b", 3), Pair("a", 2)));
  EXPECT_FALSE(map.m_keys || map.m_values);
}

TEST_F(CollectionsTest, ByteEnumerationsAreJsonNumbers) {
  using Converter = ByteEnumConverter<SymbolItems>;
  EXPECT_EQ(Converter::WriteJson(SymbolItems::Hint).Text(), "3");
  // A number is taken as it is if it fits in a byte; 256 is the first that does not.
  EXPECT_EQ(Converter::ReadJson(200), SymbolItems{200});
  EXPECT_EQ(Converter::ReadJson(nullptr), std::nullopt);
  EXPECT_THROW(Converter::ReadJson(256), FormatError);
}

struct Item : Component {};

// Builds two items at the start but has room to keep only one, so that returning them has to
// destroy some.
struct Pool : AObjectPool<Item> {
  int MaxSize() const override { return 1; }
  int DefaultSize() const override { return 2; }
  Item& OriginalTemplate(GameObject* parent) override {
    ++Built;
    return GameObject::Create("Item", parent).AddComponent<Item>();
  }

  int Built = 0;
};

TEST_F(CollectionsTest, APoolReusesWhatItHasRoomFor) {
  Pool pool;
  pool.Initialize();
  pool.Initialize();
  const Handle<Item> items[] = {pool.Spawn(), pool.Spawn(), pool.Spawn()};
  // Two come from the first Initialize() and one from the third Spawn(); the second Initialize()
  // builds nothing.
  EXPECT_EQ(pool.Built, 3);

  pool.DespawnAll();
  // The frame lets the destruction of the two surplus items take effect, which empties their
  // handles.
  Step();
  ASSERT_TRUE(items[0]);
  EXPECT_FALSE(items[0]->Owner().ActiveSelf());
  EXPECT_FALSE(items[1] || items[2]);
  EXPECT_EQ(&pool.Spawn(), items[0].Get());
  EXPECT_TRUE(items[0]->Owner().ActiveSelf());
}

TEST_F(CollectionsTest, APoolSkipsDestroyedItemsAndFillsAgainAfterClearing) {
  Pool pool;
  pool.Initialize();
  // Destroys the two pooled items behind the pool's back, so Spawn() has to build a third.
  World::Current().DestroySceneObjects();
  const Handle<Item> item = pool.Spawn();
  EXPECT_EQ(pool.Built, 3);

  pool.ClearAll(true);
  Step();
  EXPECT_FALSE(item);
  // Two more are built after the clearing, which makes five.
  pool.Initialize();
  EXPECT_EQ(pool.Built, 5);
}

struct View : IDinamicItem {
  void OnSetView(int index) override { Index = index; }
  // Lies outside the list's 0 to 9, so a view that was never set would show.
  int Index = 99;
};

TEST_F(CollectionsTest, AWindowOfViewsSlidesWithinItsList) {
  View a, b, c;
  DynamicList<View> list({&a, &b, &c}, 10);
  const auto shown = [&] { return std::vector{a.Index, b.Index, c.Index}; };

  // Index 9 is the last, so the views show 7, 8 and 9 and cannot go further. The step back gives
  // the last view, c, the index 6 and puts it first.
  list.Initialize(9);
  EXPECT_FALSE(list.FromStartToEnd());
  EXPECT_TRUE(list.FromEndToStart());
  EXPECT_THAT(shown(), ElementsAre(7, 8, 6));
  EXPECT_THAT(list.Items(), ElementsAre(&c, &a, &b));
  EXPECT_TRUE(list.FromStartToEnd());
  EXPECT_THAT(shown(), ElementsAre(7, 8, 9));

  list.Initialize(0, 2);
  // A view can be given -1, an index before the list's start.
  EXPECT_THAT(shown(), ElementsAre(-1, 0, 1));
  EXPECT_FALSE(list.FromEndToStart());
}

TEST_F(CollectionsTest, AnObserverIsToldOnceForEachAdding) {
  struct Source : AObservable<int> {
    using AObservable::UpdateObservers;
  } source;
  struct Sum : IObserver<int> {
    void UpdateView(const int& value) override { Total += value; }
    int Total = 0;
  } sum;
  source.AddObserver(&sum);
  source.AddObserver(nullptr);
  // Added twice, the observer hears 1 twice. One removal takes away one adding, so 10 arrives
  // once: 2 + 10 = 12. The null observer is passed over.
  source.AddObserver(&sum);
  source.UpdateObservers(1);
  source.RemoveObserver(&sum);
  source.UpdateObservers(10);
  EXPECT_EQ(sum.Total, 12);
}

TEST_F(CollectionsTest, AStateWithoutAResourceFallsBack) {
  using enum SymbolItems;
  const ChangeResourcesViewElements<SymbolItems, int> resources{{{Symbol, 10}, {Hint, 13}}, true};
  EXPECT_THAT(resources.ReturnResource(Hint, Symbol), Pointee(13));
  // AllIn has no resource, so that of the second argument is returned; when that has none either,
  // the result is null.
  EXPECT_THAT(resources.ReturnResource(AllIn, Symbol), Pointee(10));
  EXPECT_THAT(resources.ReturnResource(AllIn, MagicWand), IsNull());
  EXPECT_TRUE(resources.DisableComponent(AllIn));
  EXPECT_FALSE(resources.DisableComponent(Hint));
}

}  // namespace

}  // namespace Kavento::Faceton
