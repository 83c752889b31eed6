/*
 * Tests the library that builds scenes and templates from XML files or from registered functions.
 * Most tests load the scene "Main", find its objects by id and compare their rectangles, component
 * fields and references with what the files say. The others step the device frame by frame to
 * follow background loads and the release of unused sprites, both of which finish only in later
 * frames. Failed loads are checked for their message and for leaving nothing half-built behind.
 */
#include "engine/scene/scene_library.h"

#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "engine/assets/console.h"
#include "scene_test_types.h"

namespace {

using engine::GameObject;
using scene_test::Counter;
using scene_test::Label;
using scene_test::Linker;
using scene_test::Picture;

class SceneLibraryTest : public ::testing::Test {
 protected:
  // The references below point into the device, so it has to be declared first.
  scene_test::SceneDevice device;
  engine::Runtime& runtime = device.runtime();
  engine::SceneLibrary& library = device.library();

  GameObject& ById(std::string_view id) {
    GameObject* object = library.FindById(id);
    EXPECT_NE(object, nullptr) << id;
    return *object;
  }
};

TEST_F(SceneLibraryTest, ASceneBuildsItsObjectsRectanglesAndFields) {
  std::string error;
  ASSERT_TRUE(library.LoadScene("Main", &error)) << error;
  EXPECT_EQ(runtime.ActiveScene().Name(), "Main");
  ASSERT_EQ(runtime.ActiveScene().RootCount(), 4u);

  GameObject& panel = ById("panel");
  EXPECT_EQ(panel.Name(), "Panel");
  EXPECT_EQ(panel.Rect().AnchorMax(), glm::vec2(1, 1));
  EXPECT_EQ(panel.Rect().AnchoredPosition(), glm::vec2(10, 20));
  EXPECT_EQ(panel.Rect().SizeDelta(), glm::vec2(-40, -60));
  EXPECT_EQ(panel.Rect().LocalScale(), glm::vec3(2, 2, 1));
  EXPECT_FLOAT_EQ(panel.Rect().Rotation(), 15);

  auto* hello = panel.GetComponent<Label>();
  EXPECT_EQ(hello->text, "Hello");
  EXPECT_EQ(hello->color, *engine::gfx::Color::FromHex("#3A2620"));  // "@ink" from the palette
  EXPECT_EQ(hello->target.Get(), &ById("later"));                    // a reference forward
  EXPECT_EQ(hello->textAtAwake, "Hello");                            // fields were in place for Awake
  EXPECT_TRUE(hello->targetAtAwake);
  EXPECT_EQ(panel.GetComponent<Linker>()->label.Get(), ById("title").GetComponent<Label>());

  auto* counter = ById("later").GetComponent<Counter>();
  EXPECT_EQ(counter->count, 3);
  // A component can be loaded switched off and still get all its fields, including its list of
  // records.
  EXPECT_FALSE(counter->Enabled());
  ASSERT_EQ(counter->entries.size(), 2u);
  EXPECT_EQ(counter->entries[1].name, "b");
  EXPECT_EQ(counter->entries[1].value, 2);

  GameObject& hidden = ById("hidden");
  EXPECT_FALSE(hidden.ActiveSelf());
  // The object is inactive, so Awake has not run and the label still holds its initial text.
  EXPECT_EQ(hidden.GetComponent<Label>()->textAtAwake, "(not awake)");
  EXPECT_TRUE(panel.ActiveInHierarchy());
  // Compares pointers: asking the resources for the same path and fragment gives the very sprite
  // the scene uses.
  EXPECT_EQ(ById("logo").GetComponent<Picture>()->sprite, runtime.Local<engine::Resources>().Sprite("art/dot.svg#dot"));
}

TEST_F(SceneLibraryTest, TemplatesTakeParametersIdsAndSlots) {
  std::string error;
  ASSERT_TRUE(library.LoadScene("Main", &error)) << error;
  GameObject& play = ById("play");
  EXPECT_EQ(play.Name(), "Play");  // the use's name and position beat the template's
  EXPECT_EQ(play.Parent(), &ById("panel"));
  EXPECT_EQ(play.Rect().AnchoredPosition(), glm::vec2(0, -300));
  EXPECT_EQ(play.Rect().SizeDelta(), glm::vec2(400, 120));  // the template's own stays
  auto* label = play.GetComponent<Label>();
  EXPECT_EQ(label->text, "play_key");
  EXPECT_EQ(label->color, *engine::gfx::Color::FromHex("#43AD3C"));  // the default "@go"
  EXPECT_EQ(label->target.Get(), &ById("play.caption"));             // the template's ids are prefixed
  EXPECT_EQ(ById("play.caption").GetComponent<Label>()->text, "play_key-caption");

  GameObject& card = ById("card");
  EXPECT_EQ(card.GetComponent<Label>()->target.Get(), &card);  // the template root's own id is the use's
  GameObject& inside = ById("inside");                         // the use's children fill the slot, unprefixed
  EXPECT_EQ(inside.Parent(), card.Find("Body"));
  EXPECT_EQ(inside.GetComponent<Label>()->target.Get(), &card);

  // A template built of templates: every level prefixes, and its parameter reaches the innermost.
  GameObject& button = ById("framed.button");
  // The parts of an id come from the nested uses: "framed" is the outer use, "button" the one
  // inside its template, and "caption" an object of the innermost template.
  EXPECT_EQ(button.Parent(), ById("framed").Find("Body"));
  EXPECT_EQ(button.GetComponent<Label>()->text, "nested");
  EXPECT_EQ(button.GetComponent<Label>()->target.Get(), &ById("framed.button.caption"));
}

TEST_F(SceneLibraryTest, ACloneOfALoadedTreeFollowsItsInnerReferences) {
  ASSERT_TRUE(library.LoadScene("Main"));
  GameObject& panel = ById("panel");
  GameObject& copy = runtime.Instantiate(panel);
  EXPECT_EQ(copy.GetComponent<Label>()->target.Get(), &ById("later"));  // outside the tree: unchanged
  // The copy's parts are looked up by name below the copy itself, with a slash for each level, so
  // the originals cannot be mistaken for them.
  auto* title = copy.Find("Title")->GetComponent<Label>();
  EXPECT_EQ(copy.GetComponent<Linker>()->label.Get(), title);  // inside: the copy's own
  EXPECT_EQ(copy.Find("Play")->GetComponent<Label>()->target.Get(), copy.Find("Play/Caption"));
}

TEST_F(SceneLibraryTest, TemplatesAreBuiltAtRunTimeAsOftenAsAsked) {
  GameObject& list = runtime.CreateObject("List");
  std::string error;
  // Only the label is given, so the colour falls back on the template's default. The second call
  // overrides it with "@night", which the palette turns into #082E33.
  GameObject* first = library.Instantiate("kit/green-button", &list, {{"label", "row 1"}}, &error);
  ASSERT_NE(first, nullptr) << error;
  GameObject* second = library.Instantiate("kit/green-button", &list, {{"label", "row 2"}, {"color", "@night"}});
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(list.ChildCount(), 2u);
  EXPECT_EQ(second->GetComponent<Label>()->text, "row 2");
  EXPECT_EQ(second->GetComponent<Label>()->color, *engine::gfx::Color::FromHex("#082E33"));
  EXPECT_EQ(second->GetComponent<Label>()->target.Get(), second->Find("Caption"));
  // The parameter was already in place when Awake ran, as with objects loaded from a scene.
  EXPECT_EQ(first->GetComponent<Label>()->textAtAwake, "row 1");

  // The label has no default, so leaving it out is an error: the result is null and the message
  // names the parameter.
  EXPECT_EQ(library.Instantiate("kit/green-button", &list, {}, &error), nullptr);
  EXPECT_NE(error.find("needs 'label'"), std::string::npos) << error;
  EXPECT_EQ(library.Instantiate("kit/bad-field", &list, {{"label", "x"}}, &error), nullptr);
  EXPECT_EQ(list.ChildCount(), 2u);  // the failed one left nothing behind
}

TEST_F(SceneLibraryTest, CodeBuiltScenesLoadByNameToo) {
  int built = 0;
  // The function is stored and runs when the scene is loaded. It holds the counter by reference,
  // so the counter must outlive the load.
  library.Register("Dev", [&built](engine::Runtime& r) {
    ++built;
    r.CreateObject("Made in code");
  });
  ASSERT_TRUE(library.LoadScene("Dev"));
  EXPECT_EQ(built, 1);
  EXPECT_EQ(runtime.ActiveScene().Name(), "Dev");
  EXPECT_NE(runtime.FindObject("Made in code"), nullptr);
}

TEST_F(SceneLibraryTest, ANewSceneLetsGoOfWhatOnlyTheOldOneHeld) {
  library.Register("Empty", [](engine::Runtime&) {});
  auto& resources = runtime.Local<engine::Resources>();
  ASSERT_TRUE(library.LoadScene("Main"));
  // A weak pointer watches the logo's sprite without keeping it alive. The sprite kept below comes
  // from the whole file, not from its "#dot" part, so holding it does not hold this one.
  const std::weak_ptr<const engine::Sprite> shown = ById("logo").GetComponent<Picture>()->sprite;
  const engine::SpriteRef kept = resources.Sprite("art/dot.svg");
  ASSERT_FALSE(shown.expired());

  ASSERT_TRUE(library.LoadScene("Empty"));
  device.Step();  // frees the old objects at its end
  // The old objects went only at the end of that frame, so the sprite outlasts it and is let go in
  // the next.
  EXPECT_FALSE(shown.expired());
  device.Step();
  EXPECT_TRUE(shown.expired());
  // The release must skip sprites that are still held. Had this one been dropped from the
  // resources, asking again would make a second sprite and the pointers would differ.
  EXPECT_EQ(resources.Sprite("art/dot.svg"), kept);  // still held by someone, so still the one
}

TEST_F(SceneLibraryTest, WithoutANewSceneWhatOnlyGoneObjectsHeldGoesWhenAsked) {
  ASSERT_TRUE(library.LoadScene("Main"));
  // Loading a scene also schedules a release. Two frames let it pass, so that it cannot take the
  // sprite after the logo is destroyed and spoil the check below.
  device.Step();
  device.Step();  // the load's own release is over
  GameObject& logo = ById("logo");
  const std::weak_ptr<const engine::Sprite> shown = logo.GetComponent<Picture>()->sprite;
  runtime.Destroy(logo);
  device.Step();
  device.Step();
  ASSERT_FALSE(shown.expired());  // kept for the next one to show it

  // The request takes effect after the coming frame and not at once, so the sprite is still there
  // after one Step and gone after two.
  library.ReleaseUnusedAfterFrame();
  device.Step();
  EXPECT_FALSE(shown.expired());
  device.Step();
  EXPECT_TRUE(shown.expired());
}

TEST_F(SceneLibraryTest, ABackgroundLoadReportsProgressAndCompletesInALaterFrame) {
  GameObject& survivor = runtime.CreateObject("Loading screen");
  runtime.DontDestroyOnLoad(survivor);
  GameObject& old = runtime.CreateObject("Old");
  // The handle turns false once its object is destroyed, so it can be tested safely after the
  // load, when the reference may no longer be used.
  engine::Handle<GameObject> oldHandle(&old);
  device.Step();

  auto load = library.LoadSceneAsync("Main");
  int completions = 0;
  // The subscription must be kept, as the event has not fired yet. The counter would also reveal a
  // completion reported twice.
  auto subscription = load->completed.Subscribe([&completions](engine::SceneLoad&) { ++completions; });
  const auto startFrame = runtime.GetTime().frameCount;
  EXPECT_FALSE(load->IsDone());
  float last = 0;
  // The limit makes a load that never finishes fail the test after 2000 frames instead of hanging
  // it.
  for (int frame = 0; frame < 2000 && !load->IsDone(); ++frame) {
    EXPECT_GE(load->Progress(), last);
    // Progress never falls and stays at 0.9 or below while the load is unfinished; 1 is reached
    // only with completion.
    EXPECT_LE(load->Progress(), load->IsDone() ? 1.0f : 0.9f);
    last = load->Progress();
    EXPECT_TRUE(oldHandle);                                     // the old scene stays until the new one is made
    std::this_thread::sleep_for(std::chrono::milliseconds(1));  // real time for the reading thread
    device.Step();
  }
  ASSERT_TRUE(load->IsDone());
  EXPECT_TRUE(load->Succeeded()) << load->Error();
  EXPECT_EQ(load->Progress(), 1.0f);
  EXPECT_EQ(completions, 1);
  // The load finished in a later frame than the one that asked for it, and not inside the call.
  EXPECT_GT(runtime.GetTime().frameCount, startFrame);
  EXPECT_FALSE(oldHandle);
  // The old scene's object is gone, but the one marked to survive is still alive in the new scene.
  EXPECT_TRUE(survivor.Alive());
  EXPECT_EQ(runtime.ActiveScene().Name(), "Main");
  EXPECT_NE(library.FindById("play.caption"), nullptr);
  EXPECT_NE(ById("logo").GetComponent<Picture>()->sprite, nullptr);
}

TEST_F(SceneLibraryTest, ABackgroundLoadThatFailsSaysWhyAndKeepsTheOldScene) {
  GameObject& old = runtime.CreateObject("Old");
  engine::Handle<GameObject> oldHandle(&old);
  auto load = library.LoadSceneAsync("errors/syntax");
  for (int frame = 0; frame < 2000 && !load->IsDone(); ++frame) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    device.Step();
  }
  ASSERT_TRUE(load->IsDone());
  EXPECT_FALSE(load->Succeeded());
  // Searching backwards from position 0 can match only at the very start, so this asks whether the
  // message begins with the file and line.
  EXPECT_EQ(load->Error().rfind("scenes/errors/syntax.xml:4: ", 0), 0u) << load->Error();
  // The file is read and checked before the old scene is given up, so a failed load leaves the
  // player's scene running.
  EXPECT_TRUE(oldHandle);
}

TEST_F(SceneLibraryTest, EachKindOfErrorNamesItsFileAndLine) {
  // Names the scene to load, the place its message must begin with and a phrase it must contain.
  // The place has no line number where no file could be read.
  struct Case {
    const char* scene;
    const char* where;
    const char* says;
  };
  // A mistake inside a template is reported at the template's own file, as for "errors/loop",
  // while a wrong or missing parameter of a use is reported in the scene that uses it.
  const Case cases[] = {
      {"errors/syntax", "scenes/errors/syntax.xml:4", "mismatch"},
      {"errors/unknown-tag", "scenes/errors/unknown-tag.xml:4", "no component type <Nope>"},
      {"errors/unknown-attribute", "scenes/errors/unknown-attribute.xml:3", "Label has no field 'bogus'"},
      {"errors/unknown-object-attribute", "scenes/errors/unknown-object-attribute.xml:2", "no attribute 'colour'"},
      {"errors/unknown-id", "scenes/errors/unknown-id.xml:4", "no object has the id 'nobody'"},
      {"errors/duplicate-id", "scenes/errors/duplicate-id.xml:3", "'same' is empty or used twice"},
      {"errors/bad-value", "scenes/errors/bad-value.xml:3", "Counter.count: 'many' is no whole number"},
      {"errors/bad-rect", "scenes/errors/bad-rect.xml:2", "anchors=\"0 0 1\""},
      {"errors/required", "scenes/errors/required.xml:6", "Counter.count must be set"},
      {"errors/unknown-template", "scenes/errors/unknown-template.xml:2", "there is no template 'kit/none'"},
      {"errors/unknown-parameter", "scenes/errors/unknown-parameter.xml:3", "no parameter 'colour'"},
      {"errors/missing-parameter", "scenes/errors/missing-parameter.xml:2", "needs 'label'"},
      {"errors/unknown-colour", "scenes/errors/unknown-colour.xml:3", "no colour 'mauve'"},
      {"errors/no-slot", "scenes/errors/no-slot.xml:2", "no <slot/>"},
      {"errors/loop", "scenes/kit/loop.xml:3", "nest deeper than 16"},
      {"errors/field-in-template", "scenes/kit/bad-field.xml:3", "Label has no field 'size'"},
      {"errors/parameter-in-template", "scenes/kit/bad-param.xml:3", "no parameter 'lable'"},
      {"errors/component-at-top", "scenes/errors/component-at-top.xml:2", "<Label> is no object"},
      {"errors/record-field", "scenes/errors/record-field.xml:5", "'one' is no whole number"},
      {"errors/missing", "scenes/errors/missing.xml", "no resource"},
      {"../escape", "scenes/../escape.xml", "inside the assets folder"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scene);
    // Clears the entries of the case before, so that exactly one error can be expected below.
    runtime.Local<engine::Console>().Clear();
    std::string error;
    EXPECT_FALSE(library.LoadScene(c.scene, &error));
    EXPECT_EQ(error.rfind(std::string(c.where) + ": ", 0), 0u) << error;
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
    auto errors = runtime.Local<engine::Console>().Entries(engine::ConsoleLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    // The caller and the console get the same text, and it is logged just once.
    EXPECT_EQ(errors[0].text, error);
    EXPECT_EQ(runtime.ActiveScene().RootCount(), 0u);  // nothing half-built is left
  }
}

}  // namespace
