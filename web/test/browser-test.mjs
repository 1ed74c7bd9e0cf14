// Plays the web build in Debian's headless Chromium at a phone's size
// (844 x 390 CSS pixels, device scale 3, touch), the way a player meets it:
// taps through the first start, a one-player autoplay match, a reload that
// finds the terms accepted, two thumbs held at once for two players, the
// page hidden mid-round, a portrait phone and an offline reload from the
// service worker. Prints one line per check and "N passed, N failed".
//   node web/test/browser-test.mjs [SITE_DIR]
// GF_CHROMIUM=path picks the browser (default: chromium on PATH);
// GF_SHOTS=dir is where the screenshots go (default: build-web/shots);
// GF_NATIVE=path is the desktop game whose window the page's frame work is
// held against (default: build/app/grapple-fiesta, run under xvfb-run).
import { execFile, execFileSync } from 'node:child_process';
import { existsSync } from 'node:fs';
import { mkdirSync, mkdtempSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { launch, NetworkConditions } from './cdp.mjs';
import { serve } from '../serve.mjs';

const site = resolve(process.argv[2] || 'build-web/site');
const shots = resolve(process.env.GF_SHOTS || 'build-web/shots');
mkdirSync(shots, { recursive: true });
const PHONE = { width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true, isLandscape: true };
// The game's reference picture, letterboxed into the page as on the desktop.
const REF = { width: 1280, height: 720 };

let passed = 0;
let failed = 0;
const figures = [];
function check(ok, what, detail = '') {
  if (ok) passed++;
  else failed++;
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}${detail ? ` (${detail})` : ''}`);
  return ok;
}
function finish(code) {
  for (const f of figures) console.log(`figure: ${f}`);
  console.log(`${passed} passed, ${failed} failed`);
  process.exit(code ?? (failed ? 1 : 0));
}

function findChromium() {
  if (process.env.GF_CHROMIUM) return process.env.GF_CHROMIUM;
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).trim();
    } catch { /* next */ }
  }
  return null;
}

// The same autoplay in the desktop game's window under Xvfb, with the work
// inside each frame timed by the game itself: { p50, p99, frames }, or a
// string saying why there is none.
function nativeFrameWork(seconds) {
  const exe = resolve(process.env.GF_NATIVE || 'build/app/grapple-fiesta');
  if (!existsSync(exe)) return Promise.resolve(`no desktop build at ${exe} (GF_NATIVE=path)`);
  const dir = mkdtempSync(join(tmpdir(), 'gf-native-'));
  const args = ['-a', exe, '--autoplay', '--seed', '1', '--seconds', String(seconds), '--frame-stats', '--mute',
    '--log-level', 'error', '--prefs', join(dir, 'prefs.db')];
  return new Promise((ok) => {
    // The run is cut short of its match on purpose: its exit status says so and is not looked at.
    execFile('xvfb-run', args, { encoding: 'utf8', timeout: (seconds + 60) * 1000 }, (err, stdout) => {
      rmSync(dir, { recursive: true, force: true });
      const m = /Frame work: p50 ([\d.]+) ms, p99 ([\d.]+) ms over (\d+) frames/.exec(stdout || '');
      if (m) ok({ p50: Number(m[1]), p99: Number(m[2]), frames: Number(m[3]) });
      else ok(`the desktop game printed no frame work (${err ? String(err.message).split('\n')[0] : 'no line'})`);
    });
  });
}

// Page coordinates of a point of the reference picture.
function toPage(x, y, view = PHONE) {
  const scale = Math.min(view.width / REF.width, view.height / REF.height);
  return { x: (view.width - REF.width * scale) / 2 + x * scale, y: (view.height - REF.height * scale) / 2 + y * scale };
}

// Console lines of the page, with a way to wait for one.
function watchConsole(page) {
  const lines = [];
  const waiters = [];
  page.on('console', (msg) => {
    const text = msg.text();
    lines.push(text);
    if (process.env.GF_VERBOSE) console.log(`  | ${text}`);
    for (const w of [...waiters]) if (text.includes(w.needle)) { waiters.splice(waiters.indexOf(w), 1); w.ok(text); }
  });
  page.on('pageerror', (err) => lines.push(`pageerror: ${err.message}`));
  return {
    lines,
    has: (needle) => lines.some((l) => l.includes(needle)),
    since: (start, needle) => lines.slice(start).some((l) => l.includes(needle)),
    wait(needle, ms, from = 0) {
      if (lines.slice(from).some((l) => l.includes(needle))) return Promise.resolve(true);
      return new Promise((ok) => {
        const w = { needle, ok: () => { clearTimeout(t); ok(true); } };
        const t = setTimeout(() => { waiters.splice(waiters.indexOf(w), 1); ok(false); }, ms);
        waiters.push(w);
      });
    },
  };
}

async function touch(client, type, points) {
  await client.send('Input.dispatchTouchEvent', {
    type, touchPoints: points.map((p, i) => ({ x: p.x, y: p.y, id: p.id ?? i, radiusX: 8, radiusY: 8, force: 1 })),
  });
}
async function tap(client, x, y) {
  const p = toPage(x, y);
  await touch(client, 'touchStart', [p]);
  await sleep(120);
  await touch(client, 'touchEnd', []);
}
const sleep = (ms) => new Promise((ok) => setTimeout(ok, ms));

// A screenshot, and whether it shows more than one flat colour.
async function shot(page, name) {
  const file = join(shots, `${name}.png`);
  const png = await page.screenshot({ path: file });
  const spread = await page.evaluate(async (b64) => {
    const img = new Image();
    img.src = `data:image/png;base64,${b64}`;
    await img.decode();
    const c = new OffscreenCanvas(img.width, img.height);
    const g = c.getContext('2d');
    g.drawImage(img, 0, 0);
    const d = g.getImageData(0, 0, img.width, img.height).data;
    const seen = new Set();
    for (let i = 0; i < d.length; i += 4 * 97) seen.add((d[i] >> 4) << 8 | (d[i + 1] >> 4) << 4 | (d[i + 2] >> 4));
    return seen.size;
  }, Buffer.from(png).toString('base64'));
  check(spread > 8, `screenshot ${name}.png is not blank`, `${spread} colours`);
  return file;
}

// Times each animation-frame callback (the game's frame runs in one), so the
// work a frame takes can be told apart from the display's pace.
function timeFrameWork() {
  const raf = window.requestAnimationFrame.bind(window);
  window.gfRaf = raf;  // the test's own frame counting goes untimed
  window.gfFrameWork = [];
  window.requestAnimationFrame = (cb) => raf((t) => {
    const start = performance.now();
    cb(t);
    window.gfFrameWork.push(performance.now() - start);
  });
}

async function openPhonePage(browser) {
  const page = await browser.newPage();
  await page.evaluateOnNewDocument(timeFrameWork);
  await page.setViewport(PHONE);
  return { page, client: page, log: watchConsole(page) };
}

// Frames per second over `ms`, with the spread of the frame intervals and of
// the work inside each frame.
async function measureFrames(page, ms) {
  return page.evaluate((ms) => new Promise((ok) => {
    const times = [];
    const work0 = window.gfFrameWork.length;
    let last = performance.now();
    const start = last;
    const q = (v, f) => { const s = [...v].sort((a, b) => a - b); return s[Math.min(s.length - 1, Math.floor(f * s.length))]; };
    function frame(now) {
      times.push(now - last);
      last = now;
      if (now - start < ms) window.gfRaf(frame);
      else {
        const iv = times.slice(1);
        const work = window.gfFrameWork.slice(work0);
        ok({ fps: iv.length / ((now - start) / 1000), p50: q(iv, 0.5), p99: q(iv, 0.99),
             work50: q(work, 0.5), work99: q(work, 0.99) });
      }
    }
    window.gfRaf(frame);
  }), ms);
}
const describe = (f) => `${f.fps.toFixed(1)} frames/s, interval p50 ${f.p50.toFixed(1)} ms p99 ${f.p99.toFixed(1)} ms, ` +
  `work in a frame p50 ${f.work50.toFixed(2)} ms p99 ${f.work99.toFixed(2)} ms`;

// Milliseconds from the start of loading to the game's first frame.
async function firstFrame(page, url) {
  await page.goto(url, { waitUntil: 'load' });
  await page.waitForFunction(() => window.Module?.calledRun && window.gfFrameWork.length > 0, { timeout: 120000 });
  return page.evaluate(() => performance.now());
}

async function main() {
  const chromium = findChromium();
  if (!chromium) {
    console.log('FAIL Chromium cannot start: no chromium on PATH (apt-get install chromium, or set GF_CHROMIUM)');
    failed++;
    finish(1);
  }
  // Before the browser starts, so the two do not share the processor.
  const native = await nativeFrameWork(20);
  const requests = [];
  const server = await serve(site, { port: 0, onRequest: (path, bytes, enc) => requests.push({ path, bytes, enc }) });
  const base = `http://127.0.0.1:${server.address().port}/`;
  const profile = mkdtempSync(join(tmpdir(), 'gf-chromium-'));
  const args = ['--headless=new', '--enable-unsafe-swiftshader', '--use-angle=swiftshader', '--ignore-gpu-blocklist',
    '--no-first-run', '--disable-background-networking', '--disable-component-update', '--disable-sync',
    '--disable-quic', '--disable-default-apps', '--mute-audio', '--autoplay-policy=user-gesture-required'];
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  let browser;
  try {
    browser = await launch({ executablePath: chromium, args, userDataDir: profile, timeout: 240000 });
  } catch (err) {
    console.log(`FAIL Chromium cannot start: ${chromium}: ${String(err.message).split('\n')[0]}`);
    failed++;
    server.close();
    finish(1);
  }
  try {
    await run(browser, base, requests, server, native);
  } catch (err) {
    check(false, 'the browser test ran to its end', err.stack || String(err));
  } finally {
    await browser.close().catch(() => {});
    server.closeAllConnections();
    server.close();
    rmSync(profile, { recursive: true, force: true });
  }
  finish();
}

async function run(browser, base, requests, server, native) {
  // 1. First start, by touch: the terms, then the main menu.
  let { page, client, log } = await openPhonePage(browser);
  const first = await firstFrame(page, base).catch(() => null);
  check(first !== null, 'the game draws its first frame from the local server');
  if (first !== null) figures.push(`first frame, local server, nothing cached: ${Math.round(first)} ms`);
  check(await log.wait('Reminders are kept', 30000), 'the game runs in the page');
  // The terms card comes up once the loading screen is over.
  check(await log.wait('GPSM: IdleState', 30000), 'the loading screen gives way to the terms');
  await sleep(2000);
  await shot(page, 'terms');
  let from = log.lines.length;
  await tap(client, 640, 570);  // the card's ACCEPT button
  check(await log.wait('Terms of service accepted', 15000, from), 'a tap accepts the terms of service');
  from = log.lines.length - 1;
  check(await log.wait('Preferences made durable in IndexedDB', 15000, from), 'the accepted terms are made durable');
  // The notification permission prompt, then the advertising consent form.
  if (check(await log.wait('Running on Android version', 15000, from), 'the notification prompt comes up')) {
    await sleep(1500);
    await shot(page, 'notifications');
    await tap(client, 780, 435);  // Allow
  }
  if (check(await log.wait('AppSM: AndroidGDPRState', 15000, from), 'a tap answers the notification prompt')) {
    await sleep(1500);
    await tap(client, 780, 453);  // Agree
  }
  check(await log.wait('GameSM: IdleState', 15000, from), 'a tap answers the consent form and the main menu comes up');
  await sleep(1500);
  await shot(page, 'menu');

  // 2. One player, autoplay through the real input path, to the won card.
  from = log.lines.length;
  await page.goto(`${base}?autoplay=1&seed=1&matches=1`, { waitUntil: 'load' });
  const adverts = log.wait('Advert shown', 240000, from).then(async (ok) => { if (ok) await shot(page, 'advert'); return ok; });
  await log.wait('Score:', 120000, from);
  const played = await measureFrames(page, 20000);
  figures.push(`autoplay over 20 s: ${describe(played)}`);
  figures.push(`canvas backing store: ${await page.evaluate(() => {
    const c = document.getElementById('canvas');
    return `${c.width} x ${c.height} pixels for ${c.clientWidth} x ${c.clientHeight} CSS pixels (device scale ${devicePixelRatio})`;
  })}`);
  if (typeof native === 'string') figures.push(`desktop window's frame work: not measured: ${native}`);
  else {
    figures.push(`desktop window's frame work (Xvfb, autoplay seed 1, 20 s): p50 ${native.p50.toFixed(2)} ms ` +
      `p99 ${native.p99.toFixed(2)} ms over ${native.frames} frames; the page's p99 is ` +
      `${(played.work99 / native.p99).toFixed(2)} x the desktop's (goal 1.5)`);
  }
  await shot(page, 'round');
  const won = await log.wait('Match won by', 300000, from);
  check(won, 'autoplay plays a one-player match to "Match won by"');
  if (won) { await sleep(1200); await shot(page, 'won'); }
  await Promise.race([adverts, sleep(5000)]);

  // 3. A reload finds the terms accepted.
  from = log.lines.length;
  await page.goto(base, { waitUntil: 'load' });
  check(await log.wait('Terms of service already accepted', 30000, from), 'a reload reads "Terms of service already accepted"');
  await sleep(3000);

  // 4. Two players: a thumb on each HOLD button, held at once.
  from = log.lines.length;
  await log.wait('GameSM: IdleState', 15000, from);
  await sleep(1500);
  await tap(client, 640, 540);  // 2 PLAYERS
  check(await log.wait('GameSM: TwoPlayersGameState', 10000, from), 'a tap on 2 PLAYERS starts a two-player match');
  if (await log.wait('GPSM: WelcomeState', 10000, from)) {
    await sleep(1500);
    await tap(client, 640, 530);  // LET'S GO!
  }
  check(await log.wait('GPSM: TwoPlayGamePlayersReadyState', 20000, from), 'the two HOLD buttons come up');
  await sleep(1000);
  await shot(page, 'two-players');
  const blue = toPage(1115, 555);
  const red = toPage(165, 555);
  // Both thumbs down, one after the other, held together, then both let go:
  // each button counts its own thumb's release.
  const holdBoth = async (ms, name) => {
    await touch(client, 'touchStart', [{ ...blue, id: 1 }]);
    await sleep(200);
    await touch(client, 'touchStart', [{ ...blue, id: 1 }, { ...red, id: 2 }]);
    await sleep(ms);
    await shot(page, name);
    await touch(client, 'touchEnd', [{ ...red, id: 2 }]);
    await sleep(150);
    await touch(client, 'touchEnd', []);
  };
  await holdBoth(800, 'held-ready');
  check(await log.wait('Waiting button done! blue:true red:true', 10000, from),
    'two touches held at once reach both HOLD buttons');
  // In the round: both thumbs held, then the page hidden mid-round (another
  // tab in front) pauses it.
  from = log.lines.length;
  check(await log.wait('GPSM: IdleState', 20000, from), 'the two-player round starts');
  await sleep(300);
  await holdBoth(700, 'round-held');
  const other = await browser.newPage();
  await other.bringToFront();
  const hidden = await page.evaluate(() => document.visibilityState);
  await sleep(800);
  await page.bringToFront();
  check(await log.wait('Paused:', 5000, from), 'a hidden page pauses the round', `page was ${hidden}`);
  await other.close();
  await sleep(1000);
  await shot(page, 'paused');

  // 6. Portrait: the turn-your-phone card.
  await page.setViewport({ ...PHONE, width: 390, height: 844, isLandscape: false });
  await sleep(800);
  const card = await page.evaluate(() => getComputedStyle(document.getElementById('turn')).display);
  check(card === 'flex', 'a portrait phone shows the turn-your-phone card', card);
  await shot(page, 'portrait');
  await page.setViewport(PHONE);

  // 7. Offline: with the server gone, the service worker serves the page and the game plays.
  await page.evaluate(() => navigator.serviceWorker.ready);
  await new Promise((ok) => { server.close(ok); server.closeAllConnections(); });
  await page.setOfflineMode(true);
  from = log.lines.length;
  await page.goto(`${base}?autoplay=1&seed=2&matches=1`, { waitUntil: 'load' }).catch((e) => log.lines.push(`goto: ${e.message}`));
  check(await log.wait('Terms of service already accepted', 30000, from), 'offline, the page starts from its service worker');
  check(await log.wait('Score:', 90000, from), 'offline, a round plays to a score');
  await shot(page, 'offline');
  // The offline game would go on playing beside the one measured next: a
  // phone shows one page at a time.
  await page.goto('about:blank');

  // The first frame on an emulated Fast 4G with the processor 4x slower, in
  // a fresh profile (nothing cached), and autoplay at that slowdown.
  const slowServer = await serve(site, { port: 0 });
  const slowBase = `http://127.0.0.1:${slowServer.address().port}/`;
  const context = await browser.createBrowserContext();
  const slow = await context.newPage();
  await slow.evaluateOnNewDocument(timeFrameWork);
  await slow.setViewport(PHONE);
  await slow.emulateNetworkConditions(NetworkConditions['Fast 4G']);
  // The service worker's own fetches are not throttled: once it takes over the
  // page, the game's files would come at loopback speed.
  await slow.send('Network.setBypassServiceWorker', { bypass: true });
  await slow.emulateCPUThrottling(4);
  const slowLog = watchConsole(slow);
  const ms = await firstFrame(slow, `${slowBase}?autoplay=1&seed=1&matches=1`);
  const wasmMs = await slow.evaluate(() => performance.getEntriesByType('resource')
    .filter((e) => e.name.endsWith('.wasm')).map((e) => Math.round(e.responseEnd - e.startTime))[0]);
  figures.push(`first frame, Fast 4G and 4x slower processor, nothing cached: ${Math.round(ms)} ms (goal 3000; the wasm took ${wasmMs} ms)`);
  await slowLog.wait('GPSM: GameReadyState', 120000);
  figures.push(`autoplay over 20 s at 4x slower processor: ${describe(await measureFrames(slow, 20000))}`);
  await context.close();
  slowServer.closeAllConnections();
  slowServer.close();

  // The download, as the server sent it (compressed) and on disk.
  const size = (name) => { try { return statSync(join(site, name)).size; } catch { return 0; } };
  const parts = ['index.wasm', 'index.data', 'index.js'].map((n) => `${n} ${(size(n) / 1e6).toFixed(2)} MB (${(size(`${n}.gz`) / 1e6).toFixed(2)} MB gzip)`);
  figures.push(`download: ${parts.join(', ')}`);
  const errors = log.lines.filter((l) => /pageerror|Aborted|RuntimeError/.test(l));
  check(errors.length === 0, 'no script errors in the page', errors.slice(0, 3).join(' | '));
  writeFileSync(join(shots, 'console.log'), log.lines.join('\n') + '\n');
}

main();
