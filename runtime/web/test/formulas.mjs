// The construction's formulas, as the browser tests measure them in any engine: where each sets
// its scripts, and whether they keep their lines' spacing.
import assert from 'node:assert/strict';

// Where the construction's formulas set their scripts, and what they do to their lines: the
// least and greatest height of an exponent alone (msup) and the depth of an index alone (msub),
// their boxes' bottoms against their line's baseline, in ems of the line's text, and how many
// were measured; and the paragraphs and items with a formula whose text is not a whole number
// of lines high.
export function formulaPlaces() {
  const companion = document.getElementById('zantovel-companion');
  const uneven = [];
  for (const block of companion.querySelectorAll('p, li')) {
    if (!block.querySelector('math')) {
      continue;
    }
    // As tall as its text alone, without the least height that keeps a place for it.
    block.style.minHeight = '0px';
    const style = getComputedStyle(block);
    const text =
      block.clientHeight - parseFloat(style.paddingTop) - parseFloat(style.paddingBottom);
    const lines = text / parseFloat(style.lineHeight);
    block.style.minHeight = '';
    if (Math.abs(lines - Math.round(lines)) > 0.02) {
      uneven.push(`${block.textContent.slice(0, 40)}…: ${lines.toFixed(2)} lines`);
    }
  }
  // An empty inline block stands on its line's baseline, in every engine alike.
  const shifts = {msup: [], msub: []};
  for (const formula of companion.querySelectorAll('msup, msub')) {
    const math = formula.closest('math');
    const marker = document.createElement('span');
    marker.style.display = 'inline-block';
    math.before(marker);
    const baseline = marker.getBoundingClientRect().bottom;
    const shift = baseline - formula.children[1].getBoundingClientRect().bottom;
    const em = parseFloat(getComputedStyle(math.parentElement).fontSize);
    shifts[formula.localName].push((formula.localName === 'msup' ? shift : -shift) / em);
    marker.remove();
  }
  const range = (values) => [Math.min(...values), Math.max(...values)];
  return {
    exponents: range(shifts.msup),
    indices: range(shifts.msub),
    count: shifts.msup.length + shifts.msub.length,
    uneven,
  };
}

// Every exponent alone stands as high as every other, whatever it stands on, and every index
// as low; and no line with a formula stands apart from the others. LABEL names the engine and
// the radius in a failure.
export function assertEvenFormulas(places, label) {
  assert.ok(places.count > 0, `${label}: no formula laid out`);
  for (const [kind, [least, greatest]] of [
    ['exponents', places.exponents],
    ['indices', places.indices],
  ]) {
    assert.ok(
      greatest - least <= 0.1,
      `${label}: ${kind} from ${least.toFixed(2)} to ${greatest.toFixed(2)} em off their line`
    );
  }
  assert.deepEqual(places.uneven, [], `${label}: lines pushed apart by a formula`);
}

// In the page: the boxes of the derivation's scripts that are in view, once it is scrolled into
// view and painted there (two frames later), in the viewport's pixels. Scrolled twice: WebKit's
// first scroll goes past it, by the height that it gives the informatics side before laying it
// out.
export async function scriptBoxes() {
  const derivation = document.getElementById('construction-derivation');
  for (let scroll = 0; scroll < 2; ++scroll) {
    derivation.scrollIntoView({block: 'start'});
    for (let frame = 0; frame < 2; ++frame) {
      await new Promise((resolve) => requestAnimationFrame(resolve));
    }
  }
  return Array.from(derivation.querySelectorAll('msup, msub'), (formula) =>
    formula.children[1].getBoundingClientRect().toJSON()
  ).filter((box) => box.top >= 0 && box.bottom <= innerHeight);
}

// Every one of those scripts painted: a dark pixel in its box in the engine's screenshot, whose
// pixels PIXEL_AT gives.
export function assertScriptsPainted(pixelAt, boxes, label) {
  assert.ok(boxes.length > 0, `${label}: no script in view`);
  for (const box of boxes) {
    let painted = false;
    for (let y = Math.ceil(box.top); y < Math.floor(box.bottom) && !painted; ++y) {
      for (let x = Math.ceil(box.left); x < Math.floor(box.right) && !painted; ++x) {
        painted = pixelAt(x, y).every((channel) => channel < 128);
      }
    }
    assert.ok(
      painted,
      `${label}: nothing painted of the script at ${Math.round(box.left)}, ${Math.round(box.top)}`
    );
  }
}
