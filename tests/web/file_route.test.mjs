// The page's file route in headless Chromium: dumps chosen or dropped, every format downloaded
// and compared with quillmoth-cli's file, the failures in the dialog's words, nothing sent out.
import assert from 'node:assert/strict';
import {mkdirSync} from 'node:fs';
import {join} from 'node:path';
import {describe, it} from 'node:test';

import {buildDump, kAllData, kCurrentProgram, kPrograms, midiFile, numberedRecords, record} from './dump.mjs';
import {browserForTests, chooseFile, cliOutput, download, downloadedStatus, kFileUrl, kFormats, openPage, press, servePage, text, waitForMessage, writeDump} from './harness.mjs';

// Names that each format has to treat with care: Latin-1, controls (a line feed among them),
// markup and separators, padding before and after, a zero byte, DEL and C1, all 12 bytes used.
const kAwkwardNames = [
  'Stab Saw',
  'Caf\xe9 \xc6ther',
  'Tab\tLF\nCR\r',
  '<&>"\'; ,',
  '  Lead',
  'Nul\0After',
  '\x7f\x80\x9f\xff',
  'Exactly12chr',
  'Back\\slash',
];

function awkwardRecords() {
  const records = numberedRecords();
  kAwkwardNames.forEach((name, index) => {
    records[index * 15] = record(name, index);
  });
  return records;
}

// The table's view of a name: up to a zero byte, controls as spaces, without the padding, each
// byte as Latin-1.
function shownName(name) {
  const stored = name.split('\0')[0].padEnd(12, ' ').slice(0, 12);
  return stored.replace(/[\x00-\x1f\x7f-\x9f]/g, ' ').replace(/ +$/, '');
}

const kDumps = [
  {file: 'awkward bank.syx', bytes: buildDump(kPrograms, awkwardRecords())},
  {file: 'one.program.syx', bytes: buildDump(kCurrentProgram, [record('Solo Lead')])},
  {file: 'ALLDATA.SYX', bytes: buildDump(kAllData, numberedRecords(), 15)},
  // Files that hold the dump among other things say which message was read.
  {
    file: 'bank.mid',
    bytes: midiFile(buildDump(kPrograms, awkwardRecords()), 4096),
    read: 'Read the program dump (37163 bytes) from track 2 of bank.mid',
  },
  {
    file: 'Lead.prg',
    bytes: midiFile(buildDump(kCurrentProgram, [record('Solo Lead')])),
    read: 'Read the current program dump (297 bytes) from track 2 of Lead.prg',
  },
  {
    file: 'capture.syx',
    bytes: Uint8Array.from([0xfe, 0xf0, 0x7e, 0x00, 0x06, 0x02, 0x42, 0x58, 0x00, 0xf7,
                            ...buildDump(kPrograms, numberedRecords())]),
    read: 'Read the program dump (37163 bytes) from message 2 of capture.syx',
  },
];

const kExpectedName = (file, format) => file.replace(/\.[^.]*$/, '') + format.extension;

const session = browserForTests();

describe('a dump read from a file', () => {
  it('offers exactly the formats of quillmoth-cli, as buttons in this order', async () => {
    const page = await openPage(session.browser, kFileUrl);
    const titles = await page.evaluate(
        `[...document.querySelectorAll('#formats button')].map((button) => button.textContent)`);
    assert.deepEqual(titles, kFormats.map((format) => format.title));
    await page.close();
  });

  for (const dump of kDumps) {
    it(`downloads every format of ${dump.file} from file:// as quillmoth-cli writes it`,
       async () => {
         const path = writeDump(session.folder, dump.file, dump.bytes);
         const page = await openPage(session.browser, kFileUrl);
         await chooseFile(page, path);
         const read = dump.read ?? `Read ${dump.file}`;
         assert.equal(await waitForMessage(page), `${read}: its 128 programs are listed below.`);
         for (const format of kFormats) {
           const saved = await download(page, () => press(page, format.title));
           assert.equal(saved.name, kExpectedName(dump.file, format));
           assert.ok(saved.bytes.equals(cliOutput(format, path)), `${format.title} differs`);
           assert.equal(await text(page, 'status'), downloadedStatus(format, saved.name));
         }
         await page.close();
       });
  }

  it('lists the 128 programs by label and name', async () => {
    const page = await openPage(session.browser, kFileUrl);
    await chooseFile(page, writeDump(session.folder, 'awkward bank.syx', kDumps[0].bytes));
    await waitForMessage(page);
    const rows = await page.evaluate(`[...document.querySelectorAll('#banks tbody tr')].map(
        (row) => [row.cells[0].textContent, row.cells[1].textContent])`);
    assert.equal(rows.length, 128);
    const expected = Array.from({length: 128}, (_, index) => {
      const label = String.fromCharCode(65 + Math.floor(index / 16)) +
          String(index % 16 + 1).padStart(2, '0');
      const awkward = index % 15 === 0 && index / 15 < kAwkwardNames.length;
      const name = awkward ? kAwkwardNames[index / 15] : `Patch ${String(index).padStart(3, '0')}`;
      return [label, shownName(name)];
    });
    assert.deepEqual(rows, expected);
    assert.equal(await page.evaluate(`document.getElementById('programs').hidden`), false);
    assert.equal(await text(page, 'programs-title'), 'Programs in awkward bank.syx');
    await page.close();
  });

  it('reads a dump dropped on the page like a chosen one, and the chooser lets go of its file',
     async () => {
    const path = writeDump(session.folder, 'dropped.syx', kDumps[1].bytes);
    const page = await openPage(session.browser, kFileUrl);
    await chooseFile(page, writeDump(session.folder, 'chosen.syx', kDumps[0].bytes));
    await page.waitUntil(`document.getElementById('status').textContent.includes('chosen.syx')`);
    await dropFile(page, path);
    await page.waitUntil(`document.getElementById('status').textContent.includes('dropped.syx')`);
    assert.equal(await text(page, 'status'), 'Read dropped.syx: its 128 programs are listed below.');
    assert.equal(await page.evaluate(`document.getElementById('sysex').files.length`), 0);
    const saved = await download(page, () => press(page, 'Sonar'));
    assert.equal(saved.name, 'dropped.ins');
    assert.ok(saved.bytes.equals(cliOutput(kFormats[1], path)));
    await page.close();
  });
});

async function dropFile(page, path) {
  const point = {x: 200, y: 300};
  const data = {items: [], files: [path], dragOperationsMask: 1};
  for (const type of ['dragEnter', 'dragOver', 'drop']) {
    await page.send('Input.dispatchDragEvent', {type, ...point, data});
  }
}

const kParseFailure = 'Doh ! I could not parse that SysEx file because ';
const kNotValid = kParseFailure + 'file is not a valid Korg MS2000 SysEx file.';
const kCorrupt = kParseFailure + 'file is not a valid Korg MS2000 SysEx file, or may be corrupt.';
const kNotFound = kParseFailure + 'file was not found.';
const kFieldsEmpty = 'You need to enter the name of the SysEx file to read, and the name for the ' +
    'script file, before I can generate anything ;-)';

describe('failures, in the dialog\'s words', () => {
  const programs = buildDump(kPrograms, numberedRecords());
  const cases = [
    {name: 'a format pressed before any dump', expected: kFieldsEmpty},
    {
      name: 'a text file',
      file: 'notes.syx',
      bytes: Buffer.from('F0 42 30 58 4C\n'),
      expected: kNotValid
    },
    {name: 'an empty file', file: 'empty.syx', bytes: new Uint8Array(0), expected: kNotValid},
    {
      name: 'a dump for another Korg',
      file: 'other.syx',
      bytes: Uint8Array.from([0xf0, 0x42, 0x30, 0x59, 0x4c, 0xf7]),
      expected: kNotValid
    },
    {
      name: 'a dump cut short by its last byte',
      file: 'short.syx',
      bytes: programs.subarray(0, programs.length - 1),
      expected: kCorrupt
    },
    {
      name: 'a dump with an F7 inside its data',
      file: 'early.syx',
      bytes: Uint8Array.from([...programs.subarray(0, 100), 0xf7, ...programs.subarray(101)]),
      expected: kCorrupt
    },
    {
      name: 'a file gone since it was chosen',
      path: '/nonexistent/quillmoth/gone.syx',
      expected: kNotFound
    },
    {name: 'a folder dropped on the page', folder: 'a folder.syx', expected: kNotFound},
  ];

  for (const failure of cases) {
    it(`${failure.name}: shows its text, and the format buttons repeat it`, async () => {
      const page = await openPage(session.browser, kFileUrl);
      if (failure.file)
        await chooseFile(page, writeDump(session.folder, failure.file, failure.bytes));
      if (failure.path) await chooseFile(page, failure.path);
      if (failure.folder) {
        const path = join(session.folder, failure.folder);
        mkdirSync(path, {recursive: true});
        await dropFile(page, path);
      }
      if (failure.file || failure.path || failure.folder) {
        assert.equal(await waitForMessage(page), failure.expected);
      }
      await press(page, 'Cubase');
      await press(page, 'CSV');
      assert.equal(await text(page, 'alert'), failure.expected);
      assert.equal(await text(page, 'status'), '');
      assert.equal(await page.evaluate('window.__downloads'), 0);
      assert.equal(await page.evaluate(`document.getElementById('programs').hidden`), true);
      await page.close();
    });
  }

  it('a good dump after a failed one is read, listed and written', async () => {
    const page = await openPage(session.browser, kFileUrl);
    await chooseFile(page, writeDump(session.folder, 'short.syx', programs.subarray(0, 300)));
    assert.equal(await waitForMessage(page), kCorrupt);
    const path = writeDump(session.folder, 'good.syx', programs);
    await chooseFile(page, path);
    await page.waitUntil(`document.getElementById('status').textContent`);
    assert.equal(await text(page, 'alert'), '');
    const saved = await download(page, () => press(page, 'Cubase'));
    assert.ok(saved.bytes.equals(cliOutput(kFormats[0], path)));
    await page.close();
  });
});

describe('a browser without WebAssembly', () => {
  it('says that it cannot read dumps', async () => {
    const page = await session.browser.newPage();
    await page.send('Page.enable');
    await page.send(
        'Page.addScriptToEvaluateOnNewDocument', {source: 'delete window.WebAssembly;'});
    await page.send('Page.navigate', {url: kFileUrl});
    assert.equal(
        await page.waitUntil(`document.getElementById('alert')?.textContent`),
        'This browser cannot run the page\'s WebAssembly, so it cannot read dumps.');
    assert.equal(await page.evaluate(`document.querySelectorAll('#formats button').length`), 0);
    await page.close();
  });
});

describe('nothing leaves the browser', () => {
  it('loads without an error in the console, from file:// and from 127.0.0.1', async () => {
    const server = await servePage();
    for (const url of [kFileUrl, server.url]) {
      const page = await session.browser.newPage();
      const errors = [];
      const off = page.on((method, params) => {
        if (method === 'Log.entryAdded' && params.entry.level === 'error') {
          errors.push(params.entry.text);
        }
        if (method === 'Runtime.consoleAPICalled' && params.type === 'error') {
          errors.push(params.args.map((arg) => arg.value ?? arg.description).join(' '));
        }
        if (method === 'Runtime.exceptionThrown') errors.push(params.exceptionDetails.text);
      });
      await page.send('Log.enable');
      await page.send('Runtime.enable');
      await page.send('Page.enable');
      await page.send('Page.navigate', {url});
      await page.waitUntil('document.documentElement?.dataset.ready === "true"');
      await page.waitUntil(`document.readyState === 'complete'`);
      assert.deepEqual(errors, [], url);
      // As the README says: Chromium counts both as secure addresses and offers Web MIDI there.
      assert.equal(
          await page.evaluate('window.isSecureContext && typeof navigator.requestMIDIAccess'),
          'function', url);
      off();
      await page.close();
    }
    server.close();
  });

  it('served from 127.0.0.1, loads its five files and asks for nothing after that', async () => {
    const server = await servePage();
    const requests = [];
    const off = session.browser.on((method, params) => {
      if (method === 'Network.requestWillBeSent') requests.push(params.request.url);
    });
    const page = await session.browser.newPage();
    await page.send('Network.enable');
    await page.send('Page.enable');
    await page.send('Page.navigate', {url: server.url});
    await page.waitUntil('document.documentElement?.dataset.ready === "true"');
    await page.waitUntil(`document.readyState === 'complete'`);
    const loaded = requests.splice(0).map((url) => url.replace(server.url, '')).sort();
    assert.deepEqual(loaded, ['', 'midi.js', 'page.css', 'page.js', 'quillmoth.js']);

    await chooseFile(page, writeDump(session.folder, 'awkward bank.syx', kDumps[0].bytes));
    await waitForMessage(page);
    for (const format of kFormats) await press(page, format.title);
    assert.equal(await text(page, 'status'), downloadedStatus(kFormats.at(-1), 'awkward bank.csv'));
    assert.deepEqual(requests.filter((url) => !url.startsWith('blob:')), []);
    off();
    await page.close();
    server.close();
  });
});
