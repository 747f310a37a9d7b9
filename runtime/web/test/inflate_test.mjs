// The page's decompressor, as the page puts it together, against node's compressor, both ways
// it decompresses: by the engine's DecompressionStream, and by pako's inflate where an engine
// has none. Every kind of block DEFLATE has, copies that overlap themselves or reach the far
// end of the window, and damaged input, which must stop it with an error rather than give wrong
// bytes.
// ZANTOVEL_PAKO and ZANTOVEL_PAKO_LICENCE name pako's inflate and its licence (Debian's, unless
// given).
import assert from 'node:assert/strict';
import {test} from 'node:test';
import {constants, deflateRawSync, deflateSync} from 'node:zlib';

import {decompressorScript} from '../decompressor.mjs';

const source = decompressorScript({
  pako: process.env.ZANTOVEL_PAKO ?? '/usr/share/nodejs/pako/dist/pako_inflate.es5.min.js',
  licence: process.env.ZANTOVEL_PAKO_LICENCE ?? '/usr/share/doc/node-pako/copyright',
  inflate: new URL('../inflate.js', import.meta.url),
});
// The second, as an engine without DecompressionStream runs it.
const ways = [
  ['the engine', new Function(`${source}\nreturn zantovelInflate;`)()],
  ['pako', new Function('DecompressionStream', `${source}\nreturn zantovelInflate;`)()],
];

// The same bytes whenever the test runs: a small linear congruential generator.
function noise(size, seed) {
  const bytes = new Uint8Array(size);
  let state = seed;
  for (let i = 0; i < size; ++i) {
    state = (Math.imul(state, 1103515245) + 12345) >>> 0;
    bytes[i] = state >>> 24;
  }
  return bytes;
}

// A block of noise, then text, then the noise again from 32 000 bytes back.
function farCopy() {
  const first = noise(2000, 7);
  const middle = new TextEncoder().encode('Изчисли '.repeat(2600));
  return Buffer.concat([first, middle.subarray(0, 30000), first]);
}

const cases = [
  {name: 'nothing', data: new Uint8Array(0)},
  {name: 'one byte', data: Uint8Array.of(42)},
  {name: 'a run, copied over itself', data: new Uint8Array(70000).fill(0x61)},
  {name: 'its own text, in dynamic blocks', data: Buffer.from(source)},
  {name: 'text in fixed blocks', data: Buffer.from(source), strategy: constants.Z_FIXED},
  {name: 'noise, in stored blocks', data: noise(100000, 1), level: 0},
  {name: 'a copy from the far end of the window', data: farCopy()},
];

for (const [way, inflate] of ways) {
  for (const {name, data, level = constants.Z_BEST_COMPRESSION, strategy} of cases) {
    test(`${way} inflates ${name}`, async () => {
      const compressed = deflateSync(data, {level, ...(strategy ? {strategy} : {})});
      assert.deepEqual(await inflate(compressed, data.length), new Uint8Array(data));
    });
  }
}

const text = Buffer.from(source);
const changed = (bytes, at) => {
  const copy = Uint8Array.from(bytes);
  copy[at] ^= 0x10;
  return copy;
};
const compressed = deflateSync(text, {level: constants.Z_BEST_COMPRESSION});
const damaged = [
  {
    name: 'input cut short',
    input: compressed.subarray(0, compressed.length >> 1),
    size: text.length,
  },
  {name: 'more bytes than said', input: compressed, size: text.length - 1},
  {name: 'fewer bytes than said', input: compressed, size: text.length + 1},
  {name: 'a byte changed', input: changed(compressed, compressed.length >> 1), size: text.length},
  // After the zlib header: a stored block whose length and its complement disagree.
  {
    name: 'a damaged stored block',
    input: Uint8Array.of(0x78, 0x01, 1, 5, 0, 0, 0, 1, 2, 3, 4, 5),
    size: 5,
  },
  {name: 'a block of no known type', input: Uint8Array.of(0x78, 0x01, 7), size: 0},
  {name: 'no zlib header', input: deflateRawSync(text), size: text.length},
];
for (const [way, inflate] of ways) {
  for (const {name, input, size} of damaged) {
    test(`${way} stops on ${name}`, async () => {
      await assert.rejects(inflate(input, size), /^Error: the compressed program /);
    });
  }
}

test('leaves no global of its own behind', () => {
  assert.equal(typeof globalThis.pako, 'undefined');
  assert.equal(typeof globalThis.zantovelPako, 'undefined');
});
