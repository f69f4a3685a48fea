// The browser build in headless Chromium: the page loads and draws the board,
// a mouse drag and a finger drag merge an offer into an equal unit, a reload
// resumes the board, a save batch reaches the browser's storage at once, and
// a phone's screen is filled at its pixel density. Needs scripts/web's build
// in build/web/.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";

import {
  boardCells, launchBrowser, mergeablePair, mouseDrag, pictureStats, serveFolder, touchDrag, waitForCellChange,
  waitGameSeconds,
} from "./page_tools.mjs";

const site = process.env.MERGEKEEP_WEB_DIR ?? new URL("../../build/web/", import.meta.url).pathname;
const gameUrl = (server) => `${server.url}/index.html?seed=7`;

let server;
let browser;
let page;
const log = [];

async function boardReady() {
  return page.evaluate(() => window.mergekeep.boardReady);
}

// Waits, on the game's clock, for the trays to fill and the level's opening
// goals card to leave, so the board is in plain view and the offers can be picked.
async function waitForBoardInView(tab) {
  await waitGameSeconds(tab, 2.5);
  await tab.waitForFunction(() => !window.mergekeep.state().includes("\nscreen TargetUi"), null, { timeout: 30000 });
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
  await waitForBoardInView(page);

  const picture = await pictureStats(page, await page.screenshot());
  console.log("screenshot", JSON.stringify(picture));
  assert.deepEqual([picture.width, picture.height], [540, 960]);
  assert.ok(picture.colours > 300, `a real picture has many colours, this one ${picture.colours}`);
  assert.ok(picture.sand > 0.05, `the board's sand tiles show (${picture.sand})`);
  assert.ok(picture.grass > 0.2, `the grass round the board shows (${picture.grass})`);
  assert.deepEqual(log.filter((line) => line.startsWith("page error")), []);
});

// Drags an offer onto a unit of its kind with `drag` (the finger aims at the
// place `aim` names for the cell) and checks that they merged: that cell moved
// up a kind, and no other cell took a unit, so the offer was not put down elsewhere.
async function dragOntoEqualUnit(tab, drag, aim) {
  const before = await boardCells(tab);
  const { slot, cell, kind } = await mergeablePair(tab);
  const from = await tab.evaluate((place) => window.mergekeep.place(place), `slot ${slot}`);
  const to = await tab.evaluate((place) => window.mergekeep.place(place), `${aim} ${cell}`);
  await drag(tab, from, to);
  const changed = await waitForCellChange(tab, cell, `Unit ${kind}`, before);
  const what = `a ${kind} from slot ${slot} onto ${cell}: ${JSON.stringify(changed)}`;
  assert.match(changed[cell]?.[1] ?? "", /^Unit /, what);
  assert.notEqual(changed[cell][1], `Unit ${kind}`, what);
  const placed = Object.keys(changed).filter((place) => place !== cell && changed[place][1].startsWith("Unit "));
  assert.deepEqual(placed, [], what);
  return cell;
}

test("a mouse drag from the tray onto an equal unit merges them", async () => {
  await dragOntoEqualUnit(page, mouseDrag, "cell");
});

test("a reload resumes the board from the browser's storage", async () => {
  // Nothing is saved by hand: a page being left turns hidden, the game saves for
  // the pause, and that save batch reaches IndexedDB before the page goes. The
  // board holds the merge, which only that save has written.
  const board = await boardCells(page);
  log.length = 0;
  await page.reload();
  const { level } = await boardReady();
  assert.equal(level, "Level_001");
  assert.deepEqual(await boardCells(page), board);
  assert.ok(log.includes("Using Board Data!"), "the saved board was resumed, not a fresh one built");
});

test("a save batch reaches the browser's storage at once, while the tab stays in view", async () => {
  // Choosing a level is a save batch of its own; a second tab then starts from it.
  await page.evaluate(() => window.mergekeep.chooseLevel("Level_002"));
  const other = await page.context().newPage();
  await other.goto(gameUrl(server));
  assert.equal((await other.evaluate(() => window.mergekeep.boardReady)).level, "Level_002");
  await other.close();
});

test("on a phone held upright the canvas fills the screen at full pixel density, and a finger drag merges", async () => {
  // A phone-sized screen with twice as many pixels as points, and a fresh browser profile.
  const phone = await browser.newContext({ viewport: { width: 390, height: 844 }, deviceScaleFactor: 2,
                                           isMobile: true, hasTouch: true });
  const mobile = await phone.newPage();
  await mobile.goto(gameUrl(server));
  await mobile.evaluate(() => window.mergekeep.boardReady);
  const canvas = await mobile.evaluate(() => {
    const c = document.getElementById("canvas");
    const box = c.getBoundingClientRect();
    return { width: c.width, height: c.height, cssWidth: box.width, cssHeight: box.height };
  });
  assert.deepEqual(canvas, { width: 780, height: 1688, cssWidth: 390, cssHeight: 844 });

  // A finger holds the unit ahead of itself, so it aims short of the cell.
  await waitForBoardInView(mobile);
  await dragOntoEqualUnit(mobile, touchDrag, "drop");

  await phone.close();
});
