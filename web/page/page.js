// SPDX-License-Identifier: MIT
// The page's script: reads the dump from a file or a drop, lists its programs, and offers every
// format as a download. The reading and the writing are the core's, compiled to WebAssembly.
'use strict';

window.quillmoth = (() => {
  const status = document.getElementById('status');
  const alert = document.getElementById('alert');
  const programs = document.getElementById('programs');
  let dump = null;
  let texts = null;
  // Why the last dump could not be used, for the format buttons to repeat.
  let failure = null;

  function showStatus(text) {
    alert.textContent = '';
    status.textContent = text;
  }

  function showAlert(text) {
    status.textContent = '';
    // Emptied first, so that the same failure twice is announced twice.
    alert.textContent = '';
    alert.textContent = text;
  }

  function download(bytes, name) {
    const url = URL.createObjectURL(new Blob([bytes], {type: 'application/octet-stream'}));
    const link = document.createElement('a');
    link.href = url;
    link.download = name;
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(url), 10000);
  }

  // One table per bank, its letter the first of the program labels; the rows are filled anew
  // for every dump.
  function bankTable(letter) {
    const table = document.createElement('table');
    table.createCaption().textContent = 'Bank ' + letter;
    const head = table.createTHead().insertRow();
    for (const title of ['Program', 'Name']) {
      const cell = document.createElement('th');
      cell.scope = 'col';
      cell.textContent = title;
      head.append(cell);
    }
    table.createTBody();
    return table;
  }

  function showPrograms(name) {
    document.getElementById('programs-title').textContent = 'Programs in ' + name;
    const banks = document.getElementById('banks');
    banks.replaceChildren();
    const tables = new Map();
    for (const program of dump.programs()) {
      const letter = program.label[0];
      if (!tables.has(letter)) tables.set(letter, banks.appendChild(bankTable(letter)));
      const row = tables.get(letter).tBodies[0].insertRow();
      const label = document.createElement('th');
      label.scope = 'row';
      label.textContent = program.label;
      row.append(label);
      row.insertCell().textContent = program.name;
    }
    programs.hidden = false;
  }

  // True when `bytes` are a dump the core could read; otherwise the reason is shown.
  function useDump(bytes, name) {
    if (!dump.load(bytes, name)) {
      failure = dump.message();
      programs.hidden = true;
      showAlert(failure);
      return false;
    }
    failure = null;
    showPrograms(name);
    // A file searched for its dump says which message was read, as quillmoth-cli --verbose does.
    const origin = dump.origin();
    const read = origin ? 'R' + origin.slice(1) : 'Read ' + name;
    showStatus(read + ': its 128 programs are listed below.');
    return true;
  }

  async function readFile(file) {
    await ready;
    let bytes;
    try {
      bytes = new Uint8Array(await file.arrayBuffer());
    } catch {
      // Gone since it was chosen, unreadable, or a folder: the dialog's words for all of them.
      dump.load(new Uint8Array(0), file.name);
      failure = texts.notFound;
      programs.hidden = true;
      showAlert(failure);
      return;
    }
    useDump(bytes, file.name);
  }

  function addFormatButtons(core) {
    const buttons = document.getElementById('formats');
    core.formats().forEach((format, index) => {
      const button = document.createElement('button');
      button.type = 'button';
      button.textContent = format.title;
      button.title = 'Download ' + format.writes + ' (' + format.extension + ')';
      button.addEventListener('click', () => {
        if (!dump.loaded()) {
          showAlert(failure ?? texts.fieldsEmpty);
          return;
        }
        const name = dump.downloadName(index);
        download(dump.render(index), name);
        // A list is no patch-name script: the dialog's words are for the files a host loads.
        showStatus(format.list ? `Downloaded ${name}: the 128 programs as ${format.writes}.`
                               : texts.success);
      });
      buttons.append(button);
    });
  }

  function acceptDrops() {
    document.addEventListener('dragover', (event) => {
      if (!event.dataTransfer.types.includes('Files')) return;
      event.preventDefault();
      event.dataTransfer.dropEffect = 'copy';
      document.body.classList.add('dragging');
    });
    document.addEventListener('dragleave', (event) => {
      if (event.relatedTarget === null) document.body.classList.remove('dragging');
    });
    document.addEventListener('drop', (event) => {
      document.body.classList.remove('dragging');
      const file = event.dataTransfer.files[0];
      if (!file) return;
      event.preventDefault();
      // The chooser no longer shows the dump being read.
      document.getElementById('sysex').value = '';
      readFile(file);
    });
  }

  acceptDrops();
  document.getElementById('sysex').addEventListener('change', (event) => {
    const file = event.target.files[0];
    if (file) readFile(file);
  });

  // Without WebAssembly the factory throws at once rather than rejecting.
  const ready = (async () => createQuillmoth())().then(
      (core) => {
        dump = new core.Dump();
        texts = core.texts();
        addFormatButtons(core);
        document.documentElement.dataset.ready = 'true';
        performance.mark('quillmoth-ready');
        return core;
      },
      () => {
        showAlert('This browser cannot run the page\'s WebAssembly, so it cannot read dumps.');
        // Nothing that waits for the core can go on.
        return new Promise(() => {});
      });

  return {ready, useDump, download, showStatus, showAlert, texts: () => texts};
})();
