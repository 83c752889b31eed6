#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/clock.h"
#include "engine/core/runtime.h"
#include "engine/gfx/text_layout.h"
#include "engine/register_types.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_system.h"
#include "engine/window/png_writer.h"
#include "engine/window/sdl_display.h"
#include "platform/store/purchase_sheet.h"

namespace {

using platform::store::Product;
using platform::store::PurchaseSheet;

constexpr glm::ivec2 kWindow{540, 960};

struct Rgb {
  int r, g, b;
};

// The store's sheet drawn in a real window, as a player sees it. Set TUMBLEYARD_SCREENSHOTS to a
// folder to keep the pictures.
class PurchaseSheetOnScreen : public testing::Test {
 protected:
  PurchaseSheetOnScreen() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    std::string error;
    auto display = engine::window::SdlDisplay::Open({"purchase sheet", nullptr, kWindow}, error);
    EXPECT_TRUE(display) << error;
    engine::World world;
    world.clock = clock_;
    world.display = std::move(display);
    if (const char* assets = std::getenv("TUMBLEYARD_ASSETS")) world.assetsFolder = assets;
    runtime_ = std::make_unique<engine::Runtime>(std::move(world));
    scope_ = std::make_unique<engine::Runtime::Scope>(*runtime_);
    engine::RegisterEngineTypes(runtime_->Types());
  }

  engine::gfx::Bitmap Shoot(const std::string& name) {
    for (int frame = 0; frame < 30; ++frame) {
      clock_->Advance(1.0 / 60.0);
      runtime_->Frame();
    }
    engine::gfx::Bitmap shot = engine::ui::UiSystem::Screenshot(*runtime_);
    if (const char* folder = std::getenv("TUMBLEYARD_SCREENSHOTS")) {
      std::filesystem::create_directories(folder);
      EXPECT_TRUE(engine::window::WritePng(shot, std::filesystem::path(folder) / (name + ".png")));
    }
    return shot;
  }
  // The pixel at a place of the 1080 x 1920 canvas.
  static Rgb At(const engine::gfx::Bitmap& shot, glm::vec2 canvas) {
    const int x = static_cast<int>(canvas.x * static_cast<float>(shot.width) / 1080.0f);
    const int y = static_cast<int>(canvas.y * static_cast<float>(shot.height) / 1920.0f);
    const std::uint8_t* pixel = shot.Row(y) + static_cast<std::size_t>(x) * 4;
    return {pixel[0], pixel[1], pixel[2]};
  }

  engine::Runtime& runtime() { return *runtime_; }

 private:
  std::shared_ptr<engine::ManualClock> clock_ = std::make_shared<engine::ManualClock>();
  std::unique_ptr<engine::Runtime> runtime_;
  std::unique_ptr<engine::Runtime::Scope> scope_;
};

Product Priced(const char* title, const char* price) {
  Product product;
  product.definition.id = "coins_150000";
  product.metadata.localizedTitle = title;
  product.metadata.localizedPriceString = price;
  return product;
}

// Every text of the sheet fits its place at a size a player can read, and stays on the card.
void ExpectTextsFit(const PurchaseSheet& sheet) {
  const engine::Rect2 card = sheet.Root()->Find("Card")->Rect().WorldBounds();
  for (const char* path : {"Card/Title", "Card/Product", "Card/Price", "Card/Notice"}) {
    auto* label = sheet.Root()->Find(path)->GetComponent<engine::ui::Label>();
    const engine::gfx::TextMetrics metrics = label->LayoutInUnits().Metrics();
    EXPECT_TRUE(metrics.fits) << path << ": " << label->Text();
    EXPECT_GE(metrics.fontSize, 30.0f) << path;
    const engine::Rect2 place = label->Owner().Rect().WorldBounds();
    EXPECT_GE(place.min.x, card.min.x) << path;
    EXPECT_LE(place.Max().x, card.Max().x) << path;
  }
  const engine::Rect2 notice = sheet.Root()->Find("Card/Notice")->Rect().WorldBounds();
  const engine::Rect2 buttons = sheet.Root()->Find("Card/Buttons")->Rect().WorldBounds();
  EXPECT_LE(notice.Max().y, buttons.min.y) << "the notice stays above the buttons";
}

TEST_F(PurchaseSheetOnScreen, IsACreamCardOverADimmedScreenWithTheProductsName) {
  PurchaseSheet sheet(runtime(), Priced("150,000 Coins", "€19.99"), [](bool) {});
  ASSERT_TRUE(sheet.Open());
  const engine::gfx::Bitmap shot = Shoot("purchase-sheet");
  ASSERT_EQ(shot.width, kWindow.x);
  EXPECT_EQ(sheet.Root()->Find("Card/Product")->GetComponent<engine::ui::Label>()->Text(), "150,000 Coins");

  const engine::Rect2 card = sheet.Root()->Find("Card")->Rect().WorldBounds();
  const Rgb cream = At(shot, {card.min.x + 30, card.Center().y});
  EXPECT_GT(cream.r, 230);
  EXPECT_GT(cream.g, 220);
  EXPECT_GT(cream.b, 180);
  const Rgb dimmed = At(shot, {540, 200});
  EXPECT_LT(dimmed.r + dimmed.g + dimmed.b, 200) << "the screen above the card is dimmed";
  ExpectTextsFit(sheet);
}

TEST_F(PurchaseSheetOnScreen, LongNamesAndPricesStillFit) {
  PurchaseSheet sheet(runtime(), Priced("Goldie the critter, with the golden hat and the lucky clover", "€100000.00"),
                      [](bool) {});
  ASSERT_TRUE(sheet.Open());
  Shoot("purchase-sheet-long");
  ExpectTextsFit(sheet);
}

TEST_F(PurchaseSheetOnScreen, WithoutANameInTheListingTheProductIdIsShown) {
  PurchaseSheet sheet(runtime(), Priced("", "€0.99"), [](bool) {});
  ASSERT_TRUE(sheet.Open());
  EXPECT_EQ(sheet.Root()->Find("Card/Product")->GetComponent<engine::ui::Label>()->Text(), "coins_150000");
}

}  // namespace
