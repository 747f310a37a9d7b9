// The program's WebAssembly, decompressed by pako's inflate (put into the page before this
// script, as zantovelPako) from the zlib format, whose checksum finds a changed byte, and
// checked against the size it was compressed from: pako gives what it could of input cut
// short, and throws a bare string where it finds damage.
var zantovelInflate = function (compressed, size) {
  var output;
  try {
    output = zantovelPako.inflate(compressed);
  } catch (reason) {
    throw new Error('the compressed program is damaged: ' + reason);
  }
  if (!output || output.length !== size) {
    throw new Error('the compressed program is not of its size');
  }
  return output;
};
