// What the browser tests share: a static server for the built page, Debian's
// Chromium driven over the DevTools protocol, and a screenshot's make-up.
import { createReadStream, existsSync, statSync } from "node:fs";
import { createServer } from "node:http";
import { delimiter, extname, join, normalize } from "node:path";

import { chromium } from "playwright-core";

const kTypes = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript",
  ".wasm": "application/wasm",
  ".data": "application/octet-stream",
};

// Serves `folder` on 127.0.0.1 at a free port; {url, close()}.
export async function serveFolder(folder) {
  if (!existsSync(join(folder, "index.html"))) throw new Error(`${folder} has no page: run scripts/web first`);
  const server = createServer((request, response) => {
    const path = normalize(decodeURIComponent(new URL(request.url, "http://x").pathname)).replace(/^(\.\.[/\\])+/, "");
    const file = join(folder, path === "/" ? "index.html" : path);
    if (!file.startsWith(folder) || !existsSync(file) || !statSync(file).isFile()) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { "Content-Type": kTypes[extname(file)] ?? "application/octet-stream" });
    createReadStream(file).pipe(response);
  });
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  return {
    url: `http://127.0.0.1:${server.address().port}`,
    close: () => new Promise((resolve) => server.close(resolve)),
  };
}

// Chromium from $CHROMIUM or PATH: never a downloaded one.
function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const dir of (process.env.PATH ?? "").split(delimiter))
    for (const name of ["chromium", "chromium-browser"])
      if (existsSync(join(dir, name))) return join(dir, name);
  throw new Error("no chromium on PATH (set CHROMIUM, or run scripts/setup web)");
}

// Headless, WebGL 2 through SwiftShader, and none of the browser's own calls
// home (this machine's network is closed to them).
export function launchBrowser() {
  return chromium.launch({
    executablePath: findChromium(),
    args: ["--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--disable-background-networking",
           "--disable-component-update", "--disable-sync", "--no-first-run", "--disable-quic"],
  });
}

// Size, colour count and the share of sand-tile and grass pixels of a PNG, read in the page.
export function pictureStats(page, png) {
  return page.evaluate(async (base64) => {
    const image = new Image();
    image.src = "data:image/png;base64," + base64;
    await image.decode();
    const canvas = new OffscreenCanvas(image.width, image.height);
    const context = canvas.getContext("2d");
    context.drawImage(image, 0, 0);
    const pixels = context.getImageData(0, 0, image.width, image.height).data;
    const colours = new Set();
    let sand = 0;
    let grass = 0;
    for (let i = 0; i < pixels.length; i += 4) {
      const [r, g, b] = [pixels[i], pixels[i + 1], pixels[i + 2]];
      colours.add((r << 16) | (g << 8) | b);
      if (r > 215 && g > 200 && b > 140 && b < 220 && r - b > 30) ++sand;  // pale yellow tiles
      if (g > r + 40 && g > b + 60 && g > 150) ++grass;                     // bright green lawn
    }
    const count = pixels.length / 4;
    return { width: image.width, height: image.height, colours: colours.size, sand: sand / count, grass: grass / count };
  }, png.toString("base64"));
}

// A person's drag with the mouse: press, hold a moment, glide over about half
// a second in small moves, release.
export async function mouseDrag(page, from, to) {
  await page.mouse.move(from.x, from.y);
  await page.mouse.down();
  await page.waitForTimeout(100);
  const steps = 20;
  for (let i = 1; i <= steps; ++i) {
    await page.mouse.move(from.x + ((to.x - from.x) * i) / steps, from.y + ((to.y - from.y) * i) / steps);
    await page.waitForTimeout(25);
  }
  await page.waitForTimeout(100);
  await page.mouse.up();
}

// The same drag with one finger, as a phone's touch screen sends it.
export async function touchDrag(page, from, to) {
  const cdp = await page.context().newCDPSession(page);
  const touch = (type, at) =>
    cdp.send("Input.dispatchTouchEvent", { type, touchPoints: at ? [{ x: at.x, y: at.y, id: 1 }] : [] });
  await touch("touchStart", from);
  await page.waitForTimeout(100);
  const steps = 20;
  for (let i = 1; i <= steps; ++i) {
    await touch("touchMove", { x: from.x + ((to.x - from.x) * i) / steps, y: from.y + ((to.y - from.y) * i) / steps });
    await page.waitForTimeout(25);
  }
  await page.waitForTimeout(100);
  await touch("touchEnd");
  await cdp.detach();
}

// The board's cells as {place: "Unit Kind" | "Empty" | ...}, from the page's state.
export async function boardCells(page) {
  const state = await page.evaluate(() => window.mergekeep.state());
  const cells = {};
  for (const line of state.split("\n")) {
    const match = /^cell (\S+) (.*)$/.exec(line);
    if (match) cells[match[1]] = match[2];
  }
  return cells;
}

// An offer in the tray and a board cell holding a unit of its kind: {slot, cell, kind}.
// Which kinds are offered follows the frame times, so the test looks rather than assumes.
export async function mergeablePair(page) {
  const cells = await boardCells(page);
  for (const { slot, kind } of await page.evaluate(() => window.mergekeep.offers()))
    for (const [cell, content] of Object.entries(cells))
      if (content === `Unit ${kind}`) return { slot, cell, kind };
  throw new Error("no offer matches a unit on the board: " + JSON.stringify(cells));
}

// Waits until `cell` holds something other than `was`, and says what changed on the board.
export async function waitForCellChange(page, cell, was, before) {
  await page.waitForFunction(([at, old]) => {
    const line = window.mergekeep.state().split("\n").find((l) => l.startsWith(`cell ${at} `));
    return line !== `cell ${at} ${old}`;
  }, [cell, was], { timeout: 15000 }).catch(() => {});
  const after = await boardCells(page);
  return Object.fromEntries(Object.keys(after).filter((k) => after[k] !== before[k]).map((k) => [k, [before[k], after[k]]]));
}

// Waits until the game's own clock has run `seconds` on (frames on a loaded machine are long and capped).
export async function waitGameSeconds(page, seconds) {
  const start = await page.evaluate(() => window.mergekeep.seconds());
  await page.waitForFunction((until) => window.mergekeep.seconds() >= until, start + seconds, { timeout: 60000 });
}
