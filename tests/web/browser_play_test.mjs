// The browser build played in headless Chromium: the page loads and draws the
// board, a real mouse drag merges two chicks, and a reload resumes the board
// from the browser's storage. Needs scripts/web's build in build/web/.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";

import { launchBrowser, mouseDrag, pictureStats, serveFolder } from "./page_tools.mjs";

const site = process.env.MERGEKEEP_WEB_DIR ?? new URL("../../build/web/", import.meta.url).pathname;
// Seed 7 offers a chick in the middle tray slot of the first level, beside the board's chick at -1,4.
const gameUrl = (server) => `${server.url}/index.html?seed=7`;

let server;
let browser;
let page;
const log = [];

async function boardReady() {
  return page.evaluate(() => window.mergekeep.boardReady);
}

async function cellLine(cell) {
  const state = await page.evaluate(() => window.mergekeep.state());
  return state.split("\n").find((line) => line.startsWith(`cell ${cell} `));
}

// Waits for the level's opening goals card to leave, so the board is in plain view.
async function waitForBoardInView() {
  await page.waitForFunction(() => !window.mergekeep.state().includes("\nscreen TargetUi"), null, { timeout: 20000 });
}

before(async () => {
  server = await serveFolder(site);
  browser = await launchBrowser();
  const context = await browser.newContext({ viewport: { width: 540, height: 960 } });
  page = await context.newPage();
  page.on("console", (message) => log.push(message.text()));
  page.on("pageerror", (error) => log.push("page error: " + error.message));
});

after(async () => {
  await browser?.close();
  await server?.close();
});

test("the page loads and draws the first level's board", async () => {
  const started = Date.now();
  await page.goto(gameUrl(server));
  const { level, at } = await boardReady();
  assert.equal(level, "Level_001");
  console.log(`first board frame ${at.toFixed(0)} ms after navigation (${Date.now() - started} ms wall)`);
  await waitForBoardInView();

  const picture = await pictureStats(page, await page.screenshot());
  console.log("screenshot", JSON.stringify(picture));
  assert.deepEqual([picture.width, picture.height], [540, 960]);
  assert.ok(picture.colours > 300, `a real picture has many colours, this one ${picture.colours}`);
  assert.ok(picture.sand > 0.05, `the board's sand tiles show (${picture.sand})`);
  assert.ok(picture.grass > 0.2, `the grass round the board shows (${picture.grass})`);
  assert.deepEqual(log.filter((line) => line.startsWith("page error")), []);
});

test("a mouse drag from the tray onto an equal unit merges them", async () => {
  assert.match(await cellLine("-1,4"), /Unit Chick$/);
  const from = await page.evaluate(() => window.mergekeep.place("slot 1"));
  const to = await page.evaluate(() => window.mergekeep.place("drop -1,4"));
  await mouseDrag(page, from, to);
  await page.waitForFunction(() => /\ncell -1,4 Unit Hen\n/.test(window.mergekeep.state()), null, { timeout: 10000 });
  assert.ok(log.includes("On Dropped!"));
});

test("a reload resumes the board from the browser's storage", async () => {
  // Nothing is saved by hand: a page being left turns hidden, the game saves for
  // the pause, and the save reaches IndexedDB before the page goes.
  log.length = 0;
  await page.reload();
  const { level } = await boardReady();
  assert.equal(level, "Level_001");
  assert.match(await cellLine("-1,4"), /Unit Hen$/);
  assert.ok(log.includes("Using Board Data!"), "the saved board was resumed, not a fresh one built");
});
