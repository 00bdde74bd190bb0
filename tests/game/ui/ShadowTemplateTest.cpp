// Each shadow and outline kind read from a template: its own fields and the
// shared ones arrive, and it draws its copies under the graphic.
#include <gtest/gtest.h>

#include <ostream>

#include "engine/resources/Template.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/CaseFields.h"
#include "tests/support/GameFixture.h"

namespace tiptoe::test {
namespace {

struct ShadowCase {
  const char* component;  ///< the effect's entry in the template
  size_t copies;
  Vec2 firstOffset;  ///< where the first copy sits, from the template's effectDistance
};

void PrintTo(const ShadowCase& c, std::ostream* os) {
  CaseFields(os).Field("component", c.component).Field("copies", c.copies).Field("firstOffset", c.firstOffset);
}

/// The effect's type, for the test's name: { "type": "BoxOutline", ... } -> BoxOutline.
std::string EffectType(const ::testing::TestParamInfo<ShadowCase>& info) {
  const std::string component = info.param.component;
  const std::string key = "\"type\": \"";
  const size_t start = component.find(key) + key.size();
  return component.substr(start, component.find('"', start) - start);
}

class ShadowTemplateTest : public GameFixture, public ::testing::WithParamInterface<ShadowCase> {};

TEST_P(ShadowTemplateTest, DrawsItsCopiesWhereItsFieldsSay) {
  const ShadowCase& c = GetParam();
  auto t = Templates::Parse("test/Shadow", std::string(R"({ "name": "Label", "components": [
      { "type": "RectTransform", "sizeDelta": [800, 100] }, )") + c.component + " ] }");
  ASSERT_TRUE(t);
  GameObject* go = Templates::Instantiate(*t);
  ASSERT_NE(go, nullptr);
  auto* label = go->AddComponent<Text>();
  label->text = "AB";
  label->fontSize = 40;
  UIMesh drawn;
  label->Rebuild(drawn, go->GetComponent<RectTransform>()->rect(), 1);
  ASSERT_FALSE(drawn.parts.empty());
  const std::vector<UIVertex>& v = drawn.parts[0].vertices;
  const size_t n = v.size() / (c.copies + 1);
  ASSERT_EQ(v.size(), n * (c.copies + 1));
  ASSERT_GT(n, 0u);
  // The original comes last; the first copy is the original moved by the first offset.
  EXPECT_NEAR(v[0].position.x - v[c.copies * n].position.x, c.firstOffset.x, 1e-3f);
  EXPECT_NEAR(v[0].position.y - v[c.copies * n].position.y, c.firstOffset.y, 1e-3f);
  EXPECT_NEAR(v[0].color.a, 0.25f * v[c.copies * n].color.a, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ShadowTemplateTest,
    ::testing::Values(
        ShadowCase{R"({ "type": "ModifiedShadow", "effectColor": [0, 0, 0, 0.25], "effectDistance": [3, -5] })", 1,
                   {3, -5}},
        // A 5 x 3 grid less its centre, starting at the far corner.
        ShadowCase{R"({ "type": "BoxOutline", "effectColor": [0, 0, 0, 0.25], "effectDistance": [4, 2],
                        "m_halfSampleCountX": 2, "m_halfSampleCountY": 1 })",
                   14, {-4, -2}},
        // 3 samples on the inner circle, 5 on the outer; the first on the inner circle's x axis.
        ShadowCase{R"({ "type": "CircleOutline", "effectColor": [0, 0, 0, 0.25], "effectDistance": [6, 6],
                        "m_circleCount": 2, "m_firstSample": 3, "m_sampleIncrement": 2 })",
                   8, {3, 0}},
        ShadowCase{R"({ "type": "Outline8", "effectColor": [0, 0, 0, 0.25], "effectDistance": [2, 3] })", 8, {2, 3}}),
    EffectType);

}  // namespace
}  // namespace tiptoe::test
