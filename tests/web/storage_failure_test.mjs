// A browser that refuses to keep the saves (a full disk, private mode): the
// game goes on, and the refusal is logged as an error, as a failed save is on
// the desktop. Hiding the tab is the save point, as a phone sending the app away.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";

import { launchBrowser, serveFolder } from "./page_tools.mjs";

const site = process.env.MERGEKEEP_WEB_DIR ?? new URL("../../build/web/", import.meta.url).pathname;

let server;
let browser;

before(async () => {
  server = await serveFolder(site);
  browser = await launchBrowser();
});

after(async () => {
  await browser?.close();
  await server?.close();
});

// Headless Chromium never hides a tab by itself: the page is told it is hidden
// (or shown) the way a browser tells it, through document.hidden and its event.
function setHidden(page, hidden) {
  return page.evaluate((value) => {
    Object.defineProperty(document, "hidden", { configurable: true, get: () => value });
    Object.defineProperty(document, "visibilityState", { configurable: true, get: () => (value ? "hidden" : "visible") });
    document.dispatchEvent(new Event("visibilitychange"));
  }, hidden);
}

test("a refused save is reported, and the next kept one says so", async () => {
  const context = await browser.newContext({ viewport: { width: 540, height: 960 } });
  // Writes to IndexedDB fail while the page's flag is up.
  await context.addInitScript(() => {
    const transaction = IDBDatabase.prototype.transaction;
    IDBDatabase.prototype.transaction = function (stores, mode, ...rest) {
      if (window.refuseWrites && mode === "readwrite") throw new DOMException("The quota has been exceeded.", "QuotaExceededError");
      return transaction.call(this, stores, mode, ...rest);
    };
  });
  const page = await context.newPage();
  const log = [];
  page.on("console", (message) => log.push(message.text()));
  await page.goto(`${server.url}/index.html?seed=7`);
  await page.evaluate(() => window.mergekeep.boardReady);

  await page.evaluate(() => { window.refuseWrites = true; });
  const before = await page.evaluate(() => window.mergekeep.syncsCompleted());
  await setHidden(page, true);
  await page.waitForFunction((n) => window.mergekeep.syncsCompleted() > n, before);
  assert.ok(log.includes("All Files Saved!"), "the game saved for the pause");
  assert.ok(log.some((line) => line.startsWith("[error] saves: the browser did not keep the data folder (QuotaExceededError")),
            log.filter((line) => line.includes("saves:")).join("\n"));
  // As a failed write on the desktop: the files count as not saved, and the save notice says so.
  const unsaved = await page.evaluate(() => window.mergekeep.unsaved());
  assert.ok(unsaved.length > 0, "the refused files are known as not saved");

  await setHidden(page, false);
  await page.evaluate(() => { window.refuseWrites = false; });
  const again = await page.evaluate(() => window.mergekeep.syncsCompleted());
  await setHidden(page, true);
  await page.waitForFunction((n) => window.mergekeep.syncsCompleted() > n, again);
  assert.ok(log.includes("saves: the browser keeps the data folder again"));
  assert.deepEqual(await page.evaluate(() => window.mergekeep.unsaved()), []);
  await context.close();
});

test("a browser whose storage cannot be opened still plays, and says progress is not kept", async () => {
  const context = await browser.newContext({ viewport: { width: 540, height: 960 } });
  await context.addInitScript(() => {
    indexedDB.open = () => { throw new DOMException("IndexedDB is turned off", "InvalidStateError"); };
  });
  const page = await context.newPage();
  const log = [];
  page.on("console", (message) => log.push(message.text()));
  await page.goto(`${server.url}/index.html?seed=7`);
  const { level } = await page.evaluate(() => window.mergekeep.boardReady);
  assert.equal(level, "Level_001");
  assert.ok(log.some((line) => line.startsWith("[error] saves: the browser's storage could not be read (")),
            log.filter((line) => line.includes("saves:")).join("\n"));
  await context.close();
});
