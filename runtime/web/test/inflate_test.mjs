// The page's decompressor against node's compressor: every kind of block DEFLATE has, copies
// that overlap themselves or reach the far end of the window, and damaged input, which must
// stop it with an error rather than give wrong bytes.
import assert from 'node:assert/strict';
import {readFileSync} from 'node:fs';
import {test} from 'node:test';
import {constants, deflateRawSync} from 'node:zlib';

const source = readFileSync(new URL('../inflate.js', import.meta.url), 'utf8');
const inflate = new Function(`${source}\nreturn zantovelInflate;`)();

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

for (const {name, data, level = constants.Z_BEST_COMPRESSION, strategy} of cases) {
  test(`inflates ${name}`, () => {
    const compressed = deflateRawSync(data, {level, ...(strategy ? {strategy} : {})});
    assert.deepEqual(inflate(compressed, data.length), new Uint8Array(data));
  });
}

const text = Buffer.from(source);
const compressed = deflateRawSync(text, {level: constants.Z_BEST_COMPRESSION});
const damaged = [
  {
    name: 'input cut short',
    input: compressed.subarray(0, compressed.length >> 1),
    size: text.length,
  },
  {name: 'more bytes than said', input: compressed, size: text.length - 1},
  {name: 'fewer bytes than said', input: compressed, size: text.length + 1},
  // A stored block whose length and its complement disagree.
  {name: 'a damaged stored block', input: Uint8Array.of(1, 5, 0, 0, 0, 1, 2, 3, 4, 5), size: 5},
  {name: 'a block of no known type', input: Uint8Array.of(7), size: 0},
];
for (const {name, input, size} of damaged) {
  test(`stops on ${name}`, () => {
    assert.throws(() => inflate(input, size), /^Error: the compressed program /);
  });
}
