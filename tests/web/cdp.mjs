// A small DevTools-protocol client for headless Chromium, over the pipe that
// --remote-debugging-pipe opens (fd 3 in, fd 4 out, messages ended by NUL): no WebSocket, no
// package beyond Node itself.
import {spawn} from 'node:child_process';
import {mkdtempSync, rmSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';

export class Browser {
  static launch() {
    const profile = mkdtempSync(join(tmpdir(), 'quillmoth-chromium-'));
    const executable = process.env.QUILLMOTH_CHROMIUM || '/usr/lib/chromium/chromium';
    const child = spawn(
        executable,
        [
          '--headless',
          '--remote-debugging-pipe',
          `--user-data-dir=${profile}`,
          '--no-sandbox',
          '--disable-gpu',
          '--no-first-run',
          '--no-default-browser-check',
          '--disable-background-networking',
          '--disable-component-update',
          '--disable-sync',
          '--hide-scrollbars',
          'about:blank',
        ],
        {stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe']});
    return new Browser(child, profile);
  }

  constructor(child, profile) {
    this.child = child;
    this.profile = profile;
    this.nextId = 1;
    this.pending = new Map();
    this.listeners = new Set();
    this.stderr = '';
    child.stderr.on('data', (chunk) => {
      this.stderr = (this.stderr + chunk).slice(-4000);
    });
    let buffered = Buffer.alloc(0);
    child.stdio[4].on('data', (chunk) => {
      buffered = Buffer.concat([buffered, chunk]);
      for (let end = buffered.indexOf(0); end >= 0; end = buffered.indexOf(0)) {
        this.dispatch(JSON.parse(buffered.subarray(0, end).toString('utf8')));
        buffered = buffered.subarray(end + 1);
      }
    });
    this.exited = new Promise((resolve) => child.on('exit', resolve));
  }

  dispatch(message) {
    if (message.id !== undefined) {
      const waiting = this.pending.get(message.id);
      this.pending.delete(message.id);
      if (!waiting) return;
      if (message.error) {
        waiting.reject(new Error(`${waiting.method}: ${message.error.message}`));
      } else {
        waiting.resolve(message.result);
      }
      return;
    }
    for (const listener of this.listeners) listener(message);
  }

  send(method, params = {}, sessionId = undefined) {
    const id = this.nextId++;
    const message = {id, method, params};
    if (sessionId) message.sessionId = sessionId;
    this.child.stdio[3].write(JSON.stringify(message) + '\0');
    return new Promise((resolve, reject) => this.pending.set(id, {resolve, reject, method}));
  }

  // Calls `listener(method, params, sessionId)` for every event until the returned function.
  on(listener) {
    const wrapped = (message) => listener(message.method, message.params, message.sessionId);
    this.listeners.add(wrapped);
    return () => this.listeners.delete(wrapped);
  }

  // The first event `method` for which `accept(params)` holds, within `timeout` ms.
  waitFor(method, accept = () => true, timeout = 15000) {
    return new Promise((resolve, reject) => {
      const timer = setTimeout(() => {
        off();
        reject(new Error(`no ${method} within ${timeout} ms`));
      }, timeout);
      const off = this.on((name, params) => {
        if (name !== method || !accept(params)) return;
        clearTimeout(timer);
        off();
        resolve(params);
      });
    });
  }

  // A tab in a browser context of its own, so that tests share no state.
  async newPage() {
    const {browserContextId} = await this.send('Target.createBrowserContext');
    const {targetId} =
        await this.send('Target.createTarget', {url: 'about:blank', browserContextId});
    const {sessionId} = await this.send('Target.attachToTarget', {targetId, flatten: true});
    return new Page(this, sessionId, browserContextId);
  }

  async close() {
    try {
      await Promise.race([this.send('Browser.close'), this.exited]);
    } catch {
      this.child.kill('SIGKILL');
    }
    await this.exited;
    rmSync(this.profile, {recursive: true, force: true});
  }
}

export class Page {
  constructor(browser, sessionId, browserContextId) {
    this.browser = browser;
    this.sessionId = sessionId;
    this.browserContextId = browserContextId;
  }

  send(method, params = {}) {
    return this.browser.send(method, params, this.sessionId);
  }

  on(listener) {
    return this.browser.on((method, params, sessionId) => {
      if (sessionId === this.sessionId) listener(method, params);
    });
  }

  // The value of `expression`, awaited when it is a promise; a thrown error fails the call.
  async evaluate(expression, {userGesture = false} = {}) {
    const {result, exceptionDetails} = await this.send('Runtime.evaluate', {
      expression,
      awaitPromise: true,
      returnByValue: true,
      userGesture,
    });
    if (exceptionDetails) {
      throw new Error(exceptionDetails.exception?.description || exceptionDetails.text);
    }
    return result.value;
  }

  // Polls `expression` until it is truthy; its value, or an error naming it after `timeout` ms.
  async waitUntil(expression, timeout = 15000) {
    const end = Date.now() + timeout;
    for (;;) {
      const value = await this.evaluate(expression);
      if (value) return value;
      if (Date.now() > end) throw new Error(`still false after ${timeout} ms: ${expression}`);
      await new Promise((resolve) => setTimeout(resolve, 20));
    }
  }

  async close() {
    await this.browser.send(
        'Target.disposeBrowserContext', {browserContextId: this.browserContextId});
  }
}
