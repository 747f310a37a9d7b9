// Decompresses raw DEFLATE data (RFC 1951) of a known size, as the page carries its program's
// WebAssembly: half the bytes to load before the first frame. Written out here rather than
// left to the browser, whose DecompressionStream some of the page's browsers lack.
var zantovelInflate = (function () {
  // Each length and distance code: the least value it stands for and its extra bits.
  var lengthBase = [
    3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 15, 17, 19, 23, 27, 31, 35, 43, 51, 59, 67, 83, 99, 115, 131,
    163, 195, 227, 258,
  ];
  var lengthExtra = [
    0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0,
  ];
  var distanceBase = [
    1, 2, 3, 4, 5, 7, 9, 13, 17, 25, 33, 49, 65, 97, 129, 193, 257, 385, 513, 769, 1025, 1537, 2049,
    3073, 4097, 6145, 8193, 12289, 16385, 24577,
  ];
  var distanceExtra = [
    0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13,
    13,
  ];
  // The order in which a dynamic block gives its code length code's lengths.
  var lengthCodeOrder = [16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15];

  // A canonical Huffman code from each symbol's code length (0: not used): how many codes
  // each length has, and the symbols in the order of their codes.
  function huffman(lengths) {
    var counts = new Uint16Array(16);
    for (var symbol = 0; symbol < lengths.length; ++symbol) {
      counts[lengths[symbol]]++;
    }
    counts[0] = 0;
    var offsets = new Uint16Array(16);
    for (var length = 1; length < 15; ++length) {
      offsets[length + 1] = offsets[length] + counts[length];
    }
    var symbols = new Uint16Array(lengths.length);
    for (symbol = 0; symbol < lengths.length; ++symbol) {
      if (lengths[symbol]) {
        symbols[offsets[lengths[symbol]]++] = symbol;
      }
    }
    return {counts: counts, symbols: symbols};
  }

  function fixedCodes() {
    var lengths = new Uint8Array(288 + 30);
    lengths.fill(8, 0, 144);
    lengths.fill(9, 144, 256);
    lengths.fill(7, 256, 280);
    lengths.fill(8, 280, 288);
    lengths.fill(5, 288);
    return {literals: huffman(lengths.subarray(0, 288)), distances: huffman(lengths.subarray(288))};
  }

  return function (input, size) {
    var output = new Uint8Array(size);
    var written = 0;
    var position = 0;
    var bitBuffer = 0;
    var bitCount = 0;
    var fail = function (what) {
      throw new Error('the compressed program ' + what);
    };

    var bits = function (count) {
      while (bitCount < count) {
        if (position >= input.length) {
          fail('ends early');
        }
        bitBuffer |= input[position++] << bitCount;
        bitCount += 8;
      }
      var value = bitBuffer & ((1 << count) - 1);
      bitBuffer >>>= count;
      bitCount -= count;
      return value;
    };
    // Codes are packed from their first bit on, unlike the other fields.
    var decode = function (code) {
      var value = 0;
      var first = 0;
      var index = 0;
      for (var length = 1; length < 16; ++length) {
        value |= bits(1);
        var count = code.counts[length];
        if (value - first < count) {
          return code.symbols[index + value - first];
        }
        index += count;
        first = (first + count) << 1;
        value <<= 1;
      }
      fail('holds a code that no table has');
    };

    var stored = function () {
      // Its length starts at the next byte.
      bitBuffer = 0;
      bitCount = 0;
      if (position + 4 > input.length) {
        fail('ends early');
      }
      var length = input[position] | (input[position + 1] << 8);
      var check = input[position + 2] | (input[position + 3] << 8);
      position += 4;
      if ((length ^ 0xffff) !== check) {
        fail('holds a damaged stored block');
      }
      if (position + length > input.length || written + length > size) {
        fail('is not of its size');
      }
      output.set(input.subarray(position, position + length), written);
      position += length;
      written += length;
    };

    var dynamicCodes = function () {
      var literalCount = bits(5) + 257;
      var distanceCount = bits(5) + 1;
      var lengthCodeCount = bits(4) + 4;
      var lengthCodeLengths = new Uint8Array(19);
      for (var i = 0; i < lengthCodeCount; ++i) {
        lengthCodeLengths[lengthCodeOrder[i]] = bits(3);
      }
      var lengthCode = huffman(lengthCodeLengths);
      var lengths = new Uint8Array(literalCount + distanceCount);
      for (var n = 0; n < lengths.length;) {
        var symbol = decode(lengthCode);
        if (symbol < 16) {
          lengths[n++] = symbol;
          continue;
        }
        var repeated = 0;
        var times;
        if (symbol === 16) {
          if (n === 0) {
            fail('repeats a length before the first');
          }
          repeated = lengths[n - 1];
          times = 3 + bits(2);
        } else if (symbol === 17) {
          times = 3 + bits(3);
        } else {
          times = 11 + bits(7);
        }
        if (n + times > lengths.length) {
          fail('gives too many code lengths');
        }
        lengths.fill(repeated, n, n + times);
        n += times;
      }
      return {
        literals: huffman(lengths.subarray(0, literalCount)),
        distances: huffman(lengths.subarray(literalCount)),
      };
    };

    var compressed = function (codes) {
      for (;;) {
        var symbol = decode(codes.literals);
        if (symbol < 256) {
          if (written >= size) {
            fail('is not of its size');
          }
          output[written++] = symbol;
        } else if (symbol === 256) {
          return;
        } else {
          symbol -= 257;
          if (symbol >= 29) {
            fail('holds a length code that no table has');
          }
          var length = lengthBase[symbol] + bits(lengthExtra[symbol]);
          var distanceCode = decode(codes.distances);
          if (distanceCode >= 30) {
            fail('holds a distance code that no table has');
          }
          var distance = distanceBase[distanceCode] + bits(distanceExtra[distanceCode]);
          if (distance > written || written + length > size) {
            fail('refers beyond what it holds');
          }
          // A copy may overlap itself: byte by byte.
          for (var i = 0; i < length; ++i, ++written) {
            output[written] = output[written - distance];
          }
        }
      }
    };

    var fixed; // made at the first block that uses it
    var last;
    do {
      last = bits(1);
      var type = bits(2);
      if (type === 0) {
        stored();
      } else if (type === 1) {
        fixed = fixed || fixedCodes();
        compressed(fixed);
      } else if (type === 2) {
        compressed(dynamicCodes());
      } else {
        fail('holds a block of no known type');
      }
    } while (!last);
    if (written !== size) {
      fail('is not of its size');
    }
    return output;
  };
})();
