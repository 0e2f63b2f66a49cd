/*
 * Text layout is checked through the glyphs it places: their order, line, face, size and origin.
 * Most expectations are relative, with WidthOf measuring a sample in the same style to build a box
 * that just fits or just fails to fit. Seen turns a layout back into a string, so that line
 * breaks, reordering and ellipses can be compared as text. Two tests at the end cover UTF-8
 * decoding and case mapping on their own.
 */
#include <gmock/gmock.h>

#include "engine/text/font_face.h"
#include "engine/text/rich_text.h"
#include "engine/text/text_layout.h"
#include "engine/text/unicode.h"

namespace Kavento {
namespace {

using testing::ElementsAre;

constexpr float kUnbounded = TextLayout::kUnbounded;

float WidthOf(std::string_view text, const TextStyle& style = {}) { return TextLayout(text, style).Size().x; }

/// The characters that got glyphs, from left to right, with a slash between lines.
std::string Seen(std::string_view text, const TextStyle& style = {}, Vec2 box = Vec2(kUnbounded)) {
  // A glyph refers to its character by index in the text without tags, so the text is parsed here
  // once more. The ellipsis of a truncated text has the index just past the last character, which
  // the appended one answers.
  const std::u32string characters = RichText::Parse(text).Characters + U"…";
  const TextLayout layout(text, style, box);
  std::u32string seen;
  for (const PlacedGlyph* previous = nullptr; const PlacedGlyph& glyph : layout.Glyphs()) {
    // The y axis points up, so a drop of more than the glyph's size means a new line.
    if (previous && glyph.Origin.y < previous->Origin.y - glyph.Size) seen += U'/';
    // Neighbouring glyphs of one character are written once.
    if (!previous || previous->Character != glyph.Character) seen += characters[glyph.Character];
    previous = &glyph;
  }
  return EncodeUtf8(seen);
}

TEST(TextTest, ArabicRunsRightToLeftAroundLatinAndDigits) {
  // The first strong letter sets the direction of the line. Here it is Arabic, so the closing mark
  // ends up leftmost; in the next case it is Latin, and only the Arabic part with its number is
  // reversed.
  EXPECT_EQ(Seen("سم 25 Ab!"), "!Ab25\u0645\u0633");
  EXPECT_EQ(Seen("Ab سم 25"), "Ab25\u0645\u0633");
  EXPECT_EQ(Seen("سم عد", {}, {WidthOf("سم") + 10, kUnbounded}), "\u0645\u0633/\u062F\u0639");
}

TEST(TextTest, ArabicLettersJoinInAFallbackFontEvenAcrossAColourTag) {
  const std::vector<PlacedGlyph> glyphs = TextLayout("س<color=red>س</color>سa", {}).Glyphs();
  ASSERT_EQ(glyphs.size(), 4u);
  EXPECT_NE(glyphs[0].Face, glyphs[1].Face);
  // The Latin letter is leftmost, so glyphs 1 to 3 are the three Arabic ones. Five distinct values
  // mean that each has its own joined form, that none is the unjoined glyph and that none is the
  // missing glyph 0.
  const std::set<uint32_t> forms{glyphs[1].Index, glyphs[2].Index, glyphs[3].Index, glyphs[1].Face->GlyphOf(U'س'), 0};
  EXPECT_EQ(forms.size(), 5u);
}

TEST(TextTest, BreaksLinesWhereUnicodeAllows) {
  // The box is exactly as wide as seven characters with a space among them, so a text of that
  // width must still fit. A no-break space holds its neighbours together, and a word too long for
  // a line is split.
  const Vec2 box{WidthOf("aaa aaa"), kUnbounded};
  for (const auto& [text, lines] : std::initializer_list<std::pair<const char*, const char*>>{
           {"aaa aaa aaa", "aaaaaa/aaa"},
           {"aaa aaa\u00A0a", "aaa/aaa\u00A0a"},
           {"aaa-aaaa", "aaa-/aaaa"},
           {"aaaaaaaa", "aaaaaa/aa"},
           {"a\r\na", "a/a"},
       }) {
    EXPECT_EQ(Seen(text, {}, box), lines) << text;
  }
  EXPECT_EQ(TextLayout("aaa aaa aaa", {.Wrap = false}, box).LineCount(), 1);
  // Even a box without width gets one character on each line, so the layout always advances.
  EXPECT_EQ(TextLayout("abc", {}, {0, 0}).LineCount(), 3);
}

TEST(TextTest, AlignsInItsBox) {
  const auto start = [](TextAnchor anchor) {
    return TextLayout("a  ", {.Size = 40, .Alignment = anchor}, {300, 150}).Glyphs()[0].Origin;
  };
  // A line at size 40 is 50 high, which leaves 100 of the box's 150, negative because down is
  // negative. The width is that of the letter alone, since the trailing spaces must not shift it.
  // The middle anchor moves by half the slack and the lower right one by all of it.
  const Vec2 slack{300 - WidthOf("a", {.Size = 40}), -100};
  EXPECT_EQ(start(TextAnchor::UpperLeft).x, 0);
  EXPECT_LT(glm::distance(start(TextAnchor::MiddleCenter), start(TextAnchor::UpperLeft) + slack / 2.f), 0.01f);
  EXPECT_LT(glm::distance(start(TextAnchor::LowerRight), start(TextAnchor::UpperLeft) + slack), 0.01f);
}

TEST(TextTest, BestFitTakesTheLargestSizeThatSplitsNoWord) {
  const TextStyle style{.BestFit = true, .MinSize = 10, .MaxSize = 60};
  EXPECT_EQ(TextLayout("Wonderful", style, {WidthOf("Wonderful", {.Size = 27}) + 1, 500}).FontSize(), 27);
  // Two lines at size 40 take 2 * 50 = 100, the whole height of the box. The cases after it stop
  // at MaxSize, and at MinSize where nothing fits.
  EXPECT_EQ(TextLayout("a\nb", style, {500, 100}).FontSize(), 40);
  EXPECT_EQ(TextLayout("a", style, {500, 500}).FontSize(), 60);
  EXPECT_EQ(TextLayout("Wonderful", style, {5, 5}).FontSize(), 10);
}

TEST(TextTest, WhatDoesNotFitGivesWayToAnEllipsis) {
  const float width = WidthOf("aaaa…") + 1;
  EXPECT_EQ(Seen("aaaaaaaaa", {.Wrap = false, .Truncate = true}, {width, 1}), "aaaa…");
  // At the default size of 36 a line is 45 high, so two lines take 90 of the 100 and a third would
  // not fit. In the cases with a height of 1, the first line shows all the same.
  EXPECT_EQ(Seen("aaaa aaa aaaa", {.Truncate = true}, {width, 100}), "aaaa/aaa…");
  EXPECT_EQ(Seen("aaaa", {.Truncate = true}, {width, 1}), "aaaa");
}

TEST(TextTest, TagsStyleTheirCharacters) {
  const TextLayout text("a<b><size=50>a<color=#ff000080><i>a</i></color></size></b>a", {});
  const std::vector<PlacedGlyph>& glyphs = text.Glyphs();
  ASSERT_EQ(glyphs.size(), 4u);
  EXPECT_NE(glyphs[1].Face, glyphs[0].Face);
  EXPECT_EQ(glyphs[1].Size, 50);
  EXPECT_EQ(glyphs[2].Tint, Color::Parse("#ff000080"));
  EXPECT_TRUE(glyphs[2].Italic);
  // Once the tags are closed, the last letter has the face, size and absent tint of the first.
  EXPECT_EQ(std::tuple(glyphs[3].Face, glyphs[3].Size, glyphs[3].Tint), std::tuple(glyphs[0].Face, 36.f, std::nullopt));
}

TEST(TextTest, MalformedTagsShowAsWritten) {
  for (const char* text :
       {"1<2", "<b", "<>", "</b>", "<size=-3>", "<size=1e30>", "<color=nope>", "<a>", "<quad/>", "<blink>"}) {
    EXPECT_EQ(Seen(text), text);
  }
  // The first bracket opens no tag and stays, while the bold tag after it works. Closing it is
  // accepted although the italic tag within is still open.
  EXPECT_EQ(Seen("<<b>a<i>c</b>d"), "<acd");
  EXPECT_EQ(TextLayout("<b>", {.RichText = false}).Glyphs().size(), 3u);
}

TEST(TextTest, ALinkHasABoxOnEachOfItsLines) {
  // The first line holds "aa aa", so the first link starts there and goes on in the second line,
  // which gives it two boxes.
  const TextLayout text("aa <a href=terms>aa aa</a> <link=\"privacy\">a</link>", {},
                        {WidthOf("aa aa") + 1, kUnbounded});
  ASSERT_EQ(text.Links().size(), 2u);
  EXPECT_EQ(text.Links()[0].Boxes.size(), 2u);
  std::vector<std::string> ids;
  for (const PlacedGlyph& glyph : text.Glyphs()) {
    // An origin lies on the edge of its glyph, so the probe is moved a little inwards.
    const TextLink* link = text.LinkAt(glyph.Origin + Vec2(5));
    ids.push_back(link ? link->Id : "");
  }
  EXPECT_THAT(ids, ElementsAre("", "", "terms", "terms", "terms", "terms", "privacy"));
}

TEST(TextTest, AnInlineImageTakesItsRoomInTheLine) {
  const TextLayout text("a<quad name=:star: size=30 width=2 />a", {});
  ASSERT_EQ(text.Images().size(), 1u);
  const InlineImage& image = text.Images()[0];
  EXPECT_EQ(image.Name, ":star:");
  // The width is a multiple of the size: 30 * 2 = 60. The image adds no glyph of its own, so glyph
  // 1 is the letter after it.
  EXPECT_LT(glm::distance(image.Box.Size(), Vec2(60, 30)), 0.01f);
  EXPECT_FLOAT_EQ(text.Glyphs().at(1).Origin.x, image.Box.max.x);
}

TEST(UnicodeTest, MalformedUtf8BecomesReplacementCharacters) {
  EXPECT_EQ(EncodeUtf8(DecodeUtf8("aé€😀")), "aé€😀");
  // Each broken sequence must become a single replacement character and must not swallow the
  // letter behind it.
  for (const char* bytes :
       {"\x80z", "\xC3z", "\xE2\x82z", "\xC0\xAFz", "\xED\xA0\x80z", "\xF4\x90\x80\x80z", "\xFFz"}) {
    EXPECT_EQ(DecodeUtf8(bytes), U"\uFFFDz");
  }
}

TEST(UnicodeTest, MapsCaseBeyondAscii) {
  EXPECT_EQ(ToUpperCase("añó да سم"), "AÑÓ ДА سم");
  EXPECT_EQ(ToLowerCase("AÑÓ ДА"), "añó да");
}

}  // namespace
}  // namespace Kavento
