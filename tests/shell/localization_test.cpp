/*
 * Checks how texts are looked up, filled in, shown and mirrored, and that the language files agree
 * with one another. The fixture binds Tables as the source of texts; tests change its two models
 * directly, and the getters hand out pointers to those same models. Speak switches the language
 * and loads its real file. Labels stand on screen, where player can read and tap them.
 */
#include <regex>

#include "engine/core/string_utils.h"
#include "engine/storage/json_record.h"
#include "shell/localization/localization_wrapper.h"
#include "shell/localization/ui_dynamic_localization.h"
#include "shell/localization/ui_localization_platform_text.h"
#include "support/game/configured_test.h"
#include "support/player.h"
#include "toolkit/theme/widgets.h"

namespace Kavento::Faceton {
namespace {

using namespace testing;

TextTable ReadTexts(const std::string& locale) {
  return *ParseJson<TextTable>(Files::ReadText(Path(FACETON_SOURCE_DIR) / "content/texts" / (locale + ".json")));
}

struct Tables : LocalizationWrapper {
  const LocalizationModel* getLocalization() const override { return &Current; }
  const LocalizationModel* getDefaultLocalization() const override { return &Shipped; }

  LocalizationModel Current;
  LocalizationModel Shipped;
};

class LocalizationTest : public ConfiguredTest {
 protected:
  LocalizationTest() { Services().BindInstance<ILocalizationWrapper>(tables); }

  // The language is set and its table filled before Initialize runs. Only Shipped is written, so
  // an entry in Current would still win, as that model is looked up first.
  void Speak(const std::string& language) {
    config->SetApplicationSystemLanguage(language);
    tables->Shipped.Localization[language] = ReadTexts(language);
    tables->Initialize();
  }

  std::shared_ptr<Tables> tables = std::make_shared<Tables>();
  Player player{*this};
  Node screen = NewCanvas("Screen");
};

TEST_F(LocalizationTest, FallsBackFromTableToTableAndLastToTheKey) {
  config->SetApplicationSystemLanguage("es");
  tables->Current.Localization = {{"es", {{"ok", "1"}}}, {"en", {{"ok", "2"}}}};
  tables->Shipped.Localization = {{"es", {{"ok", "3"}}}, {"en", {{"ok", "4"}}}};
  std::string order;
  for (LocalizationModel* const model : {&tables->Current, &tables->Shipped}) {
    // Each turn reads ok and then blanks the entry just read, so the next turn falls one table
    // further: Current es, Current en, Shipped es, Shipped en, hence "1234". An empty text thus
    // counts as missing.
    for (const char* locale : {"es", "en"}) {
      order += LocalizationManager::GetValue(LocalizationKey::ok);
      model->Localization[locale]["ok"] = "";
    }
  }
  EXPECT_EQ(order, "1234");
  EXPECT_EQ(LocalizationManager::GetValue(LocalizationKey::ok), "ok");
  EXPECT_EQ(LocalizationManager::GetValue(LocalizationKey{12}), "12");

  config->SetApplicationSystemLanguage("tlh");
  EXPECT_EQ(LocalizationManager::GetLocale(), "en");
}

TEST_F(LocalizationTest, PlaceholdersAreFilledOnceAndOddOnesStay) {
  config->SetRemoteConfigValue("mail_support", "me[hashtag]");
  // The inserted "me[hashtag]" is not searched again, so its own bracket stays. [3] gives the same
  // value as [mail_support], so a number can stand for a name. Unknown names are left as written,
  // while disable_ads is replaced by nothing.
  const std::pair<const char*, const char*> remote[] = {
      {"[mail_support], [3] [hashtag]", "me[hashtag], me[hashtag] #faceton"},
      {"[nothing] [999] [[hashtag]] [", "[nothing] [999] [#faceton] ["},
      {"a[disable_ads]b", "ab"},
  };
  for (const auto& [text, filled] : remote) EXPECT_EQ(LocalizationManager::ProcessResult(text), filled);

  // The arguments are 7 and the text "{0}", which goes in as it is and is not filled in turn.
  // Doubled braces give a single one, so {{{0}}} becomes {7}.
  const std::pair<const char*, const char*> formats[] = {
      {"{1} of {0:N0}", "{0} of 7"}, {"{{0}} {{{0}}}", "{0} {7}"}, {"{2} {} {x} {0", "{2} {} {x} {0"}};
  for (const auto& [text, filled] : formats) EXPECT_EQ(LocalizationManager::Format(text, 7, "{0}"), filled);
}

TEST_F(LocalizationTest, MirroringTwiceIsMirroringOnce) {
  Speak("ar");
  const auto label = Localized(Theme::Label(screen, "Label", Theme::kRow), "ok", {.Alignment = true})
                         .Anchors({0.25f, 0}, {0.5f, 1})
                         .Shift(10, 5);
  // Asks for the work once more, since a second mirroring would undo the first. AnchorMin goes
  // from 0.25 to 1 - 0.25 = 0.75 and the shift from 10 to -10, and both must stay there.
  label.Add<UILocalizationPivot>()->ForceLocalize();
  Step();

  EXPECT_EQ(label->GetText(), ReadTexts("ar")["ok"]);
  EXPECT_EQ(label->Alignment(), TextAnchor::MiddleRight);
  EXPECT_EQ(label.Transform().AnchorMin(), Vec2(0.75f, 0));
  EXPECT_EQ(label.Transform().AnchoredPosition(), Vec2(-10, 5));
  EXPECT_EQ(LocalizationManager::GetTextAnchor(TextAnchor::LowerCenter), TextAnchor::LowerCenter);
}

TEST_F(LocalizationTest, ALayoutReadsInTheDirectionOfItsLanguage) {
  for (const std::string language : {"es", "ar"}) {
    Speak(language);
    const Node panel = Theme::DialogPanel(screen, language);
    Localized(Theme::Label(panel, "Title", Theme::kTitle), LocalizationKey::sync_notice_title);
    Localized(Theme::Label(panel, "Text", Theme::kBody), LocalizationKey::gdpr_formatted_text);
    const Node row = AddRow(panel, "Buttons", {.Spacing = 24});
    Localized(Theme::TintButton(row, "First"), LocalizationKey::delete_).Flex();
    Localized(Theme::PrimaryButton(row, "Second"), LocalizationKey::cancel).Flex();
    Step();

    EXPECT_EQ(player.TextOf("First"), ReadTexts(language)["delete"]);
    // First is added before Second, so it lies on the left in Spanish; in Arabic the row runs from
    // the right.
    EXPECT_EQ(player.CenterOf("First").x > player.CenterOf("Second").x, language == "ar");
    player.Screenshot("localization-" + language);
    // The panel goes at once, so that the next language's First and Second are the only ones to be
    // found.
    panel.Owner().DestroyImmediate();
  }
}

TEST_F(LocalizationTest, AnItemsOwnTextsReplaceTheGames) {
  Speak("es");
  const Node item = AddNode(screen, "Item");
  const auto label = Localized<UIDynamicLocalizationText>(Theme::Label(item, "Label", Theme::kRow), "daily",
                                                          {.Type = LettersType::FIRST_UPPER});
  EXPECT_EQ(label->GetText(), "Diario");

  // The item has no Spanish text, so its English one is used, ahead of the game's "Diario". The É
  // shows that the change of case reaches beyond ASCII.
  UIDynamicLocalizationManager::Create(item.Owner(), {{"en", {{"daily", "éCLAIR"}}}});
  EXPECT_EQ(label->GetText(), "Éclair");
  // An empty table still hides the game's texts: what remains is the key itself, with a capital.
  UIDynamicLocalizationManager::Create(item.Owner(), {});
  EXPECT_EQ(label->GetText(), "Daily");
}

TEST_F(LocalizationTest, ATapOnALinkFollowsIt) {
  tables->Current.Localization["en"]["link"] = "<a href=https://example.test/>Find us on [store]</a>";
  const auto label = Localized<UILocalizationPlatformText>(Theme::Label(screen, "Label", Theme::kRow.Center()), "link");
  std::vector<std::string> tapped;
  label.Part<UILocalizationPlatformText>()->AddHrefClick(&*runtime, [&](std::string id) { tapped.push_back(id); });

  // This tap must add nothing: tapped ends up with the single link hit by the tap on the label.
  player.TapAt({20, 20});
  player.Tap("Label");
  EXPECT_THAT(label->GetText(), HasSubstr("on Google Play"));
  EXPECT_THAT(tapped, ElementsAre("https://example.test/"));
  EXPECT_THAT(launched, ElementsAre(Contains("https://example.test/")));
}

/// The arguments, remote values and links that a text asks for.
std::multiset<std::string> PlaceholdersOf(const std::string& text) {
  // The multiset ignores order but keeps counts: a translation may put {1} before {0}, but may not
  // drop one of two {0}. The pattern is static, so it is compiled once.
  static const std::regex kPlaceholder(R"(\{\d\}|\[\w+\]|<a href=\w+>|\|)");
  return {std::sregex_token_iterator(text.begin(), text.end(), kPlaceholder), {}};
}

TEST_F(LocalizationTest, EveryLanguageHasEveryTextWithTheSamePlaceholders) {
  const TextTable english = ReadTexts("en");
  for (const auto key : EnumValues<LocalizationKey>())
    EXPECT_TRUE(english.contains(LocalizationManager::GetKey(key))) << EnumName(key);
  for (const std::string& id : Split(config->GetRemoteConfigValue(GameEnums::RemoteConfigs::categories_order), ';')) {
    EXPECT_TRUE(english.contains("category_" + id)) << id;
  }
  for (const auto& [language, locale] : config->Languages) {
    TextTable texts = ReadTexts(locale);
    // Compared before the loop, because texts[key] adds an entry for a missing key and would hide
    // the gap.
    EXPECT_EQ(texts.size(), english.size()) << locale;
    for (const auto& [key, text] : english) {
      EXPECT_NE(texts[key], "") << locale << ' ' << key;
      EXPECT_EQ(PlaceholdersOf(texts[key]), PlaceholdersOf(text)) << locale << ' ' << key;
    }
  }
}

}  // namespace

}  // namespace Kavento::Faceton
