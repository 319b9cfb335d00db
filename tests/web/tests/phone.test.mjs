// The web build played on a phone-shaped page in Debian's chromium: the first menu frame, a drive
// started and steered by touch, results banked and kept across a reload, damaged storage, offline
// start and the portrait screen. Screenshots land in build-web/screenshots for a look.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { mkdirSync } from "node:fs";
import path from "node:path";
import * as h from "../support/harness.mjs";

let browser, site;
before(async () => {
  mkdirSync(h.shotDir, { recursive: true });
  site = await h.serveSite();
  browser = await h.launchBrowser();
});
after(async () => {
  await browser?.close();
  await site?.close();
});

const shot = (page, name) => page.screenshot({ path: path.join(h.shotDir, `${name}.png`) });

// Into the gameplay scene the way a player gets there: the splash gone, a touch on play.
async function playByTouch(page) {
  await h.waitFor(page, "$GarageSplash.activeInHierarchy", "false", 30000);
  await h.tap(page, await h.centreOf(page, "$PlayButton"));
  await h.waitFor(page, "@scene.index", "1", 30000);
}

const playRects = new Map();
for (const ratio of [2, 3]) {
  test(`the menu's first frame is drawn with no console errors at ratio ${ratio}`, async () => {
    const { context, page, errors } = await h.phone(browser, { ratio });
    await h.openGame(page, site.url);
    assert.equal(await h.run(page, "get @scene.index"), "0");
    // The drawing surface follows the canvas at the device's ratio, capped at 2 for the frame rate.
    const drawn = Math.min(ratio, 2);
    assert.equal(await h.run(page, "get @screen.width"), String(h.landscape.width * drawn));
    assert.equal(await h.run(page, "get @screen.height"), String(h.landscape.height * drawn));
    const canvas = await page.evaluate(() => {
      const c = document.getElementById("game");
      return [c.width, c.height, c.clientWidth, c.clientHeight];
    });
    assert.deepEqual(canvas, [844 * drawn, 390 * drawn, 844, 390]);
    assert.equal(await page.isVisible("#turn"), false);
    // Widgets' rects are in CSS pixels of the canvas, whatever the ratio it is drawn at.
    playRects.set(ratio, await h.run(page, "get $PlayButton.rect"));
    if (playRects.size === 2) assert.equal(playRects.get(3), playRects.get(2));
    if (ratio === 2) await shot(page, "menu-loading");
    assert.deepEqual(errors, []);
    await context.close();
  });
}

test("touches on play, tap-to-start and the right control start a drive and move a lane",
  async () => {
    const { context, page, errors } = await h.phone(browser, { ratio: 3 });
    await h.openGame(page, site.url);
    await h.waitFor(page, "$GarageSplash.activeInHierarchy", "false", 30000);
    await shot(page, "menu");
    await playByTouch(page);
    await h.tap(page, await h.centreOf(page, "$TaptoStart"));
    await h.waitFor(page, "CarMovement.startRun", "true");
    assert.equal(await h.run(page, "get CarMovement.curpos"), "0");

    await h.tap(page, await h.centreOf(page, "CarMovement.leftrightbutton[1]"));
    await h.waitFor(page, "CarMovement.curpos", "1.4");
    await h.frames(page, 800);
    await shot(page, "drive");
    assert.deepEqual(errors, []);
    await context.close();
  });

test("one finger holds left while another taps right", async () => {
  const { context, page } = await h.phone(browser);
  await h.openGame(page, site.url);
  await playByTouch(page);
  await h.run(page, "click $TaptoStart");
  const left = { id: 1, ...(await h.centreOf(page, "CarMovement.leftrightbutton[0]")) };
  const right = { id: 2, ...(await h.centreOf(page, "CarMovement.leftrightbutton[1]")) };

  await h.touch(page, "touchStart", [left]);
  await h.waitFor(page, "CarMovement.leftClicked", "true");
  await h.touch(page, "touchStart", [left, right]);
  await h.frames(page, 100);
  await h.touch(page, "touchEnd", [right]);  // the right finger lifts, the left stays
  await h.frames(page, 200);
  assert.equal(await h.run(page, "get CarMovement.leftClicked"), "true",
    "the second finger's release must not let go of the first finger's control");

  await h.touch(page, "touchEnd", []);
  await h.waitFor(page, "CarMovement.leftClicked", "false");
  await context.close();
});

test("a drive ends with results that bank its coins, and a reload keeps them", async () => {
  const { context, page, errors } = await h.phone(browser);
  await h.openGame(page, site.url);
  await h.lines(page, "scene 1", "step 30", "profile set coins int 50", "click $TaptoStart",
    "expect CarMovement.startRun == true", "set CarMovement.timeGO 0.2");
  await h.run(page, "until CarMovement.startRun == false 2000");
  await h.lines(page, "set CarMovement.coinCount 37", "click $no_continue",
    "expect $ResultsPanel.active == true");
  await h.frames(page, 600);
  await shot(page, "results");
  const banked = Number(await h.run(page, "get @profile.coins"));
  assert.ok(banked >= 50 + 37, `the results bank the drive's 37 coins: ${banked}`);
  assert.equal(await page.evaluate(() => /\ni \d+ coins\n/.exec(localStorage.getItem("varno.profile"))[0]),
    `\ni ${banked} coins\n`, "what the results show is in the browser's storage");

  await page.reload();
  await page.evaluate(() => globalThis.varno.ready);
  assert.equal(await h.run(page, "get @profile.coins"), String(banked));
  assert.deepEqual(errors, []);
  await context.close();
});

test("the settings panel's choices are kept in the page's storage across a reload", async () => {
  const { context, page, errors } = await h.phone(browser);
  await h.openGame(page, site.url);
  await h.waitFor(page, "$GarageSplash.activeInHierarchy", "false", 30000);
  await h.lines(page, "click $OpenSettings", "click $EngineDown", "click $FrameTime",
    "expect $EngineBar.value == 0.9", "expect $FrameTimeState.text == ON", "step 2");
  const stored = JSON.parse(await page.evaluate(() => localStorage.getItem("varno.settings")));
  assert.equal(stored.audio.engine, 0.9);
  assert.equal(stored.window.frameTime, true);

  await page.reload();
  await page.evaluate(() => globalThis.varno.ready);
  await h.waitFor(page, "$GarageSplash.activeInHierarchy", "false", 30000);
  await h.lines(page, "click $OpenSettings", "expect $EngineBar.value == 0.9",
    "expect $FrameTimeState.text == ON");
  assert.deepEqual(errors, []);
  await context.close();
});

test("damaged stored data is kept aside for a fresh profile, with a message", async () => {
  const { context, page } = await h.phone(browser);
  await h.openGame(page, site.url);
  const damaged = "varno-profile 1\ni 4321 Best\ni 12";
  await page.evaluate(text => {
    localStorage.setItem("varno.profile", text);
    localStorage.setItem("varno.settings", "{ not json");
  }, damaged);
  await page.reload();
  await page.evaluate(() => globalThis.varno.ready);
  assert.equal(await h.run(page, "get @profile.Best"), "0", "a damaged profile starts fresh");
  const said = await h.run(page, "log");
  assert.match(said, /profile varno\.profile is damaged \(line 3 is cut short\); kept it as varno\.profile\.corrupt-\d+/);
  assert.match(said, /browser storage varno\.settings/);
  const kept = await page.evaluate(() =>
    Object.keys(localStorage).filter(k => k.startsWith("varno.profile.corrupt-"))
      .map(k => localStorage.getItem(k)));
  assert.deepEqual(kept, [damaged]);
  assert.equal(await page.evaluate(() => localStorage.getItem("varno.settings")), "{ not json",
    "damaged settings are left as they are");

  // The fresh profile is the one stored from now on.
  await h.run(page, "profile set Best int 9");
  await page.reload();
  await page.evaluate(() => globalThis.varno.ready);
  assert.equal(await h.run(page, "get @profile.Best"), "9");
  await context.close();
});

test("with the network off, a reload still starts the game", async () => {
  const own = await h.serveSite();
  const { context, page, errors } = await h.phone(browser);
  await h.openGame(page, own.url);
  await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    const names = await caches.keys();
    const cache = await caches.open(names.find(n => n.startsWith("varno-")));
    while ((await cache.keys()).length < 8) await new Promise(r => setTimeout(r, 100));
  });
  await own.close();
  await page.reload();
  await page.evaluate(() => globalThis.varno.ready);
  assert.equal(await h.run(page, "get @scene.index"), "0");
  assert.deepEqual(errors.filter(e => !/Failed to load resource/.test(e)), []);
  await context.close();
});

test("portrait shows the turn-your-phone screen and pauses the drive", async () => {
  const { context, page } = await h.phone(browser);
  await h.openGame(page, site.url);
  await h.lines(page, "scene 1", "step 30", "click $TaptoStart", "step 30");
  await page.setViewportSize(h.portrait);
  await h.waitFor(page, "$PausePanel.active", "true");
  assert.equal(await h.run(page, "get @time.scale"), "0");
  assert.equal(await page.isVisible("#turn"), true);
  assert.match(await page.textContent("#turn"), /Turn your phone/);
  await shot(page, "portrait");

  await page.setViewportSize(h.landscape);
  await h.waitFor(page, "@screen.width", "1688");
  assert.equal(await page.isVisible("#turn"), false);
  assert.equal(await h.run(page, "get $PausePanel.active"), "true",
    "the drive stays paused until the player resumes it");
  await context.close();
});

test("a page opened in portrait shows only the turn-your-phone screen", async () => {
  const { context, page, errors } = await h.phone(browser, { size: h.portrait });
  await page.goto(site.url);
  await page.evaluate(() => globalThis.varno.ready);
  assert.equal(await page.isVisible("#turn"), true);
  assert.equal(await page.isVisible("#game"), false);
  assert.deepEqual(errors, []);
  await context.close();
});

// The page's sound: the browser's audio contexts, recorded as the game makes them.
async function recordAudio(context) {
  await context.addInitScript(() => {
    const Base = window.AudioContext;
    globalThis.audioContexts = [];
    window.AudioContext = class extends Base {
      constructor(...args) {
        super(...args);
        globalThis.audioContexts.push(this);
      }
    };
  });
}
const audioStates = page => page.evaluate(() => globalThis.audioContexts.map(c => c.state));
// (Whether sound waits for the first gesture is the browser's own rule, which chromium under the
// test driver does not apply.)

async function setHidden(page, hidden) {
  await page.evaluate(on => {
    Object.defineProperty(document, "hidden", { value: on, configurable: true });
    Object.defineProperty(document, "visibilityState", { value: on ? "hidden" : "visible",
                                                          configurable: true });
    document.dispatchEvent(new Event("visibilitychange"));
  }, hidden);
}

test("a hidden page pauses the drive and is silent until it is shown again", async () => {
  const { context, page } = await h.phone(browser);
  await recordAudio(context);
  await h.openGame(page, site.url);
  await h.lines(page, "scene 1", "step 30");
  assert.ok((await audioStates(page)).length > 0, "the game makes its audio context at start");
  await h.tap(page, await h.centreOf(page, "$TaptoStart"));
  await h.waitFor(page, "CarMovement.startRun", "true");
  await page.waitForFunction(() => globalThis.audioContexts.every(c => c.state === "running"));

  await setHidden(page, true);
  await h.waitFor(page, "$PausePanel.active", "true");
  assert.equal(await h.run(page, "get @time.scale"), "0");
  await page.waitForFunction(() => globalThis.audioContexts.every(c => c.state === "suspended"));

  await setHidden(page, false);
  await page.waitForFunction(() => globalThis.audioContexts.every(c => c.state === "running"));
  assert.equal(await h.run(page, "get $PausePanel.active"), "true",
    "the drive waits behind the pause panel for the player");
  await context.close();
});

test("the page holds still: no scrolling, zooming, selection or long-press menu", async () => {
  const { context, page } = await h.phone(browser);
  await h.openGame(page, site.url);
  await h.touch(page, "touchStart", [{ id: 1, x: 400, y: 300 }]);
  for (let y = 280; y > 20; y -= 40) await h.touch(page, "touchMove", [{ id: 1, x: 400, y }]);
  await h.touch(page, "touchEnd", []);
  const still = await page.evaluate(() => {
    const menu = new Event("contextmenu", { cancelable: true, bubbles: true });
    document.getElementById("game").dispatchEvent(menu);
    return {
      scrolled: window.scrollY + document.documentElement.scrollTop,
      zoom: window.visualViewport.scale,
      menuShown: !menu.defaultPrevented,
      select: getComputedStyle(document.body).userSelect,
      touchAction: getComputedStyle(document.body).touchAction,
    };
  });
  assert.deepEqual(still, { scrolled: 0, zoom: 1, menuShown: false, select: "none",
                            touchAction: "none" });
  await context.close();
});

test("the page's console answers as the headless one", async () => {
  const { context, page } = await h.phone(browser);
  await h.openGame(page, site.url);
  assert.equal(await h.run(page, "echo two words"), "two words");
  assert.equal(await h.run(page, "step 2"), "");
  const failures = [
    ["frobnicate", /^line 1: /],
    ["expect @scene.index == 5", /^line 1: expected .*got 0/],
    ["get $NoSuchThing", /^line 1: /],
  ];
  for (const [line, message] of failures)
    assert.match(await h.failure(page, line), message, line);
  await context.close();
});

test("a desktop browser plays with the mouse and the keys through the same routing", async () => {
  const { context, page, errors } = await h.phone(browser, { ratio: 1, touch: false });
  await h.openGame(page, site.url);
  await h.waitFor(page, "$GarageSplash.activeInHierarchy", "false", 30000);
  const play = await h.centreOf(page, "$PlayButton");
  await page.mouse.click(play.x, play.y);
  await h.waitFor(page, "@scene.index", "1", 30000);
  await h.run(page, "step 30");
  const keys = [
    ["Space", "CarMovement.startRun", "true"],
    ["Escape", "$PausePanel.active", "true"],
    ["Escape", "$PausePanel.active", "false"],
  ];
  for (const [key, pathOf, value] of keys) {
    await page.keyboard.press(key);
    await h.waitFor(page, pathOf, value);
  }
  await page.keyboard.down("ArrowLeft");
  await h.waitFor(page, "CarMovement.leftClicked", "true");
  await page.keyboard.up("ArrowLeft");
  await h.waitFor(page, "CarMovement.leftClicked", "false");
  assert.deepEqual(errors, []);
  await context.close();
});

// The device's tilt as the steering controls: only when the settings turn it on.
for (const tilt of [false, true]) {
  test(`tilting the phone ${tilt ? "steers when turned on" : "does nothing by default"}`, async () => {
    const { context, page } = await h.phone(browser);
    await page.goto(site.url);
    await page.evaluate(on => localStorage.setItem("varno.settings",
      JSON.stringify(on ? { controls: { tilt: true } } : {})), tilt);
    await page.reload();
    await page.evaluate(() => globalThis.varno.ready);
    await h.lines(page, "scene 1", "step 30", "click $TaptoStart", "step 10");
    const lean = degrees => page.evaluate(d => window.dispatchEvent(
      new DeviceOrientationEvent("deviceorientation", { alpha: 0, beta: d, gamma: d })), degrees);

    // Turned on, each lean presses its control; off, nothing has pressed one after a while. In two
    // runs of the whole suite a first lean pressed nothing for 15 s, for a cause not known yet: a
    // lean that presses nothing is made again from upright, as a player would lean again, and a
    // failure tells what the game showed.
    const pressed = async (degrees, control) => {
      await lean(degrees);
      if (!tilt) {
        await h.frames(page, 500);
        return h.run(page, `get ${control}`);
      }
      for (let tries = 1; ; ++tries) {
        try {
          return await h.waitFor(page, control, "true", 5000);
        } catch (e) {
          if (tries === 3) throw new Error(`${e.message}; ${await h.shown(page)}`);
        }
        await lean(2);
        await lean(degrees);
      }
    };
    assert.equal(await pressed(25, "CarMovement.rightClicked"), String(tilt));
    await lean(2);
    await h.waitFor(page, "CarMovement.rightClicked", "false");
    assert.equal(await pressed(-25, "CarMovement.leftClicked"), String(tilt));
    await context.close();
  });
}

// Sharing: the Web Share sheet where the browser has one, else the clipboard.
for (const withShareSheet of [true, false]) {
  test(`share goes to ${withShareSheet ? "the Web Share sheet" : "the clipboard"}`, async () => {
    const { context, page } = await h.phone(browser);
    await context.addInitScript(sheet => {
      globalThis.shared = [];
      const keep = via => text => {
        globalThis.shared.push([via, text]);
        return Promise.resolve();
      };
      Object.defineProperty(navigator, "share", {
        value: sheet ? (data => keep("share")(data.text)) : undefined, configurable: true,
      });
      Object.defineProperty(navigator, "clipboard", {
        value: { writeText: keep("clipboard") }, configurable: true,
      });
    }, withShareSheet);
    await h.openGame(page, site.url);
    await h.waitFor(page, "$GarageSplash.activeInHierarchy", "false", 30000);
    await h.tap(page, await h.centreOf(page, "$Share"));
    await page.waitForFunction(() => globalThis.shared.length > 0);
    const text = await h.run(page, "get @clipboard");
    assert.ok(text.length > 0);
    assert.deepEqual(await page.evaluate(() => globalThis.shared),
      [[withShareSheet ? "share" : "clipboard", text]]);
    await context.close();
  });
}
