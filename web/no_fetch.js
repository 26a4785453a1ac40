// SPDX-License-Identifier: MIT
// Runs inside the emscripten runtime, ahead of its code. The WebAssembly is in quillmoth.js as a
// data: address, which the runtime would fetch first and decode only when that fails: the page's
// content security policy forbids every fetch, so each load logged two errors. Without a fetch
// of its own the runtime decodes the address at once; it fetches nothing else.
// eslint-disable-next-line no-unused-vars
var fetch;
