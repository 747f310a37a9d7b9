// Makes the one self-contained page: the template with the window and what stands beside it
// as the page loads (printed by MARKUP, the program built for node), the style sheets and the
// markup's own style, the icons as data addresses, the page's first script, and the program's
// script with its WebAssembly, compressed, under a content security policy that allows those
// two scripts and that style alone, by their hashes, and WebAssembly's compilation.
//   node make_page.mjs TEMPLATE SCRIPT WASM PAGE_START INFLATE PAKO PAKO_LICENCE MARKUP OUTPUT
//                      style:CSS... REL:PNG... [server:FOLDER ...]
// PAGE_START is the script that runs first: it fits the window to the viewport and notes the
// presses made before the program has started. PAKO, pako's inflate for a browser, decompresses
// the WebAssembly, and INFLATE checks what it gives (decompressor.mjs).
// Each REL:PNG is an icon of the page: its link's rel (icon, apple-touch-icon) and its file.
// With server:FOLDER it also makes the page for a web server, which a browser installs as an
// app, in FOLDER: index.html, the same page with the link to its manifest, the app's name for an
// iPad's home screen, the registration of its worker (register:SCRIPT) and a policy that allows
// those two from its own origin; and
// manifest.webmanifest, from manifest:JSON, with the description of the desktop entry
// (entry:DESKTOP_FILE), the window's colour and the icons app-icon:PNG... and maskable:PNG,
// which go into FOLDER/icons. make_server.mjs then adds the worker.
import {execFileSync} from 'node:child_process';
import {createHash} from 'node:crypto';
import {copyFileSync, mkdirSync, readFileSync, writeFileSync} from 'node:fs';
import {basename, join} from 'node:path';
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
// The files given as KIND:FILE.
const given = (...kinds) => files.filter((f) => kinds.includes(split(f)[0]));
const givenFile = (kind) => given(kind).map((f) => split(f)[1])[0];
const styles = given('style').map((f) => read(split(f)[1]));
const icons = given('icon', 'apple-touch-icon');

const styleText = [...styles, markup.style].join('\n');
// The toolchain's script takes its WebAssembly from Module.wasmBinary when it is there, and
// asks for no file: the page makes no request at all. Its names stay in the function's scope.
// Every byte of the page is read before its first frame, so the WebAssembly comes compressed:
// half the bytes, even as base64. The program (the decompressor, those bytes and the
// toolchain's script) stands in the page as data blocks, which the browser reads as text and
// does not compile, and becomes a script once the page has shown its first frame, which the
// window that the page loads with is in; presses are noted from the start.
const program = readFileSync(wasm);
const compressed = deflateSync(program, {level: constants.Z_BEST_COMPRESSION});
const bytes = `Uint8Array.from(atob('${compressed.toString('base64')}'), function (c) {
  return c.charCodeAt(0);
})`;
// A damaged page stops before the toolchain's script, with a message, as a program that cannot
// start does.
const programText =
  `(function () {\n${decompressorScript({pako, licence, inflate})}\n` +
  `zantovelInflate(${bytes}, ${program.length}).then(\n` +
  `function (wasmBinary) {\nvar Module = {wasmBinary: wasmBinary};\n${read(script)}\n},\n` +
  'function (error) {\nconsole.error(error.message);\n}\n);\n})();\n';
const scriptText =
  `${read(pageStart)}\n` +
  'requestAnimationFrame(function () {\nsetTimeout(function () {\n' +
  "var pieces = document.querySelectorAll('.zantovel-program');\n" +
  "var program = document.createElement('script');\n" +
  'program.textContent = Array.prototype.map\n' +
  '.call(pieces, function (piece) {\nreturn piece.textContent;\n})\n' +
  ".join('');\n" +
  'document.body.appendChild(program);\n});\n});\n';
// The data blocks, pieces of 16 KiB: all of it in one element took the first frame one to
// two milliseconds more (benchmarks/web/first_frame.mjs, side by side).
const pieceLength = 16384;
const programBlocks = (text) =>
  Array.from(
    {length: Math.ceil(text.length / pieceLength)},
    (_, i) =>
      '<script type="text/plain" class="zantovel-program">' +
      `${text.slice(i * pieceLength, (i + 1) * pieceLength)}</script>\n`
  ).join('');
// An inline script ends at the first "</script", wherever it stands.
const checked = (text) => {
  if (/<\/script/i.test(text)) {
    throw new Error(`${script} holds "</script", which would end the page's script early`);
  }
  return text;
};
const policyFor = (text, ...more) =>
  [
    "default-src 'none'",
    `script-src ${hash(text)} ${hash(programText)} 'wasm-unsafe-eval'`,
    `style-src ${hash(styleText)}`,
    ...more,
    "base-uri 'none'",
    "form-action 'none'",
  ].join('; ');
// A PNG's width and height stand in its first chunk, at bytes 16 and 20.
const pngSize = (file, png = readFileSync(file)) => {
  if (!png.subarray(0, 8).equals(Buffer.from('\x89PNG\r\n\x1a\n', 'latin1'))) {
    throw new Error(`${file} is not a PNG`);
  }
  return `${png.readUInt32BE(16)}x${png.readUInt32BE(20)}`;
};
const iconLink = (argument) => {
  const [rel, file] = split(argument);
  const png = readFileSync(file);
  const size = pngSize(file, png);
  return (
    `<link rel="${rel}" type="image/png" sizes="${size}" ` +
    `href="data:image/png;base64,${png.toString('base64')}">`
  );
};

const fill = {
  '@POLICY@': policyFor(checked(scriptText), 'img-src data:'),
  '@LANGUAGE@': escaped(markup.language),
  '@CAPTION@': escaped(markup.caption),
  '@ICONS@': icons.map(iconLink).join('\n'),
  '@STYLE@': styleText,
  '@WINDOW@': markup.window,
  '@PRINTED@': markup.printed,
  '@COMPANION@': markup.companion
    ? `<aside id="zantovel-companion">${markup.companion}</aside>`
    : '',
  '@PROGRAM@': programBlocks(checked(programText)),
  '@SCRIPT@': scriptText,
};
// One pass, so that nothing filled in is read as a placeholder.
const pageWith = (texts) =>
  read(template).replace(/@[A-Z]+@/g, (placeholder) => {
    if (!(placeholder in texts)) {
      throw new Error(`${template}: no text for ${placeholder}`);
    }
    return texts[placeholder];
  });
writeFileSync(output, pageWith(fill));

const server = givenFile('server');
if (server) {
  // The icons are fetched from the page's own folder, as its manifest names them.
  mkdirSync(join(server, 'icons'), {recursive: true});
  const appIcon = (file, purpose) => {
    copyFileSync(file, join(server, 'icons', basename(file)));
    return {src: `icons/${basename(file)}`, sizes: pngSize(file), type: 'image/png', purpose};
  };
  const description = read(givenFile('entry')).match(/^Comment\[bg\]=(.*)$/m);
  if (!description) {
    throw new Error(`${givenFile('entry')} has no Bulgarian comment`);
  }
  // An installed app goes by the program's own name, not by the window's caption.
  const manifest = {
    name: markup.application,
    short_name: markup.application,
    ...JSON.parse(read(givenFile('manifest'))),
    description: description[1],
    lang: markup.language,
    theme_color: markup.background,
    background_color: markup.background,
    icons: [
      ...given('app-icon').map((f) => appIcon(split(f)[1], 'any')),
      appIcon(givenFile('maskable'), 'maskable'),
    ],
  };
  writeFileSync(join(server, 'manifest.webmanifest'), `${JSON.stringify(manifest, null, 2)}\n`);
  const serverScript = checked(`${scriptText}${read(givenFile('register'))}`);
  writeFileSync(
    join(server, 'index.html'),
    pageWith({
      ...fill,
      '@POLICY@': policyFor(
        serverScript,
        "img-src data: 'self'",
        "manifest-src 'self'",
        "worker-src 'self'"
      ),
      // An iPad's home screen names the app by its own tag where its Safari reads no
      // manifest's name, and would take the window's caption otherwise.
      '@ICONS@':
        `${fill['@ICONS@']}\n<link rel="manifest" href="manifest.webmanifest">\n` +
        `<meta name="apple-mobile-web-app-title" content="${escaped(markup.application)}">`,
      '@SCRIPT@': serverScript,
    })
  );
}
