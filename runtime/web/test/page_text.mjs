// The built page as a browser reads it: the program, as its first script puts it together
// from its pieces, in order (make_page.mjs), and the hashes by which its policy allows a text
// and the page's first element of a kind (its script, its style).
import {createHash} from 'node:crypto';

export const programPieces =
  /<script type="text\/plain" class="zantovel-program">[\s\S]*?<\/script>/g;

export const programOf = (page) =>
  Array.from(page.matchAll(programPieces), ([piece]) =>
    piece.slice(piece.indexOf('>') + 1, -'</script>'.length)
  ).join('');

export const policyHash = (text) =>
  `'sha256-${createHash('sha256').update(text).digest('base64')}'`;

export const elementHash = (page, element) =>
  policyHash(page.match(new RegExp(`<${element}>([\\s\\S]*?)</${element}>`))[1]);
