// Figures for the browser build, by hand (not a test): page load to the first
// board frame, and frame times on a level in headless Chromium.
//   node tests/web/measure_page.mjs [LEVEL] [SECONDS]   (default Level_003, 10)
import { launchBrowser, serveFolder } from "./page_tools.mjs";

const level = process.argv[2] ?? "Level_003";
const seconds = Number(process.argv[3] ?? 10);
const site = process.env.MERGEKEEP_WEB_DIR ?? new URL("../../build/web/", import.meta.url).pathname;

const server = await serveFolder(site);
const browser = await launchBrowser();
try {
  const page = await (await browser.newContext({ viewport: { width: 540, height: 960 } })).newPage();
  await page.goto(`${server.url}/index.html?seed=7`);
  const first = await page.evaluate(() => window.mergekeep.boardReady);
  console.log(`first board frame (${first.level}): ${first.at.toFixed(0)} ms after navigation`);
  await page.evaluate((name) => window.mergekeep.chooseLevel(name), level);
  await page.reload();
  const chosen = await page.evaluate(() => window.mergekeep.boardReady);
  if (chosen.level !== level) throw new Error(`built ${chosen.level}, not ${level}`);
  await page.waitForTimeout(3000);  // past the goals card
  await page.evaluate(() => window.mergekeep.frameTimes());
  const wallStart = await page.evaluate(() => performance.now());
  await page.waitForTimeout(seconds * 1000);
  const wall = (await page.evaluate(() => performance.now())) - wallStart;
  const t = await page.evaluate(() => window.mergekeep.frameTimes());
  console.log(`${level}: ${t.count} frames in ${(wall / 1000).toFixed(1)} s (${(wall / t.count).toFixed(1)} ms apart); ` +
              `frame work mean ${t.mean.toFixed(1)} ms, p95 ${t.p95.toFixed(1)} ms, max ${t.max.toFixed(1)} ms`);
} finally {
  await browser.close();
  await server.close();
}
