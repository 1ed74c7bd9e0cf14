// A small Chrome DevTools Protocol client over Chromium's debugging pipe, with
// only Node's own modules: the browser reads commands on its descriptor 3 and
// writes answers and events on 4, each message JSON ended by a NUL byte. Every
// page gets its own flat session (its sessionId on each message), so one pipe
// drives the browser and all its pages.
import { spawn } from 'node:child_process';
import { writeFileSync } from 'node:fs';

// The switches a test browser wants: no first-run cards, no background work of
// its own, no throttling of hidden pages' timers, scrollbars kept out of the
// screenshots.
const TEST_ARGS = ['--allow-pre-commit-input', '--disable-background-networking',
  '--disable-background-timer-throttling', '--disable-backgrounding-occluded-windows', '--disable-breakpad',
  '--disable-client-side-phishing-detection', '--disable-component-extensions-with-background-pages',
  '--disable-crash-reporter', '--disable-default-apps', '--disable-dev-shm-usage', '--disable-hang-monitor',
  '--disable-infobars', '--disable-ipc-flooding-protection', '--disable-popup-blocking',
  '--disable-prompt-on-repost', '--disable-renderer-backgrounding', '--disable-search-engine-choice-screen',
  '--disable-sync', '--enable-automation', '--force-color-profile=srgb', '--metrics-recording-only',
  '--no-first-run', '--password-store=basic', '--use-mock-keychain',
  '--disable-features=Translate,AcceptCHFrame,MediaRouter,OptimizationHints',
  '--headless=new', '--hide-scrollbars', '--mute-audio', '--disable-extensions'];

// Starts Chromium and resolves to a Browser once it answers on the pipe.
// `timeout` bounds each command (ms).
export async function launch({ executablePath, args = [], userDataDir, timeout = 240000 }) {
  const argv = [...TEST_ARGS, `--user-data-dir=${userDataDir}`, '--remote-debugging-pipe', ...args, 'about:blank'];
  const child = spawn(executablePath, argv, { stdio: ['ignore', 'pipe', 'pipe', 'pipe', 'pipe'] });
  const browser = new Browser(child, timeout);
  const started = new Promise((ok, fail) => {
    child.once('error', (err) => fail(err));
    child.once('exit', (code, signal) =>
      fail(new Error(`exited (${signal || code}) before answering: ${browser.stderrTail().trim() || 'no output'}`)));
    browser.send('Browser.getVersion').then(ok, fail);
  });
  await started;
  return browser;
}

class Browser {
  constructor(child, timeout) {
    this.child = child;
    this.timeout = timeout;
    this.nextId = 1;
    this.pending = new Map();      // id -> { ok, fail, method, timer }
    this.sessions = new Map();     // sessionId -> Page
    this.stderr = '';
    this.exited = new Promise((ok) => child.once('exit', ok));
    // The browser's own output is drained (a full pipe would stall it) and its end kept for errors.
    const keep = (chunk) => {
      this.stderr = (this.stderr + chunk).slice(-4000);
      if (process.env.GF_VERBOSE) process.stderr.write(chunk);
    };
    child.stdout.on('data', keep);
    child.stderr.on('data', keep);
    this.toBrowser = child.stdio[3];
    this.toBrowser.on('error', () => {});
    const fromBrowser = child.stdio[4];
    let parts = [];
    fromBrowser.on('data', (chunk) => {
      let start = 0;
      for (let end = chunk.indexOf(0); end !== -1; end = chunk.indexOf(0, start)) {
        parts.push(chunk.subarray(start, end));
        this.receive(Buffer.concat(parts).toString('utf8'));
        parts = [];
        start = end + 1;
      }
      if (start < chunk.length) parts.push(chunk.subarray(start));
    });
    child.once('exit', () => {
      for (const p of this.pending.values()) { clearTimeout(p.timer); p.fail(new Error(`${p.method}: the browser exited`)); }
      this.pending.clear();
    });
  }

  stderrTail() { return this.stderr; }

  send(method, params = {}, sessionId = undefined) {
    const id = this.nextId++;
    const message = JSON.stringify(sessionId ? { id, method, params, sessionId } : { id, method, params });
    return new Promise((ok, fail) => {
      const timer = setTimeout(() => {
        this.pending.delete(id);
        fail(new Error(`${method} got no answer in ${this.timeout} ms`));
      }, this.timeout);
      this.pending.set(id, { ok, fail, method, timer });
      this.toBrowser.write(message + '\0');
    });
  }

  receive(text) {
    const msg = JSON.parse(text);
    if (msg.id !== undefined) {
      const p = this.pending.get(msg.id);
      if (!p) return;
      this.pending.delete(msg.id);
      clearTimeout(p.timer);
      if (msg.error) p.fail(new Error(`${p.method}: ${msg.error.message}${msg.error.data ? ` (${msg.error.data})` : ''}`));
      else p.ok(msg.result);
      return;
    }
    const page = msg.sessionId && this.sessions.get(msg.sessionId);
    if (page) page.emit(msg.method, msg.params);
  }

  // A fresh profile of its own: no cache, storage or service worker shared with the others.
  async createBrowserContext() {
    const { browserContextId } = await this.send('Target.createBrowserContext');
    return {
      newPage: () => this.newPage(browserContextId),
      close: () => this.send('Target.disposeBrowserContext', { browserContextId }),
    };
  }

  async newPage(browserContextId = undefined) {
    const { targetId } = await this.send('Target.createTarget', { url: 'about:blank', browserContextId });
    const { sessionId } = await this.send('Target.attachToTarget', { targetId, flatten: true });
    const page = new Page(this, targetId, sessionId);
    this.sessions.set(sessionId, page);
    await Promise.all([page.send('Page.enable'), page.send('Runtime.enable'), page.send('Network.enable')]);
    return page;
  }

  async close() {
    await Promise.race([this.send('Browser.close').catch(() => {}), sleep(5000)]);
    const gone = await Promise.race([this.exited.then(() => true), sleep(5000).then(() => false)]);
    if (!gone) this.child.kill('SIGKILL');
  }
}

class Page {
  constructor(browser, targetId, sessionId) {
    this.browser = browser;
    this.targetId = targetId;
    this.sessionId = sessionId;
    this.listeners = new Map();    // event name -> [handler]
    this.network = { offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: -1 };
    // Console lines and uncaught errors, in the shape the test reads them.
    this.onEvent('Runtime.consoleAPICalled', ({ args }) => {
      const text = args.map((a) => ('value' in a ? String(a.value) : a.description ?? a.type)).join(' ');
      this.fire('console', { text: () => text });
    });
    this.onEvent('Runtime.exceptionThrown', ({ exceptionDetails: d }) => {
      const message = (d.exception?.description || d.text || 'uncaught exception').split('\n')[0];
      this.fire('pageerror', { message });
    });
  }

  send(method, params = {}) { return this.browser.send(method, params, this.sessionId); }

  // Protocol events of this page's session ('Page.loadEventFired', ...).
  onEvent(name, handler) {
    if (!this.listeners.has(name)) this.listeners.set(name, []);
    this.listeners.get(name).push(handler);
  }
  offEvent(name, handler) {
    const list = this.listeners.get(name) || [];
    if (list.includes(handler)) list.splice(list.indexOf(handler), 1);
  }
  emit(name, params) { for (const h of [...(this.listeners.get(name) || [])]) h(params); }
  // The test's own events: 'console' and 'pageerror'.
  on(name, handler) { this.onEvent(`page:${name}`, handler); }
  fire(name, value) { this.emit(`page:${name}`, value); }

  // Navigates and resolves on the new document's load event.
  async goto(url, { timeout = 60000 } = {}) {
    let handler;
    const loaded = new Promise((ok, fail) => {
      const timer = setTimeout(() => fail(new Error(`${url} did not load in ${timeout} ms`)), timeout);
      handler = () => { clearTimeout(timer); ok(); };
      this.onEvent('Page.loadEventFired', handler);
    });
    try {
      const { errorText } = await this.send('Page.navigate', { url });
      if (errorText) throw new Error(`${errorText} at ${url}`);
      await loaded;
    } finally {
      this.offEvent('Page.loadEventFired', handler);
      loaded.catch(() => {});
    }
  }

  // Runs `fn(...args)` in the page (awaiting a promise it returns) and gives back its value.
  async evaluate(fn, ...args) {
    const expression = typeof fn === 'function' ? `(${fn})(...${JSON.stringify(args)})` : String(fn);
    const { result, exceptionDetails } = await this.send('Runtime.evaluate',
      { expression, awaitPromise: true, returnByValue: true, userGesture: true });
    if (exceptionDetails) {
      throw new Error(`evaluate: ${(exceptionDetails.exception?.description || exceptionDetails.text).split('\n')[0]}`);
    }
    return result.value;
  }

  evaluateOnNewDocument(fn) {
    return this.send('Page.addScriptToEvaluateOnNewDocument', { source: `(${fn})()` });
  }

  // Polls `fn` until it returns something truthy; a document being replaced
  // meanwhile only costs a poll.
  async waitForFunction(fn, { timeout = 30000, interval = 100 } = {}) {
    const end = Date.now() + timeout;
    let last = 'never true';
    for (;;) {
      try {
        const value = await this.evaluate(fn);
        if (value) return value;
      } catch (err) { last = err.message; }
      if (Date.now() > end) throw new Error(`waiting for a function failed after ${timeout} ms: ${last}`);
      await sleep(interval);
    }
  }

  async setViewport({ width, height, deviceScaleFactor = 1, isMobile = false, hasTouch = false, isLandscape = false }) {
    const screenOrientation = isLandscape ? { angle: 90, type: 'landscapePrimary' } : { angle: 0, type: 'portraitPrimary' };
    await Promise.all([
      this.send('Emulation.setDeviceMetricsOverride', { width, height, deviceScaleFactor, mobile: isMobile, screenOrientation }),
      this.send('Emulation.setTouchEmulationEnabled', { enabled: hasTouch }),
    ]);
  }

  // The visible viewport as PNG; written to `path` when given.
  async screenshot({ path } = {}) {
    const { data } = await this.send('Page.captureScreenshot', { format: 'png', fromSurface: true, captureBeyondViewport: false });
    const png = Buffer.from(data, 'base64');
    if (path) writeFileSync(path, png);
    return png;
  }

  // `download`/`upload` in bytes per second, `latency` in ms.
  emulateNetworkConditions({ download, upload, latency }) {
    Object.assign(this.network, { downloadThroughput: download, uploadThroughput: upload, latency });
    return this.send('Network.emulateNetworkConditions', this.network);
  }
  setOfflineMode(offline) {
    this.network.offline = offline;
    return this.send('Network.emulateNetworkConditions', this.network);
  }
  emulateCPUThrottling(rate) { return this.send('Emulation.setCPUThrottlingRate', { rate }); }
  bringToFront() { return this.send('Page.bringToFront'); }

  async close() {
    await this.browser.send('Target.closeTarget', { targetId: this.targetId });
    this.browser.sessions.delete(this.sessionId);
  }
}

// Emulated networks, in bytes per second and ms of round trip.
export const NetworkConditions = Object.freeze({
  // 9 Mbit/s down, 1.5 Mbit/s up at 90 % use, 165 ms round trips.
  'Fast 4G': { download: ((9 * 1000 * 1000) / 8) * 0.9, upload: ((1.5 * 1000 * 1000) / 8) * 0.9, latency: 60 * 2.75 },
});

const sleep = (ms) => new Promise((ok) => setTimeout(ok, ms));
