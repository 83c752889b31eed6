/*
 * Draws the purchase sheet in an offscreen window and checks both its layout and the pixels of the
 * finished picture. The fixture builds a runtime on a manual clock, and each drawing test opens a
 * sheet, lets Shoot run some frames, then measures the labels. Layout is measured in canvas units,
 * whereas the window size is in pixels.
 */
#include <cstdlib>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/clock.h"
#include "engine/core/runtime.h"
#include "engine/gfx/text_layout.h"
#include "engine/register_types.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_system.h"
#include "platform/store/purchase_sheet.h"
#include "support/offscreen_window.h"

namespace {

using platform::store::Product;
using platform::store::PurchaseSheet;

constexpr glm::ivec2 kWindow{540, 960};

using testing_support::Rgb;

// The store's sheet drawn in a real window, as a player sees it. Set TUMBLEYARD_SCREENSHOTS to a
// folder to keep the pictures.
class PurchaseSheetOnScreen : public testing::Test {
 protected:
  PurchaseSheetOnScreen() {
    engine::World world;
    world.clock = clock_;
    // The world is moved into the runtime below, so the clock, display and assets folder have to
    // be set before that.
    world.display = testing_support::OffscreenWindow("purchase sheet", kWindow);
    // getenv returns null when the variable is not set, and the world then keeps its default
    // assets folder.
    if (const char* assets = std::getenv("TUMBLEYARD_ASSETS")) world.assetsFolder = assets;
    runtime_ = std::make_unique<engine::Runtime>(std::move(world));
    scope_ = std::make_unique<engine::Runtime::Scope>(*runtime_);
    engine::RegisterEngineTypes(runtime_->Types());
  }

  engine::gfx::Bitmap Shoot(const std::string& name) {
    // Thirty frames of 1/60 s are half a second of the sheet's time, so it is laid out and drawn
    // before the picture is taken.
    for (int frame = 0; frame < 30; ++frame) {
      clock_->Advance(1.0 / 60.0);
      runtime_->Frame();
    }
    engine::gfx::Bitmap shot = engine::ui::UiSystem::Screenshot(*runtime_);
    testing_support::KeepScreenshot(shot, name);
    return shot;
  }

  engine::Runtime& runtime() { return *runtime_; }

 private:
  std::shared_ptr<engine::ManualClock> clock_ = std::make_shared<engine::ManualClock>();
  std::unique_ptr<engine::Runtime> runtime_;
  // Declared after runtime_, so the scope ends before the runtime it refers to is destroyed.
  std::unique_ptr<engine::Runtime::Scope> scope_;
};

Product Priced(const char* title, const char* price) {
  Product product;
  // The id is the same for all the products here; the test without a title expects to see it on
  // the sheet.
  product.definition.id = "coins_150000";
  product.metadata.localizedTitle = title;
  product.metadata.localizedPriceString = price;
  return product;
}

// Every text of the sheet fits its place at a size a player can read, and stays on the card.
void ExpectTextsFit(const PurchaseSheet& sheet) {
  // The bounds are read from the open sheet, so call this after Open and, as both callers do,
  // after Shoot has run its frames.
  const engine::Rect2 card = sheet.Root()->Find("Card")->Rect().WorldBounds();
  for (const char* path : {"Card/Title", "Card/Product", "Card/Price", "Card/Notice"}) {
    auto* label = sheet.Root()->Find(path)->GetComponent<engine::ui::Label>();
    const engine::gfx::TextMetrics metrics = label->LayoutInUnits().Metrics();
    // This ties the text to its label's place, and the checks further down tie that place to the
    // card's left and right edges. Together they keep the text on the card.
    EXPECT_TRUE(metrics.fits) << path << ": " << label->Text();
    EXPECT_GE(metrics.fontSize, 30.0f) << path;
    const engine::Rect2 place = label->Owner().Rect().WorldBounds();
    EXPECT_GE(place.min.x, card.min.x) << path;
    EXPECT_LE(place.Max().x, card.Max().x) << path;
  }
  const engine::Rect2 notice = sheet.Root()->Find("Card/Notice")->Rect().WorldBounds();
  const engine::Rect2 buttons = sheet.Root()->Find("Card/Buttons")->Rect().WorldBounds();
  // Y grows downwards, so the notice's largest y may at most touch the top of the buttons.
  EXPECT_LE(notice.Max().y, buttons.min.y) << "the notice stays above the buttons";
}

TEST_F(PurchaseSheetOnScreen, IsACreamCardOverADimmedScreenWithTheProductsName) {
  PurchaseSheet sheet(runtime(), Priced("150,000 Coins", "€19.99"), [](bool) {});
  ASSERT_TRUE(sheet.Open());
  const engine::gfx::Bitmap shot = Shoot("purchase-sheet");
  ASSERT_EQ(shot.width, kWindow.x);
  EXPECT_EQ(sheet.Root()->Find("Card/Product")->GetComponent<engine::ui::Label>()->Text(), "150,000 Coins");

  const engine::Rect2 card = sheet.Root()->Find("Card")->Rect().WorldBounds();
  // Sampled 30 units inside the card's left edge at half its height, to read the card's own
  // colour.
  const Rgb cream = testing_support::CanvasPixel(shot, {card.min.x + 30, card.Center().y});
  EXPECT_GT(cream.r, 230);
  EXPECT_GT(cream.g, 220);
  EXPECT_GT(cream.b, 180);
  // The point is in canvas units: in pixels, x = 540 would already lie outside a window 540 wide.
  // A sum below 200 means an average below 67 for each channel.
  const Rgb dimmed = testing_support::CanvasPixel(shot, {540, 200});
  EXPECT_LT(dimmed.r + dimmed.g + dimmed.b, 200) << "the screen above the card is dimmed";
  ExpectTextsFit(sheet);
}

TEST_F(PurchaseSheetOnScreen, LongNamesAndPricesStillFit) {
  // The length of both texts is the point here: they may shrink to fit, but not below the size of
  // 30 that ExpectTextsFit demands.
  PurchaseSheet sheet(runtime(), Priced("Goldie the critter, with the golden hat and the lucky clover", "€100000.00"),
                      [](bool) {});
  ASSERT_TRUE(sheet.Open());
  Shoot("purchase-sheet-long");
  ExpectTextsFit(sheet);
}

TEST_F(PurchaseSheetOnScreen, WithoutANameInTheListingTheProductIdIsShown) {
  PurchaseSheet sheet(runtime(), Priced("", "€0.99"), [](bool) {});
  ASSERT_TRUE(sheet.Open());
  // Read straight after Open with no frame run, so the sheet must fill in its texts while opening.
  EXPECT_EQ(sheet.Root()->Find("Card/Product")->GetComponent<engine::ui::Label>()->Text(), "coins_150000");
}

}  // namespace
