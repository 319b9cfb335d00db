// The browser tests' harness: the built site served on 127.0.0.1, Debian's chromium (never a
// downloaded browser) headless with software WebGL 2, and pages shaped like a phone.
import { createServer } from "node:http";
import { readFile } from "node:fs/promises";
import { existsSync } from "node:fs";
import { execFileSync } from "node:child_process";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { chromium } from "playwright-core";

const here = path.dirname(fileURLToPath(import.meta.url));
export const siteDir = process.env.VARNO_SITE ?? path.resolve(here, "../../../build-web/site");
export const shotDir = process.env.VARNO_SHOTS ?? path.resolve(here, "../../../build-web/screenshots");

const types = {
  ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm",
  ".data": "application/octet-stream", ".png": "image/png",
  ".webmanifest": "application/manifest+json",
};

// Serves the site; close() takes the network away (a reload then has only the offline cache).
export async function serveSite(port = 0) {
  if (!existsSync(path.join(siteDir, "index.html")))
    throw new Error(`no site in ${siteDir}: run make web first`);
  const sockets = new Set();
  const server = createServer(async (req, res) => {
    const name = decodeURIComponent(new URL(req.url, "http://x").pathname);
    const file = path.join(siteDir, name.endsWith("/") ? name + "index.html" : name);
    try {
      const body = await readFile(file);
      res.writeHead(200, { "Content-Type": types[path.extname(file)] ?? "application/octet-stream",
                           "Cache-Control": "no-cache" });
      res.end(body);
    } catch {
      res.writeHead(404).end();
    }
  });
  server.on("connection", s => { sockets.add(s); s.on("close", () => sockets.delete(s)); });
  await new Promise(resolve => server.listen(port, "127.0.0.1", resolve));
  const url = `http://127.0.0.1:${server.address().port}/`;
  return {
    url,
    close: () => new Promise(resolve => {
      for (const s of sockets) s.destroy();
      server.close(resolve);
    }),
  };
}

function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  try {
    return execFileSync("sh", ["-c", "command -v chromium || command -v chromium-browser"])
      .toString().trim();
  } catch {
    throw new Error("chromium is not on PATH (apt-get install chromium, or set CHROMIUM)");
  }
}

export async function launchBrowser() {
  return chromium.launch({
    executablePath: chromiumPath(),
    headless: true,
    args: ["--enable-unsafe-swiftshader", "--use-angle=swiftshader", "--ignore-gpu-blocklist",
           "--disable-background-networking", "--disable-component-update", "--disable-sync",
           "--no-first-run", "--disable-quic"],
  });
}

export const landscape = { width: 844, height: 390 };
export const portrait = { width: 390, height: 844 };

// A phone: touch, a mobile viewport of the given shape and device pixel ratio. `errors` collects
// the page's console errors and uncaught exceptions.
export async function phone(browser, { size = landscape, ratio = 2, touch = true } = {}) {
  const context = await browser.newContext({
    viewport: size, deviceScaleFactor: ratio, isMobile: touch, hasTouch: touch,
  });
  const page = await context.newPage();
  const errors = [];
  page.on("console", m => { if (m.type() === "error") errors.push(m.text()); });
  page.on("pageerror", e => errors.push(String(e)));
  return { context, page, errors };
}

// Opens the game and waits for its first menu frame; the milliseconds from navigation to it.
export async function openGame(page, url) {
  await page.goto(url);
  await page.evaluate(() => globalThis.varno.ready);
  return page.evaluate(() => {
    const nav = performance.getEntriesByType("navigation")[0];
    return performance.now() - (nav ? nav.startTime : 0);
  });
}

// One console line in the page; a failure rejects with the console's own message.
export function run(page, line) {
  return page.evaluate(l => globalThis.varno.console(l), line);
}

// The message of the Error a console line throws in the page (null when it does not throw).
export function failure(page, line) {
  return page.evaluate(l => {
    try {
      globalThis.varno.console(l);
      return null;
    } catch (e) {
      return e instanceof Error ? e.message : `not an Error: ${e}`;
    }
  }, line);
}

export async function lines(page, ...all) {
  const out = [];
  for (const l of all) out.push(await run(page, l));
  return out;
}

// The centre of a widget as the console tells it, in CSS pixels of the canvas.
export async function centreOf(page, control) {
  const [x, y, w, h] = (await run(page, `get ${control}.rect`)).split(",").map(Number);
  if (!(w > 0 && h > 0)) throw new Error(`${control} is not drawn (rect ${x},${y},${w},${h})`);
  return { x: x + w / 2, y: y + h / 2 };
}

// Touches through chromium's own input, so the page gets real touch events (several fingers):
// `fingers` is { id, x, y }: the fingers that go down or move, or for "touchEnd" the ones that
// lift ([]: all). One session per page, which keeps the fingers that are down.
const sessions = new WeakMap();
export async function touch(page, type, fingers) {
  if (!sessions.has(page)) sessions.set(page, await page.context().newCDPSession(page));
  await sessions.get(page).send("Input.dispatchTouchEvent", {
    type, touchPoints: fingers.map(f => ({ x: f.x, y: f.y, id: f.id, radiusX: 4, radiusY: 4 })),
  });
}

export async function tap(page, point, id = 1) {
  await touch(page, "touchStart", [{ id, ...point }]);
  await touch(page, "touchEnd", [{ id, ...point }]);
}

// Lets the page run its own frames for a while (real time).
export function frames(page, ms) {
  return page.waitForTimeout(ms);
}

// A console value as it reads, or the message of the error reading it.
function readOrFault(page, pathOf) {
  return page.evaluate(l => {
    try {
      return globalThis.varno.console(l);
    } catch (e) {
      return e.message;
    }
  }, `get ${pathOf}`);
}

// What the game shows, for a failure's message: the page's visibility and size, the scene, and
// whether the drive and its steering controls are up.
export async function shown(page) {
  const where = await page.evaluate(
    () => `${document.visibilityState} ${innerWidth}x${innerHeight}`);
  const reads = [];
  for (const pathOf of ["@scene.index", "CarMovement.startRun", "$PausePanel.activeInHierarchy",
    "$OnLeftClick.activeInHierarchy", "$OnRightClick.activeInHierarchy"])
    reads.push(`${pathOf} ${await readOrFault(page, pathOf)}`);
  return `page ${where}; ${reads.join(", ")}`;
}

// Waits, while the page runs its own frames, until a console value reads as expected; a path
// that cannot be read yet (its scene still loading) is waited for as well.
export async function waitFor(page, pathOf, test, timeout = 15000) {
  const wanted = typeof test === "function" ? test : v => v === String(test);
  const start = Date.now();
  let value;
  while (Date.now() - start < timeout) {
    value = await readOrFault(page, pathOf);
    if (wanted(value)) return value;
    await page.waitForTimeout(50);
  }
  throw new Error(`${pathOf} still reads ${value} after ${timeout} ms`);
}
