// The content the progression tables name: every skin model and trail effect
// template loads (strictly: unknown components or fields fail) and every icon
// file exists and reads as an image.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/resources/Template.h"
#include "game/DataModule/DataModuleManager.h"
#include "game/DataModule/ZK_ConstData.h"
#include "game/progression/MC_Trailing.h"
#include "tests/support/GameFixture.h"

namespace tiptoe::test {
namespace {

class ProgressionContentTest : public GameFixture {
 protected:
  const DataModule::DataModuleManager& tables() { return *DataModule::DataModuleManager::instance(); }
  static void ExpectIcon(const std::string& path) {
    auto icon = Texture::Load(path);
    ASSERT_NE(icon, nullptr) << path;
    EXPECT_GE(icon->width(), 64) << path;
  }
};

TEST_F(ProgressionContentTest, EverySkinHasAModelAndBothIcons) {
  ASSERT_GT(tables().TableSkinData_Dictionary().Count(), 0u);
  for (const auto& row : tables().TableSkinData_Dictionary()) {
    SCOPED_TRACE(row.SkinPrefab);
    GameObject* model = Templates::Instantiate(std::string(ZK_ConstData::CharacterPrefab) + row.SkinPrefab);
    ASSERT_NE(model, nullptr);
    // The agent takes the model's first renderer as its look.
    EXPECT_NE(model->GetComponentInChildren<Renderer>(), nullptr);
    ExpectIcon(std::string(ZK_ConstData::SkinIcon) + row.SkinIcon);
    ExpectIcon(std::string(ZK_ConstData::SkinIcon) + row.BossSkin);
  }
}

TEST_F(ProgressionContentTest, EveryTrailHasItsThreePartsAndAnIcon) {
  for (const auto& row : tables().TableTrailingData_Dictionary()) {
    SCOPED_TRACE(row.TrailingPrefab);
    LogCapture log;
    GameObject* trail = Templates::Instantiate(std::string(ZK_ConstData::TrailingEffect) + row.TrailingPrefab);
    ASSERT_NE(trail, nullptr);
    auto* effect = trail->GetComponent<MC_Trailing>();
    ASSERT_NE(effect, nullptr);
    effect->Init();
    EXPECT_TRUE(log.Texts(LogLevel::Error).empty());
    EXPECT_TRUE(effect->_speedProbe) << "no speed probe beside the trail";
    for (const char* part : {"TuoWei", "DongTai", "JingTai"}) EXPECT_NE(trail->transform()->Find(part), nullptr) << part;
    ExpectIcon(std::string(ZK_ConstData::trailingIcon) + row.TrailingIcon);
  }
}

TEST_F(ProgressionContentTest, SkillAndPlotIconsExist) {
  for (const auto& row : tables().TableSkillData_Dictionary()) ExpectIcon(std::string(ZK_ConstData::SkillIcon) + row.SkillIcon);
  for (const auto& row : tables().TablePlotPackageData_Dictionary()) {
    ExpectIcon(std::string(ZK_ConstData::PlotPackageIcon) + row.Icon);
    ExpectIcon(std::string(ZK_ConstData::PlotBG) + row.BG);
  }
  ExpectIcon("Image/Icon/Reward/Gold");
}

// A plot background is cropped to fill the screen behind the level: any
// see-through texel there shows as a black patch.
TEST_F(ProgressionContentTest, PlotBackgroundsAreOpaqueEdgeToEdge) {
  for (const auto& row : tables().TablePlotPackageData_Dictionary()) {
    const std::string path = std::string(ZK_ConstData::PlotBG) + row.BG;
    auto picture = Texture::Load(path);
    ASSERT_NE(picture, nullptr) << path;
    ASSERT_EQ(picture->bytesPerPixel(), 4) << path;
    const auto& texels = picture->pixels();
    int clear = 0;
    for (size_t i = 3; i < texels.size(); i += 4) clear += texels[i] < 255;
    EXPECT_EQ(clear, 0) << path << " has see-through texels";
  }
}

}  // namespace
}  // namespace tiptoe::test
