// The program's WebAssembly, decompressed from the zlib format, whose checksum finds a changed
// byte, and checked against the size it was compressed from: a promise of its bytes. The
// engine decompresses it itself where it can (DecompressionStream); where it cannot (Safari
// before 16.4, Firefox before 113), pako's inflate does, put into the page before this script
// as zantovelPako. Either may give what it could of input cut short, and pako throws a bare
// string where it finds damage.
var zantovelInflate = function (compressed, size) {
  var checked = function (output) {
    if (!output || output.length !== size) {
      throw new Error('the compressed program is not of its size');
    }
    return output;
  };
  var damaged = function (reason) {
    throw new Error('the compressed program is damaged: ' + reason);
  };
  if (typeof DecompressionStream !== 'function') {
    return new Promise(function (resolve) {
      resolve(zantovelPako.inflate(compressed));
    }).then(checked, damaged);
  }
  var stream = new Blob([compressed]).stream().pipeThrough(new DecompressionStream('deflate'));
  return new Response(stream).arrayBuffer().then(function (buffer) {
    return checked(new Uint8Array(buffer));
  }, damaged);
};
