// What the browser tests share: the built page, served or as a file, opened in a fresh browser
// context; files chosen and buttons pressed as a user would; downloads caught; the CLI to compare.
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {createReadStream, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync} from 'node:fs';
import {createServer} from 'node:http';
import {tmpdir} from 'node:os';
import {dirname, extname, join, resolve} from 'node:path';
import {after, before} from 'node:test';
import {fileURLToPath, pathToFileURL} from 'node:url';

import {Browser} from './cdp.mjs';

const here = dirname(fileURLToPath(import.meta.url));
export const kPageDir = resolve(process.env.QUILLMOTH_WEB_DIR || join(here, '../../build/web'));
export const kCli =
    resolve(process.env.QUILLMOTH_CLI || join(here, '../../build/ci/cli/quillmoth-cli'));
export const kFileUrl = pathToFileURL(join(kPageDir, 'index.html')).href;

// The page's formats and the quillmoth-cli arguments that write the same file to stdout; a name
// list says what it holds after its download, the others the dialog's success.
export const kFormats = [
  {title: 'Cubase', extension: '.txt', cli: (dump) => ['cubase', dump, '-']},
  {title: 'Sonar', extension: '.ins', cli: (dump) => ['sonar', dump, '-']},
  {title: 'REAPER', extension: '.reabank', cli: (dump) => ['reabank', dump, '-']},
  {title: 'MIDNAM', extension: '.midnam', cli: (dump) => ['midnam', dump, '-']},
  {
    title: 'Name list',
    extension: '.names.txt',
    cli: (dump) => ['names', dump, '--format', 'text'],
    holds: 'LABEL NAME lines',
  },
  {
    title: 'JSON',
    extension: '.json',
    cli: (dump) => ['names', dump, '--format', 'json'],
    holds: 'a JSON array',
  },
  {
    title: 'CSV',
    extension: '.csv',
    cli: (dump) => ['names', dump, '--format', 'csv'],
    holds: 'CSV with a header row',
  },
];

// What the status says once `file` was downloaded in `format`.
export const downloadedStatus = (format, file) => format.holds ?
    `Downloaded ${file}: the 128 programs as ${format.holds}.` :
    'Successfully generated patch name script';

// One browser and one scratch folder for the tests of a file, started before them and ended
// after them.
export function browserForTests() {
  const session = {};
  before(() => {
    session.browser = Browser.launch();
    session.folder = temporaryFolder();
  });
  after(async () => {
    await session.browser.close();
    rmSync(session.folder, {recursive: true, force: true});
  });
  return session;
}

export function temporaryFolder() {
  return mkdtempSync(join(tmpdir(), 'quillmoth-web-'));
}

export function writeDump(folder, name, bytes) {
  const path = join(folder, name);
  writeFileSync(path, bytes);
  return path;
}

// quillmoth-cli's output, run in the dump's folder with its bare name, as the page knows it.
export function cliOutput(format, dumpPath) {
  return execFileSync(kCli, format.cli(dumpPath.split('/').pop()), {cwd: dirname(dumpPath)});
}

const kTypes = {
  '.html': 'text/html',
  '.css': 'text/css',
  '.js': 'text/javascript'
};

// The page on 127.0.0.1, as any static host would serve it.
export async function servePage() {
  const server = createServer((request, response) => {
    const name = new URL(request.url, 'http://localhost').pathname.slice(1) || 'index.html';
    if (!readdirSync(kPageDir).includes(name)) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, {'Content-Type': kTypes[extname(name)] || 'application/octet-stream'});
    createReadStream(join(kPageDir, name)).pipe(response);
  });
  await new Promise((done) => server.listen(0, '127.0.0.1', done));
  return {url: `http://127.0.0.1:${server.address().port}/`, close: () => server.close()};
}

// Counts the page's downloads, whether or not the browser starts one.
const kCountDownloads = `
  window.__downloads = 0;
  const createObjectURL = URL.createObjectURL;
  URL.createObjectURL = (blob) => { ++window.__downloads; return createObjectURL(blob); };`;

// A fresh context with the page loaded and ready; `before` runs ahead of the page's scripts.
export async function openPage(browser, url, {before = '', media = []} = {}) {
  const page = await browser.newPage();
  page.downloadFolder = temporaryFolder();
  const close = page.close.bind(page);
  page.close = async () => {
    await close();
    rmSync(page.downloadFolder, {recursive: true, force: true});
  };
  await page.send('Page.enable');
  await browser.send('Browser.setDownloadBehavior', {
    behavior: 'allow',
    browserContextId: page.browserContextId,
    downloadPath: page.downloadFolder,
    eventsEnabled: true,
  });
  if (media.length) await page.send('Emulation.setEmulatedMedia', {features: media});
  await page.send('Page.addScriptToEvaluateOnNewDocument', {source: kCountDownloads + before});
  await page.send('Page.navigate', {url});
  await page.waitUntil('document.documentElement?.dataset.ready === "true"');
  return page;
}

export async function chooseFile(page, path) {
  const {root} = await page.send('DOM.getDocument');
  const {nodeId} = await page.send('DOM.querySelector', {nodeId: root.nodeId, selector: '#sysex'});
  await page.send('DOM.setFileInputFiles', {nodeId, files: [path]});
}

// Presses the button named `name` as a click by the user.
export async function press(page, name) {
  const pressed = await page.evaluate(
      `(() => {
    const button = [...document.querySelectorAll('button')].find(
        (candidate) => candidate.textContent === ${JSON.stringify(name)} && !candidate.hidden);
    if (!button) return false;
    button.click();
    return true;
  })()`,
      {userGesture: true});
  if (!pressed) throw new Error(`no button named ${name}`);
}

// The file the browser saved after `action`: its suggested name and its bytes. Both events are
// watched from the start, as the browser may report the end along with the beginning.
export async function download(page, action, timeout = 15000) {
  let started = null;
  let off;
  const finished = new Promise((resolve, reject) => {
    const timer = setTimeout(() => reject(new Error('no download finished')), timeout);
    off = page.browser.on((method, params) => {
      if (method === 'Browser.downloadWillBegin' && !started) started = params;
      if (method === 'Browser.downloadProgress' && started && params.guid === started.guid &&
          params.state !== 'inProgress') {
        clearTimeout(timer);
        resolve(params);
      }
    });
  });
  try {
    await action();
    const {state} = await finished;
    assert.equal(state, 'completed');
  } finally {
    off();
  }
  const name = started.suggestedFilename;
  return {name, bytes: readFileSync(join(page.downloadFolder, name))};
}

export const text = (page, id) => page.evaluate(`document.getElementById('${id}').textContent`);

export async function waitForMessage(page, timeout = 15000) {
  return page.waitUntil(
      `document.getElementById('alert').textContent || document.getElementById('status').textContent`,
      timeout);
}
