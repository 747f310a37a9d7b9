// The construction in forced colours, as the browser tests check it in any engine that has them:
// what is marked stays marked, in the system's highlight, and the window's own colours give way.
import assert from 'node:assert/strict';

// In the page: the marked row, square and point against the rest of their kind, the window's
// colours, and the system's highlight, as a probe of its own is painted with it.
export function markedAgainstTheRest() {
  const style = (selector, property) =>
    getComputedStyle(document.querySelector(selector))[property];
  const probe = document.createElement('div');
  probe.style.forcedColorAdjust = 'none';
  probe.style.backgroundColor = 'Highlight';
  document.body.append(probe);
  const highlight = getComputedStyle(probe).backgroundColor;
  probe.remove();
  return {
    highlight,
    row: [
      style('#construction-table tr.current', 'backgroundColor'),
      style('#construction-table tbody tr:not(.current)', 'backgroundColor'),
    ],
    square: [
      style('.construction-square.current', 'stroke'),
      style('.construction-square.counted:not(.current)', 'stroke'),
    ],
    point: [
      style('.construction-point.current', 'fill'),
      style('.construction-point:not(.current)', 'fill'),
    ],
    window: style('#zantovel', 'backgroundColor'),
    caption: [style('#Label1-1', 'backgroundColor'), style('#Label1-1', 'color')],
  };
}

// The marked ones in the highlight, the rest not, however their colours are written; the
// window's and its captions' own colours given way. LABEL names the engine in a failure.
export function assertMarkedInForcedColours(styles, label) {
  for (const kind of ['row', 'square', 'point']) {
    assert.equal(
      styles[kind][0],
      styles.highlight,
      `${label}: the marked ${kind} in the highlight`
    );
    assert.notEqual(
      styles[kind][1],
      styles.highlight,
      `${label}: the ${kind}s not marked: ${styles[kind]}`
    );
  }
  assert.notEqual(styles.window, 'rgb(192, 192, 255)', `${label}: the window's own colour`);
  assert.notEqual(styles.caption[0], 'rgb(255, 192, 128)', `${label}: the captions' own colour`);
}
