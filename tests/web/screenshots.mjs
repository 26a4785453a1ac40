// Pictures of the page for a look by eye: node tests/web/screenshots.mjs OUT_FOLDER DUMP.syx
// Writes empty.png, dump.png (with the program table), failure.png, dark.png and zoom-200.png.
import {mkdirSync, writeFileSync} from 'node:fs';
import {join} from 'node:path';

import {Browser} from './cdp.mjs';
import {chooseFile, kFileUrl, openPage, press, waitForMessage} from './harness.mjs';

const [out, dump] = process.argv.slice(2);
if (!out || !dump) {
  console.error('usage: node tests/web/screenshots.mjs OUT_FOLDER DUMP.syx');
  process.exit(2);
}
mkdirSync(out, {recursive: true});

async function shoot(page, name, {width = 1100, scale = 1} = {}) {
  await page.send(
      'Emulation.setDeviceMetricsOverride',
      {width, height: 800, deviceScaleFactor: scale, mobile: false});
  const height = await page.evaluate('document.documentElement.scrollHeight');
  await page.send(
      'Emulation.setDeviceMetricsOverride',
      {width, height, deviceScaleFactor: scale, mobile: false});
  const {data} = await page.send('Page.captureScreenshot', {format: 'png'});
  writeFileSync(join(out, name), Buffer.from(data, 'base64'));
}

const browser = Browser.launch();
try {
  let page = await openPage(browser, kFileUrl);
  await shoot(page, 'empty.png');
  await chooseFile(page, dump);
  await waitForMessage(page);
  await shoot(page, 'dump.png');
  await chooseFile(page, '/nonexistent/quillmoth.syx');
  await page.waitUntil(`document.getElementById('alert').textContent`);
  await shoot(page, 'failure.png');
  await page.close();

  page =
      await openPage(browser, kFileUrl, {media: [{name: 'prefers-color-scheme', value: 'dark'}]});
  await chooseFile(page, dump);
  await waitForMessage(page);
  await press(page, 'Cubase');
  await shoot(page, 'dark.png');
  await shoot(page, 'zoom-200.png', {width: 640, scale: 2});
  await page.close();
} finally {
  await browser.close();
}
