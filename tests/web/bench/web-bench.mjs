// The web build's figures (benchmarks, not tests): the site's download gzipped, navigation to
// the first menu frame, an autopilot drive's frame times in headless chromium at 844x390 ratio 1,
// and the headless dense frame as WebAssembly against native.
//   node bench/web-bench.mjs NATIVE_DENSE_FRAME WASM_DENSE_FRAME_JS
import { readdirSync, readFileSync } from "node:fs";
import { gzipSync } from "node:zlib";
import { execFileSync } from "node:child_process";
import path from "node:path";
import * as h from "../support/harness.mjs";

const [nativeDense, wasmDense] = process.argv.slice(2);
const median = xs => quantile(xs, 0.5);
function quantile(xs, q) {
  const s = [...xs].sort((a, b) => a - b);
  return s[Math.min(s.length - 1, Math.floor(q * s.length))];
}
const row = (figure, target, result) => console.log(`| ${figure} | ${target} | ${result} |`);

console.log("| figure | target | result |\n|---|---|---|");

let gzipped = 0;
for (const name of readdirSync(h.siteDir))
  gzipped += gzipSync(readFileSync(path.join(h.siteDir, name)), { level: 9 }).length;
row("the site, gzipped", "≤ 3 MB", `${(gzipped / 1e6).toFixed(2)} MB`);

const site = await h.serveSite();
const browser = await h.launchBrowser();

const starts = [];
for (let i = 0; i < 5; ++i) {
  const { context, page } = await h.phone(browser);
  starts.push(await h.openGame(page, site.url));
  await context.close();
}
row("navigation to the first menu frame, first visit, median of 5", "≤ 1.5 s",
  `${(median(starts) / 1000).toFixed(2)} s`);

{
  const { context, page } = await h.phone(browser);
  await h.openGame(page, site.url);
  await page.evaluate(() => navigator.serviceWorker.ready);
  const again = [];
  for (let i = 0; i < 5; ++i) {
    await page.reload();
    await page.evaluate(() => globalThis.varno.ready);
    again.push(await page.evaluate(() => performance.now()));
  }
  row("navigation to the first menu frame, from the offline cache, median of 5", "—",
    `${(median(again) / 1000).toFixed(2)} s`);
  await context.close();
}

{
  const { context, page } = await h.phone(browser, { ratio: 1 });
  await h.openGame(page, site.url + "?autopilot");
  await h.waitFor(page, "CarMovement.startRun", "true", 60000);
  const first = await page.evaluate(() => Module._varno_frame_count());
  const intervals = await page.evaluate(() => new Promise(resolve => {
    const out = [];
    let last = 0;
    const until = performance.now() + 20000;
    function tick(t) {
      if (last) out.push(t - last);
      last = t;
      if (t < until) requestAnimationFrame(tick); else resolve(out);
    }
    requestAnimationFrame(tick);
  }));
  const work = await page.evaluate(from => {
    const out = [];
    for (let i = from; i < Module._varno_frame_count(); ++i) out.push(Module._varno_frame_ms(i));
    return out;
  }, first);
  row(`autopilot drive at 844x390 ratio 1, frame interval (${intervals.length} frames)`, "—",
    `median ${median(intervals).toFixed(1)} ms, p99 ${quantile(intervals, 0.99).toFixed(1)} ms`);
  row("the same drive, the game's own work on the page's thread per frame", "—",
    `median ${median(work).toFixed(1)} ms, p99 ${quantile(work, 0.99).toFixed(1)} ms`);
  await context.close();
}
await browser.close();
await site.close();

if (nativeDense && wasmDense) {
  const medianOf = out => Number(/median ([\d.]+) us/.exec(out)[1]);
  const native = medianOf(execFileSync(nativeDense, ["3000"]).toString());
  // Debian's emscripten loads its .wasm by path, which Node's own fetch would refuse.
  const wasm = medianOf(execFileSync("node", ["--no-experimental-fetch", wasmDense, "3000"]).toString());
  row("headless dense frame, WebAssembly against native (median)", "—",
    `${wasm.toFixed(1)} µs against ${native.toFixed(1)} µs: ${(wasm / native).toFixed(2)}×`);
}
