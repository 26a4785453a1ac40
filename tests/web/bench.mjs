// The page's size and speed, for bench/RESULTS.md (a benchmark, not a test):
//   node tests/web/bench.mjs [RUNS]
// Sizes of the built files raw, gzip -9 and brotli; navigation to ready in headless Chromium from
// file:// and from 127.0.0.1, each in a fresh browser context; a conversion in the page (the dump
// read, then one format rendered), with quillmoth-cli doing the same as a whole process beside it.
import {execFileSync} from 'node:child_process';
import {readdirSync, readFileSync, rmSync} from 'node:fs';
import {join} from 'node:path';
import {brotliCompressSync, constants, gzipSync} from 'node:zlib';

import {Browser} from './cdp.mjs';
import {buildDump, kPrograms, numberedRecords} from './dump.mjs';
import {kCli, kFileUrl, kPageDir, servePage, temporaryFolder, writeDump} from './harness.mjs';

const runs = Number(process.argv[2] || 20);
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const kb = (bytes) => (bytes / 1024).toFixed(1);

console.log('| file | raw KiB | gzip -9 KiB | brotli KiB |\n|---|---:|---:|---:|');
const totals = [0, 0, 0];
for (const name of readdirSync(kPageDir).sort()) {
  const bytes = readFileSync(join(kPageDir, name));
  const sizes = [
    bytes.length, gzipSync(bytes, {level: 9}).length,
    brotliCompressSync(bytes, {params: {[constants.BROTLI_PARAM_QUALITY]: 11}}).length
  ];
  sizes.forEach((size, index) => {
    totals[index] += size;
  });
  console.log(`| ${name} | ${sizes.map(kb).join(' | ')} |`);
}
console.log(`| **the page** | ${totals.map(kb).join(' | ')} |\n`);

const browser = Browser.launch();
const server = await servePage();
const folder = temporaryFolder();
try {
  console.log(
      `| navigation to ready (${runs} fresh contexts) | median ms | slowest ms |\n|---|---:|---:|`);
  for (const [where, url] of [['file://', kFileUrl], ['http://127.0.0.1', server.url]]) {
    const times = [];
    for (let run = 0; run < runs; ++run) {
      const page = await browser.newPage();
      await page.send('Page.enable');
      await page.send('Page.navigate', {url});
      times.push(
          await page.waitUntil(`performance.getEntriesByName('quillmoth-ready')[0]?.startTime`));
      await page.close();
    }
    console.log(`| ${where} | ${median(times).toFixed(1)} | ${Math.max(...times).toFixed(1)} |`);
  }

  const dump = buildDump(kPrograms, numberedRecords());
  const page = await browser.newPage();
  await page.send('Page.navigate', {url: kFileUrl});
  await page.waitUntil(`document.documentElement?.dataset.ready === 'true'`);
  const perFormat = await page.evaluate(`(async () => {
    const core = await window.quillmoth.ready;
    const bytes = Uint8Array.from(${JSON.stringify([...dump])});
    const dump = new core.Dump();
    // Batches of 50, since the page's clock ticks in tenths of a millisecond.
    const timeOf = (work) => {
      const times = [];
      for (let batch = 0; batch < ${runs}; ++batch) {
        const start = performance.now();
        for (let run = 0; run < 50; ++run) work();
        times.push((performance.now() - start) / 50);
      }
      return times.sort((a, b) => a - b)[Math.floor(times.length / 2)];
    };
    const results = {read: timeOf(() => dump.load(bytes, 'bank.syx'))};
    core.formats().forEach((format, index) => {
      results[format.title] = timeOf(() => { dump.load(bytes, 'bank.syx'); dump.render(index); });
    });
    dump.delete();
    return results;
  })()`);
  await page.send('Performance.enable');
  const {metrics} = await page.send('Performance.getMetrics');
  const heap = metrics.find((metric) => metric.name === 'JSHeapUsedSize').value;
  await page.close();

  const dumpPath = writeDump(folder, 'bank.syx', dump);
  const processTimes = [];
  for (let run = 0; run < runs; ++run) {
    const start = process.hrtime.bigint();
    execFileSync(kCli, ['cubase', dumpPath, '-'], {stdio: ['ignore', 'ignore', 'inherit']});
    processTimes.push(Number(process.hrtime.bigint() - start) / 1e6);
  }
  console.log(
      `\n| conversion of a 37,163-byte dump (median of ${runs} batches of 50) | ms |\n|---|---:|`);
  for (const [name, time] of Object.entries(perFormat)) {
    console.log(`| ${name === 'read' ? 'read alone' : `read + ${name}`} in the page | ${
        time.toFixed(3)} |`);
  }
  console.log(`| quillmoth-cli cubase as a whole process (median of ${runs}) | ${
      median(processTimes).toFixed(2)} |`);
  console.log(
      `\nJavaScript heap in use after those conversions: ${kb(heap)} KiB ` +
      '(the WebAssembly memory is 16 MiB, as emscripten reserves it at the start).');
} finally {
  server.close();
  await browser.close();
  rmSync(folder, {recursive: true, force: true});
}
