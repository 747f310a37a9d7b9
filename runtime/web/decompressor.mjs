// The page's decompressor as a script: pako's inflate, from its own distribution, under its
// licence, in a scope of its own so that it leaves no global behind, then the page's check of
// what it gives (inflate.js). The page and the decompressor's test both take it from here.
import {readFileSync} from 'node:fs';

export function decompressorScript({pako, licence, inflate}) {
  const licenceText = readFileSync(licence, 'utf8');
  if (licenceText.includes('*/')) {
    throw new Error(`${licence} holds "*/", which would end its comment early`);
  }
  return (
    `/*! pako's inflate, under its licence:\n\n${licenceText}*/\n` +
    'var zantovelPako = (function () {\n' +
    'var module = {exports: {}};\nvar exports = module.exports;\n' +
    `${readFileSync(pako, 'utf8')}\n` +
    'return module.exports;\n})();\n' +
    readFileSync(inflate, 'utf8')
  );
}
