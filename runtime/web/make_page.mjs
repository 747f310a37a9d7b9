// Makes the one self-contained page: the template with the window and what stands beside it
// as the page loads (printed by MARKUP, the program built for node), the style sheets and the
// markup's own style, the icons as data addresses, and the program's script with its
// WebAssembly, compressed, under a content security policy that allows that script and that
// style alone, by their hashes, and WebAssembly's compilation.
//   node make_page.mjs TEMPLATE SCRIPT WASM PAGE_START INFLATE PAKO PAKO_LICENCE MARKUP OUTPUT
//                      style:CSS... REL:PNG...
// PAGE_START is the script that runs first: it fits the window to the viewport and notes the
// presses made before the program has started. PAKO, pako's inflate for a browser, decompresses
// the WebAssembly, and INFLATE checks what it gives (decompressor.mjs).
// Each REL:PNG is an icon of the page: its link's rel (icon, apple-touch-icon) and its file.
import {execFileSync} from 'node:child_process';
import {createHash} from 'node:crypto';
import {readFileSync, writeFileSync} from 'node:fs';
import {constants, deflateSync} from 'node:zlib';

import {decompressorScript} from './decompressor.mjs';

const [template, script, wasm, pageStart, inflate, pako, licence, markupProgram, output, ...files] =
  process.argv.slice(2);
const read = (file) => readFileSync(file, 'utf8');
const hash = (text) => `'sha256-${createHash('sha256').update(text, 'utf8').digest('base64')}'`;
const split = (argument) => argument.split(/:(.*)/s);
const escaped = (text) =>
  text.replace(/[&<>"]/g, (c) => ({'&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;'})[c]);

const markup = JSON.parse(
  execFileSync(process.execPath, [markupProgram], {encoding: 'utf8', maxBuffer: 1 << 24})
);
const styles = files.filter((f) => split(f)[0] === 'style').map((f) => read(split(f)[1]));
const icons = files.filter((f) => split(f)[0] !== 'style');

const styleText = [...styles, markup.style].join('\n');
// The toolchain's script takes its WebAssembly from Module.wasmBinary when it is there, and
// asks for no file: the page makes no request at all. Its names stay in the function's scope.
// Everything in the page is loaded before its first frame, so the WebAssembly comes
// compressed: half the bytes, even as base64. Presses are noted from the start; the program
// starts once the page has shown its first frame, which the window that the page loads with
// is in.
const program = readFileSync(wasm);
const compressed = deflateSync(program, {level: constants.Z_BEST_COMPRESSION});
const bytes = `Uint8Array.from(atob('${compressed.toString('base64')}'), function (c) {
  return c.charCodeAt(0);
})`;
const scriptText =
  `(function () {\n${read(pageStart)}\n` +
  'requestAnimationFrame(function () {\nsetTimeout(function () {\n' +
  `${decompressorScript({pako, licence, inflate})}\nvar Module;\n` +
  // A damaged page stops here, with a message, as a program that cannot start does.
  `try {\nModule = {wasmBinary: zantovelInflate(${bytes}, ${program.length})};\n` +
  '} catch (error) {\nconsole.error(error.message);\nreturn;\n}\n' +
  `${read(script)}\n});\n});\n` +
  '})();\n';
// An inline script ends at the first "</script", wherever it stands.
if (/<\/script/i.test(scriptText)) {
  throw new Error(`${script} holds "</script", which would end the page's script early`);
}
const policy = [
  "default-src 'none'",
  `script-src ${hash(scriptText)} 'wasm-unsafe-eval'`,
  `style-src ${hash(styleText)}`,
  'img-src data:',
  "base-uri 'none'",
  "form-action 'none'",
].join('; ');
// A PNG's width and height stand in its first chunk, at bytes 16 and 20.
const iconLink = (argument) => {
  const [rel, file] = split(argument);
  const png = readFileSync(file);
  if (!png.subarray(0, 8).equals(Buffer.from('\x89PNG\r\n\x1a\n', 'latin1'))) {
    throw new Error(`${file} is not a PNG`);
  }
  const size = `${png.readUInt32BE(16)}x${png.readUInt32BE(20)}`;
  return (
    `<link rel="${rel}" type="image/png" sizes="${size}" ` +
    `href="data:image/png;base64,${png.toString('base64')}">`
  );
};

const fill = {
  '@POLICY@': policy,
  '@LANGUAGE@': escaped(markup.language),
  '@CAPTION@': escaped(markup.caption),
  '@ICONS@': icons.map(iconLink).join('\n'),
  '@STYLE@': styleText,
  '@WINDOW@': markup.window,
  '@PRINTED@': markup.printed,
  '@COMPANION@': markup.companion
    ? `<aside id="zantovel-companion">${markup.companion}</aside>`
    : '',
  '@SCRIPT@': scriptText,
};
// One pass, so that nothing filled in is read as a placeholder.
const page = read(template).replace(/@[A-Z]+@/g, (placeholder) => {
  if (!(placeholder in fill)) {
    throw new Error(`${template}: no text for ${placeholder}`);
  }
  return fill[placeholder];
});
writeFileSync(output, page);
