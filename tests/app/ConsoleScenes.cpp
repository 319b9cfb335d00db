/*
 * Builds the three scenes that the console tests load by index. Registration only hands the engine
 * a builder for each index, and the builder creates the objects when that scene is loaded.
 * Creation order matters, because lookups by class, tag and name return the first match. The probe
 * on "Board" keeps plain pointers to other objects of its scene, and the controls call back into
 * it by operation name.
 */
#include "app/ConsoleFixture.h"
#include "app/ConsoleProbe.h"
#include "platform/Animator.h"
#include "platform/Audio.h"
#include "platform/Widgets.h"

namespace varno::test {
namespace {

// Wires all three events to the probe and returns the button, so the caller can remove a callback
// or change the state afterwards.
Button& control(Engine& e, const char* name, ConsoleProbe& probe) {
    Button& b = e.createObject(name).addComponent<Button>();
    b.onDown.push_back({&probe, "Down"});
    b.onUp.push_back({&probe, "Up"});
    b.onClick.push_back({&probe, "Click"});
    return b;
}

void buildBoard(Engine& e) {
    GameObject& board = e.createObject("Board");
    board.tag = "board";
    board.setLocalPosition({1.0f, 0.0f, 0.0f});
    ConsoleProbe& probe = board.addComponent<ConsoleProbe>();
    GameObject& knob = e.createObject("Knob", &board);
    knob.setLocalPosition({0.0f, 2.0f, 0.0f});

    Label& score = e.createObject("Score").addComponent<Label>();
    score.text = "0";
    probe.label = &score;
    probe.target = &knob;
    Slider& bar = e.createObject("Bar").addComponent<Slider>();
    // The maximum goes in before the value because a slider clamps what it is given to its range.
    bar.setMaxValue(60.0f);
    bar.setValue(30.0f);
    // The second slot stays null on purpose: it is the empty reference that the path tests run
    // into.
    probe.pair = {&bar.gameObject(), nullptr};
    Image& icon = e.createObject("Icon").addComponent<Image>();
    icon.sprite.name = "star";
    icon.fillAmount = 0.5f;
    e.createObject("Tiles").addComponent<Grid>().cellSize = {120.0f, 80.0f};
    e.createObject("Anim").addComponent<Animator>().setBool("Open", true);
    AudioSource& speaker = e.createObject("Speaker").addComponent<AudioSource>();
    speaker.pitch = 1.25f;
    speaker.volume = 0.5f;

    control(e, "PlayButton", probe);
    control(e, "OtherButton", probe).onDown.clear();
    control(e, "Locked", probe).interactable = false;
    control(e, "Hidden", probe).gameObject().setActive(false);
    // Two buttons on one object; the second one clicks.
    GameObject& twin = e.createObject("TwoButtons");
    // A braced list is evaluated left to right, so buttons[0] is the first button added and
    // buttons[1] the second, the only one with a callback.
    probe.buttons = {&twin.addComponent<Button>(), &twin.addComponent<Button>()};
    probe.buttons[1]->onClick.push_back({&probe, "Click"});
    Button& home = e.createObject("HomeButton").addComponent<Button>();
    home.onClick.push_back({&probe, "LeaveScene"});
}

// "Sleeper" must come before "Awake", and the inactive "Twin" before the active one, so that tests
// can tell a first-match lookup from one that skips inactive objects.
void buildSleepers(Engine& e) {
    GameObject& sleeper = e.createObject("Sleeper");
    sleeper.setActive(false);
    sleeper.addComponent<ConsoleProbe>().title = "asleep";
    e.createObject("Awake").addComponent<ConsoleProbe>().title = "awake";
    for (bool active : {false, true}) {
        GameObject& twin = e.createObject("Twin");
        twin.tag = "twin";
        // The position tells the twins apart: x = 1 for the inactive one, x = 2 for the active
        // one.
        twin.setLocalPosition({active ? 2.0f : 1.0f, 0.0f, 0.0f});
        twin.setActive(active);
    }
}

}  // namespace

void registerConsoleScenes(Engine& engine) {
    engine.registerScene(0, buildBoard);
    engine.registerScene(
        1, [](Engine& e) { e.createObject("Far").addComponent<ConsoleProbe>().title = "far"; });
    engine.registerScene(2, buildSleepers);
}

}  // namespace varno::test
